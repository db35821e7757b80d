#pragma once

#include "ui/views/PopupBase.h"

namespace Skarn {

/// One hero of the team that the player took into a battle.
struct TeamPoolFighter {
    std::string CharId;
    bool IsAlive = true;
};

/// What the UI manager needs of the team popup.
class YourTeamPopupBase : public PopupBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SelectionCallback = std::function<void(const TeamPoolFighter&)>;

    virtual void Init(const std::vector<TeamPoolFighter>& poolFighters, bool isInfo, SelectionCallback onSelected) = 0;
};

} // namespace Skarn
