/*
 * Builds the character table from the fighter, class and skill content and answers lookups on it.
 * Read fills the class lists before the characters, because each character's class is checked
 * against them. Most lookups by character go through Find, which first brings the id to its
 * canonical form; those about a class then follow the character's caste into one of the class
 * lists. Texts are held as terms or derived from the id, and are translated at the time of the
 * call.
 */
#include "data/tables/CharactersSettings.h"

#include "data/stats/FighterIds.h"
#include "data/tables/TableLookup.h"
#include "data/tables/TableRow.h"

namespace Skarn {

using namespace TableLookup;

namespace {

// Derives the asset keys from the id, so a new character needs its files named to match. For
// "chev_01" the model is "models/chev_01", the portrait "portraits/chev_01" and the card
// "cards/chev_01".
CharacterModelInfo ReadCharacter(const TableRow& row)
{
    const std::string id = row.Text("id");
    const bool isLegendary = row.Get<bool>("legendary");
    const std::string model = "models/" + id;
    // Left empty for a character without a legendary form, so no key is made up for a model it
    // does not have. With one, "chev_01" gives "models/chev_01_legendary".
    const std::string legendaryModel = isLegendary ? model + "_legendary" : std::string();
    // The initializers must keep the order in which CharacterModelInfo declares its fields. The
    // super skill icon and the starter flag are optional in the content; an empty icon later
    // selects the default one.
    return {.id = id,
        .caste = row.Text("class"),
        .name = row.Text("name"),
        .characterBundle = model,
        .modelBundle = model,
        .charIcon = "portraits/" + id,
        .cardIcon = "cards/" + id,
        .isLegendary = isLegendary,
        .legendaryCharacterBundle = legendaryModel,
        .legendaryModelBundle = legendaryModel,
        .superSkillIcon = row.Get<std::string>("superSkillIcon", {}),
        .cardNumber = row.InRange("cardNumber", 1),
        .isCollectible = row.Get<bool>("collectible"),
        .isStarter = row.Get("starter", false),
        .tokenPrice = row.InRange("tokenPrice", 1),
        .superSkillEnergy = row.InRange("superSkillEnergy", 0)};
}

// Joins a character to its row in a class list. Works for both class lists because their rows name
// the key ClassId. Takes null, so the result of Find can be passed in unchecked, and gives null
// both for no character and for no matching row.
template <typename ClassRow>
const ClassRow* FindClassOf(const CharacterModelInfo* character, const std::vector<ClassRow>& rows)
{
    return character ? FindRow(rows, &ClassRow::ClassId, character->caste) : nullptr;
}

// Builds the term from the id stored in the table, not from the id the caller used, so different
// spellings that Find resolves to one character share a text. "chev_01" with "_INFO" asks for the
// term "chev_01_INFO".
std::string TextOf(const CharacterModelInfo* character, const char* termEnding)
{
    return character ? TermText(character->id + termEnding) : UnknownText;
}

} // namespace

CharactersSettings CharactersSettings::Read(const TableRow& fighters, const TableRow& classes, const TableRow& skills)
{
    // roundEventConfig is not filled here and keeps its default; ContentTables assigns it after
    // this call.
    CharactersSettings settings;
    for (const TableRow& row : classes.Rows("classes")) {
        const std::string id = row.Text("id");
        // Both class lists get a row for the same id, which is why checking a character against
        // classColors alone also covers classFragments.
        settings.classColors.push_back({id, row.Color("color")});
        settings.classFragments.push_back({id, row.Get<FragmentsType>("fragments"), "fragments/" + id});
    }
    for (const TableRow& row : fighters.Rows("fighters")) {
        // The new character is stored first and checked in place. The pointer to it is used only
        // within this expression, so later growth of the vector does no harm.
        if (!FindClassOf(&settings.characters.emplace_back(ReadCharacter(row)), settings.classColors))
            row.Fail("class", "names no class");
    }

    settings.defaultSuperSkillIcon = skills.Text("defaultIcon");
    settings.defaultSuperSkillIconColor = skills.Color("defaultIconColor");
    settings.customSuperSkillIconColor = skills.Color("customIconColor");
    settings.legendaryTransformationVfxList = skills.ReadRows("transformations", [](const TableRow& row) {
        return LegendaryTransformVfxInfo{row.Text("fighter"), row.Text("effect"), row.InRange("delay", 0.0f)};
    });
    settings.longSuperSkills = skills.ReadRows("longEffects", [](const TableRow& row) {
        return SuperSkillLongVfxInfo{row.Text("id"), row.Text("effect"), row.Get<bool>("scaled")};
    });
    for (const TableRow& row : skills.Rows("skills")) {
        // A skill without a cooldown gets no row, which marks it as one that works all the time. A
        // cooldown that is given must be at least 1.
        if (row.Has("cooldown"))
            settings.skillCooldowns.push_back({row.Get<EEffectType>("type"), row.InRange("cooldown", 1)});
    }
    return settings;
}

// The pointer leads into the characters vector, so it must not be kept across a change of that
// vector or beyond the life of the settings.
const CharacterModelInfo* CharactersSettings::Find(const std::string& charId) const
{
    return FindRow(characters, &CharacterModelInfo::id, FighterIds::Canonical(charId));
}

std::vector<std::string> CharactersSettings::GetAllCharsIds() const
{
    // The ids come in table order and include characters that are not collectible, such as bosses.
    std::vector<std::string> ids;
    for (const CharacterModelInfo& character : characters)
        ids.push_back(character.id);
    return ids;
}

std::string CharactersSettings::GetCharacterModel(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::modelBundle);
}

