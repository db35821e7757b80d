/*
 * Builds one hero card for each pool fighter that the player owns, and drops the cards again when
 * the view is no longer visible. Init chooses between list and choice: the close button is active
 * only for the list, and its state later tells the back key whether it may hide the popup.
 */
#include "screens/meta/team/YourTeamPopup.h"

namespace Skarn {

YourTeamPopup::YourTeamPopup(FightersSource ownedFighters)
    : m_ownedFighters(std::move(ownedFighters))
{
    CloseOnClick(closeButton, EBtnClicked::Unknown);
    view.OnStateChanged.Add(this, [this](EVisibilityState state) {
        if (state == EVisibilityState::NotVisible)
            heroItems.Clear();
    });
}

void YourTeamPopup::Init(const std::vector<TeamPoolFighter>& poolFighters, bool isInfo, SelectionCallback onSelected)
{
    heroItems.Clear();
    closeButton.SetActive(isInfo);

    const FightersData<> owned = m_ownedFighters();
    for (const TeamPoolFighter& member : poolFighters) {
        const FighterData* fighter = owned[member.CharId];
        if (!fighter)
            continue;
        HeroItem& item = heroItems.Add(*fighter, member.IsAlive);
        // The callback and the member are captured by value, because the card can be tapped long
        // after Init has returned.
        if (!isInfo && member.IsAlive && onSelected)
            item.SetOnClickAction([onSelected, member] { onSelected(member); });
    }
}

void YourTeamPopup::Show()
{
    // A second entry on the popup stack would let the back key dismiss a choice that has to be made.
    if (!IsShowed())
        YourTeamPopupBase::Show();
    heroItems.ScrollTo(0);
}

void YourTeamPopup::OnBackButtonClick()
{
    if (closeButton.Active())
        Hide();
}

} // namespace Skarn
