#pragma once

#include "ui/views/PopupBase.h"

namespace Skarn {

/// What the two daily bonus popups share, their look included.
class DailyBonusPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, button)
    SKARN_WIDGET(Button, closeButton)
    SKARN_PROPERTY(bool, available, Available, false)

protected:
    DailyBonusPopup();

    void OnHide() override;
};

/// Leads straight to the dungeons, where today's chest can be won.
class DailyBonusActivePopup final : public DailyBonusPopup {
public:
    DailyBonusActivePopup();

private:
    void OnDailyBonusBtnClick();
};

/// Says how long it is until the next chest.
class DailyBonusInactivePopup final : public DailyBonusPopup {
public:
    DailyBonusInactivePopup() { CloseOnClick(button, EBtnClicked::FirstBtn); }

    void SetTimeToDailyReward(const std::string& time);
};

} // namespace Skarn
