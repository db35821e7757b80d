/*
 * Wires the buttons of the two daily bonus popups. The active one fetches the campaign progress
 * and moves on to the dungeon selection, while the inactive one only has its waiting time
 * rewritten from outside.
 */
#include "screens/meta/daily/DailyBonusPopups.h"

#include "ar/session/ArManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "screens/meta/campaign/Campaign.h"

namespace Skarn {

DailyBonusPopup::DailyBonusPopup()
{
    closeButton.OnClick.Add(this, &DailyBonusPopup::Hide);
}

void DailyBonusPopup::OnHide()
{
    PopupBase::OnHide();
    // Played here rather than on the close button, so that hiding by other ways sounds too.
    PlaySfx(ESfxType::ClickBack);
}

DailyBonusActivePopup::DailyBonusActivePopup()
{
    SetAvailable(true);
    contentText.SetTerm("PUP_DAILY_BONUS_PLAY_NOW_TEXT");
    button.OnClick.Add(this, &DailyBonusActivePopup::OnDailyBonusBtnClick);
}

void DailyBonusActivePopup::OnDailyBonusBtnClick()
{
    // A battle on the stand needs no tracker, so a player who refused the camera is not left with a dead button.
    if (GameData::Instance()->IsArMode() && !ArManager::IsRunning())
        return;
    PlaySfx(ESfxType::Click);
    Campaign::FetchProgress(Guard([this](bool success, const DungeonState& progress) {
        if (!success)
            return;
        // A failed fetch leaves the popup open, so the button can be pressed again.
        Hide();
        Campaign::StartDungeonSelection(progress);
    }));
}

void DailyBonusInactivePopup::SetTimeToDailyReward(const std::string& time)
{
    SetContentText(Format(ScriptLocalization::PUP_DAILY_BONUS_LATER_TEXT(), time));
}

} // namespace Skarn
