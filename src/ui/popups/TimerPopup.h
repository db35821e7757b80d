#pragma once

#include "ui/common/SimpleButton.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// A question with a countdown, which closes with Unknown when the time is up.
class TimerPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(SimpleButton, leftButton)
    SKARN_WIDGET(SimpleButton, rightButton)
    SKARN_WIDGET(SimpleButton, centerButton)
    SKARN_WIDGET(Label, timerText)

public:
    TimerPopup();

    /// Starts the countdown. Without a second title there is one button, in the centre.
    void Init(float seconds, std::string firstBtnTitle, std::string secondBtnTitle);
    /// Sets the time left without starting the countdown.
    void InitTimer(float time);
    /// Until the popup hides, the back key does nothing: for a wait that only a tap on its button may end.
    void IgnoreBackKey() { m_isBackKeyIgnored = true; }
    /// As the lone button, or else the second: Unknown would say that the time ran out.
    void OnBackButtonClick() override;

protected:
    void Update() override;
    void OnHide() override;

private:
    float m_timerTime = 0;
    bool m_isRun = false;
    bool m_isBackKeyIgnored = false;
};

} // namespace Skarn