std::string CharactersSettings::GetCharacter(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::characterBundle);
}

// An empty key has two meanings here: the character is unknown, or it has no legendary form.
// IsCharacterLegendary does not tell these apart either, as it is false for both.
std::string CharactersSettings::GetCharacterLegendary(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::legendaryCharacterBundle);
}

std::string CharactersSettings::GetCharacterLegendaryModel(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::legendaryModelBundle);
}

std::string CharactersSettings::GetCharacterIcon(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::charIcon);
}

std::string CharactersSettings::GetCardIcon(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::cardIcon);
}

SuperSkillIconInfo CharactersSettings::GetCharacterSuperSkillIcon(const std::string& charId) const
{
    const std::string icon = FieldOr(Find(charId), &CharacterModelInfo::superSkillIcon);
    // Icon and colour are chosen as a pair, so the custom colour is never put on the default icon.
    // An unknown character also ends up here and gets the default pair.
    if (icon.empty())
        return {defaultSuperSkillIcon, defaultSuperSkillIconColor};
    return {icon, customSuperSkillIconColor};
}

std::string CharactersSettings::GetCharacterName(const std::string& charId) const
{
    const CharacterModelInfo* character = Find(charId);
    // The name column holds a complete term, unlike the info texts below, whose terms are put
    // together from the id.
    return character ? TermText(character->name) : UnknownText;
}

std::string CharactersSettings::GetCharacterNameInfo(const std::string& charId) const
{
    return TextOf(Find(charId), "_NAME_INFO");
}

std::string CharactersSettings::GetCharacterSkillInfo(const std::string& charId) const
{
    return TextOf(Find(charId), "_SKILL_INFO");
}

std::string CharactersSettings::GetCharacterInfo(const std::string& charId) const
{
    return TextOf(Find(charId), "_INFO");
}

bool CharactersSettings::IsCharacterLegendary(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::isLegendary);
}

// Gives the class id as the table holds it, without translation; only the fallback is a display
// text.
std::string CharactersSettings::GetCasteName(const std::string& charId) const
{
    return FieldOr(Find(charId), &CharacterModelInfo::caste, UnknownText);
}

// Black covers both an unknown character and a class without a row.
QColor CharactersSettings::GetClassColor(const std::string& charId) const
{
    return FieldOr(FindClassOf(Find(charId), classColors), &ClassColorInfo::ClassColor, Black);
}

std::string CharactersSettings::GetClassFragmentIconByCharId(const std::string& charId) const
{
    return FieldOr(FindClassOf(Find(charId), classFragments), &ClassFragmentInfo::FragmentIcon);
}

// Takes the class id directly and compares it as given, without a character lookup.
std::string CharactersSettings::GetClassFragmentIconByClassId(const std::string& classId) const
{
    return FieldOr(FindRow(classFragments, &ClassFragmentInfo::ClassId, classId), &ClassFragmentInfo::FragmentIcon);
}

FragmentsType CharactersSettings::GetFragmentsTypeByClassId(const std::string& charId) const
{
    const ClassFragmentInfo* row = FindClassOf(Find(charId), classFragments);
    // A caller cannot tell a miss from a class whose fragments are BeastsFr; use Find first where
    // the difference matters.
    return row ? row->FragmentsType : FragmentsType::BeastsFr;
}

const LegendaryTransformVfxInfo* CharactersSettings::GetLegendaryTransformVfxData(const std::string& charId) const
{
    return FindRow(legendaryTransformationVfxList, &LegendaryTransformVfxInfo::charId, charId);
}

const SuperSkillLongVfxInfo* CharactersSettings::GetLongSuperSkill(const std::string& longSkillId) const
{
    return FindRow(longSuperSkills, &SuperSkillLongVfxInfo::longSkillId, longSkillId);
}

std::string CharactersSettings::GetLongSuperSkillTemplate(const std::string& longSkillId) const
{
    return FieldOr(GetLongSuperSkill(longSkillId), &SuperSkillLongVfxInfo::vfxTemplate);
}

bool CharactersSettings::IsLongSuperSkillScaled(const std::string& longSkillId) const
{
    return FieldOr(GetLongSuperSkill(longSkillId), &SuperSkillLongVfxInfo::isScaled);
}

int CharactersSettings::GetSkillCooldown(EEffectType skill) const
{
    return FieldOr(FindRow(skillCooldowns, &SkillCooldownInfo::type, skill), &SkillCooldownInfo::cooldown);
}

} // namespace Skarn
