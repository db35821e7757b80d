#pragma once

#include "data/records/FragmentsType.h"
#include "data/tables/RoundEventSettings.h"

#include <QColor>

namespace Skarn {

/// One character. Icons are picture keys; bundles are model keys such as "models/chev_01", without an extension.
struct CharacterModelInfo {
    std::string id;
    std::string caste;
    /// The term of the display name.
    std::string name;
    std::string characterBundle;
    std::string modelBundle;
    std::string charIcon;
    std::string cardIcon;
    bool isLegendary = false;
    std::string legendaryCharacterBundle;
    std::string legendaryModelBundle;
    std::string superSkillIcon;

    /// Below 57 for the heroes of the first season.
    int cardNumber = 0;
    /// False for the bosses, which have no card and no place in the library.
    bool isCollectible = false;
    /// Owned by every new account.
    bool isStarter = false;
    int tokenPrice = 0;
    int superSkillEnergy = 0;
};

struct LegendaryTransformVfxInfo {
    std::string charId;
    std::string vfx;
    float delayChangeToLegendaryModel = 0;
};

struct ClassColorInfo {
    std::string ClassId;
    QColor ClassColor = Qt::white;
};

struct ClassFragmentInfo {
    std::string ClassId;
    Skarn::FragmentsType FragmentsType{};
    std::string FragmentIcon;
};

/// An effect that stays on a fighter while its super skill lasts.
struct SuperSkillLongVfxInfo {
    std::string longSkillId;
    std::string vfxTemplate;
    bool isScaled = false;
};

struct SuperSkillIconInfo {
    std::string SuperSkillIcon;
    QColor SuperSkillIconColor;
};

/// A skill that strikes after a number of ordinary attacks. Skills without such a row work all the time.
struct SkillCooldownInfo {
    EEffectType type = EEffectType::Unknown;
    int cooldown = 0;
};

/// The character table. A miss gives "Unknown", black, false, null or an empty key.
struct CharactersSettings {
    std::string defaultSuperSkillIcon;
    QColor defaultSuperSkillIconColor = Qt::black;
    QColor customSuperSkillIconColor = Qt::black;
    std::vector<CharacterModelInfo> characters;
    std::vector<LegendaryTransformVfxInfo> legendaryTransformationVfxList;
    std::vector<ClassColorInfo> classColors;
    std::vector<ClassFragmentInfo> classFragments;
    RoundEventSettings roundEventConfig;
    std::vector<SuperSkillLongVfxInfo> longSuperSkills;
    std::vector<SkillCooldownInfo> skillCooldowns;

    static CharactersSettings Read(const TableRow& fighters, const TableRow& classes, const TableRow& skills);

    const CharacterModelInfo* Find(const std::string& charId) const;
    std::vector<std::string> GetAllCharsIds() const;

    // These four give the key under which the asset store loads a model once for everyone who asks.
    std::string GetCharacterModel(const std::string& charId) const;
    std::string GetCharacter(const std::string& charId) const;
    std::string GetCharacterLegendary(const std::string& charId) const;
    std::string GetCharacterLegendaryModel(const std::string& charId) const;

    std::string GetCharacterIcon(const std::string& charId) const;
    std::string GetCardIcon(const std::string& charId) const;
    SuperSkillIconInfo GetCharacterSuperSkillIcon(const std::string& charId) const;

    std::string GetCharacterName(const std::string& charId) const;
    std::string GetCharacterNameInfo(const std::string& charId) const;
    /// A format: first the regular values of the fighter's upgradable skills, then their boosted values.
    std::string GetCharacterSkillInfo(const std::string& charId) const;
    std::string GetCharacterInfo(const std::string& charId) const;

    bool IsCharacterLegendary(const std::string& charId) const;
    std::string GetCasteName(const std::string& charId) const;
    QColor GetClassColor(const std::string& charId) const;
    std::string GetClassFragmentIconByCharId(const std::string& charId) const;
    std::string GetClassFragmentIconByClassId(const std::string& classId) const;
    /// Takes a character id, despite the name. A miss gives `BeastsFr`.
    FragmentsType GetFragmentsTypeByClassId(const std::string& charId) const;

    const LegendaryTransformVfxInfo* GetLegendaryTransformVfxData(const std::string& charId) const;
    const SuperSkillLongVfxInfo* GetLongSuperSkill(const std::string& longSkillId) const;
    std::string GetLongSuperSkillTemplate(const std::string& longSkillId) const;
    bool IsLongSuperSkillScaled(const std::string& longSkillId) const;
    /// The ids of a character's long effects. Always empty: they are in its model's record, not in this table.
    std::vector<std::string> GetCharacterLongSuperSkillVfxData(const std::string&) const { return {}; }
    int GetSkillCooldown(EEffectType skill) const;
    const RoundEventSettings& GetRoundEvents() const { return roundEventConfig; }
};

} // namespace Skarn
