#pragma once

#include "screens/meta/team/HeroItem.h"
#include "ui/views/YourTeamPopupBase.h"

namespace Skarn {

/// The player's team in a battle: as a list to look at, or on the stand as the choice of the next fighter.
class YourTeamPopup : public YourTeamPopupBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are made by the UI manager")
    SKARN_LIST(HeroItem, heroItems)
    /// Only the list has one: a choice cannot be dismissed.
    SKARN_WIDGET(Button, closeButton)

public:
    using FightersSource = std::function<FightersData<>()>;

    explicit YourTeamPopup(FightersSource ownedFighters);

    void Init(const std::vector<TeamPoolFighter>& poolFighters, bool isInfo, SelectionCallback onSelected) override;
    void Show() override;
    void OnBackButtonClick() override;

private:
    FightersSource m_ownedFighters;
};

} // namespace Skarn
