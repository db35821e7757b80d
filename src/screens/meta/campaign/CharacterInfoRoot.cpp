/*
 * Shows the texts of whichever boss the character view presents. Init only hands two ids to the
 * view; the labels are written by UpdateInfo when the view reports a change of character.
 */
#include "screens/meta/campaign/CharacterInfoRoot.h"

#include "core/helpers/StringHelpers.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "screens/shared/heroes/HeroSkillText.h"

namespace Skarn {

/// The level at which a boss's skills are described.
constexpr int BossLevel = 17;

CharacterInfoRoot::CharacterInfoRoot()
{
    // Must be connected before Init sets up the view, or the first report would be missed.
    charView.CharacterChanged.Add(this, &CharacterInfoRoot::UpdateInfo);
    exitButton.OnClick.Add(this, [this] {
        PlaySfx(ESfxType::ClickBack);
        Hide();
    });
}

void CharacterInfoRoot::Init(const std::string& firstCharId, const std::string& secondCharId)
{
    charView.DoShow();
    charView.SetupCharacterView(firstCharId, secondCharId);
}

void CharacterInfoRoot::OnHide()
{
    // Closes what Init opened with DoShow.
    charView.DoClose();
    BaseRoot::OnHide();
}

void CharacterInfoRoot::UpdateInfo(const std::string& charId)
{
    using StringHelpers::DeEscape;
    const SkarnSettings& tables = *SkarnSettings::Instance();
    const CharactersSettings& characters = tables.CharactersSettings();

    charView.SetCharColors(charId);
    heroNameInfoText.SetText(DeEscape(characters.GetCharacterNameInfo(charId)));
    heroInfoText.SetText(DeEscape(characters.GetCharacterInfo(charId)));
    // Escapes are resolved in the template first, so the values filled in afterwards are left as
    // they are.
    skillInfoText.SetText(FillSkillText(DeEscape(characters.GetCharacterSkillInfo(charId)),
        tables.FightersBaseDataTable().GetFighterData(charId, BossLevel).SkillInfo));
}

} // namespace Skarn
