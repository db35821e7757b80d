/*
 * Rebuilds the list of ranks at each opening, since the player's level may have changed, and
 * scrolls towards the player's own rank. Ranks up to the level count as reached, the one equal to
 * it as current.
 */
#include "screens/meta/profile/PlayerRankPopup.h"

#include "core/sound/SoundManager.h"
#include "net/UserProfileObject.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "screens/shared/player/RankSettings.h"

namespace Skarn {

void PlayerRankRewardElement::Init(int rank, int userProfileLevel, int rarity)
{
    rankIcon.SetRank(rank);
    SetCurrent(rank == userProfileLevel);
    SetReached(rank <= userProfileLevel);
    chest.SetActive(rarity >= 0);
    // Adds back the 1 that OnShow took off, so rarity 0 becomes ChestRarity(1).
    if (chest.Active())
        chest.DisplayRarity(ChestRarity(rarity + 1), 1);
    chest.ToggleCheckIcon(Reached());
}

PlayerRankPopup::PlayerRankPopup()
{
    exitButton.OnClick.Add(this, &PlayerRankPopup::OnBackButtonClick);
}

void PlayerRankPopup::OnBackButtonClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

void PlayerRankPopup::OnShow()
{
    PopupBase::OnShow();
    const int level = CurrentPlayer::Profile() ? int(CurrentPlayer::Profile()->Level()) : 1;
    const int rankCount = CurrentPlayer::MaxRank();

    playerRankElementList.Clear();
    for (int index = 0; index < rankCount; ++index) {
        // The first rank has no chest. For index 3, a setting of 2 is passed as 1 for rank 4; a
        // setting of 0 becomes -1, which hides the chest.
        const int rarity = index == 0 ? -1 : RankSettings::Shipped().GetChestRarityInt(index) - 1;
        playerRankElementList.Add().Init(index + 1, level, rarity);
    }
    // A fraction of the list: level 5 of 20 gives 4 / 20 = 0.2.
    playerRankElementList.ScrollTo(float(level - 1) / float(rankCount));
}

} // namespace Skarn
