/*
 * Fills the popups that follow the scan of a hero's card. Init stores the hero's id, and the
 * fragment popups set their fragment icon and texts there too; OnShow then looks up portrait,
 * name, colour and scan progress by that id, so Init has to run before the popup is shown. The
 * overrides of OnShow call their base first, down to PopupBase.
 */
#include "screens/scan/ScannedHeroPopups.h"

#include "ar/activation/HeroScanProgress.h"
#include "battle/modes/GameModeController.h"
#include "core/helpers/Format.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Translator.h"
#include "screens/shared/heroes/LibraryEntry.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

const CharactersSettings& Characters()
{
    return SkarnSettings::Instance()->CharactersSettings();
}

} // namespace

ScannedHeroPopup::ScannedHeroPopup()
{
    closeButton.OnClick.Add(this, &ScannedHeroPopup::OnCloseBtnClick);
    goToHeroButton.OnClick.Add(this, &ScannedHeroPopup::OnGoToHeroBtnClick);
}

// The base keeps only the id; HeroFragmentsPopup::Init is the one that uses the amount.
void ScannedHeroPopup::Init(const std::string& charId, unsigned)
{
    m_charId = charId;
}

void ScannedHeroPopup::OnShow()
{
    PopupBase::OnShow();
    imageIcon.SetPicture(Characters().GetCharacterIcon(m_charId));
    nameText.SetText(Characters().GetCharacterName(m_charId));
    SetClassColor(Characters().GetClassColor(m_charId));
    sparks.Launch();
}

void ScannedHeroPopup::OnCloseBtnClick()
{
    PlaySfx(ESfxType::Click);
    Hide();
}

void ScannedHeroPopup::OnGoToHeroBtnClick()
{
    OnCloseBtnClick();
    if (GameMode* mode = GameModeController::Instance()->CurrentGameMode())
        mode->Deinit();
    // The id is copied into the callback, which therefore does not need this popup, already hidden
    // by now.
    OpenLibrary([charId = m_charId](ILibraryScreen& library) { library.ShowHero(charId); });
}

void HeroFragmentsPopup::Init(const std::string& charId, unsigned fragmentsAmount)
{
    ScannedHeroPopup::Init(charId, fragmentsAmount);
    fragmentIcon.SetPicture(Characters().GetClassFragmentIconByCharId(charId));
    fragmentAmount.SetText(Format("X {0}", fragmentsAmount));
    SetFragmentsName(Translate("PUP_SCAN_FRAGMENTS"));
}

void LevelUpHeroPopup::OnShow()
{
    HeroFragmentsPopup::OnShow();
    levelText.SetText(std::to_string(HeroScanProgress::Of(m_charId).Level));
}

void TransitionLevelHeroPopup::OnShow()
{
    HeroFragmentsPopup::OnShow();
    const HeroScanProgress progress = HeroScanProgress::Of(m_charId);
    levelText.SetText(std::to_string(progress.Level));
    progressText.SetText(Format("{0}/{1}", progress.ScanCount, progress.ScanCardCount));
    // The casts keep the fraction: 3 scans of 4 fill 0.75 of the bar, where an integer division
    // would give 0.
    progressBar.SetFill(static_cast<float>(progress.ScanCount) / static_cast<float>(progress.ScanCardCount));
}

} // namespace Skarn
