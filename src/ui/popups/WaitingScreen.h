#pragma once

#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Covers the interface with turning rings while a request is on its way.
class WaitingScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, outerRing)
    SKARN_WIDGET(Widget, innerRing)
    SKARN_WIDGET(Label, messageText)
    SKARN_WIDGET(Button, exitButton)

public:
    WaitingScreen();

    /// The request's own words. They end a notice, since they speak of a new wait.
    void SetMessage(std::string message);
    /// Says, in place of the request's words, what a wait that has gone on too long is for, and offers a way out.
    void ShowNotice(const std::string& notice, std::function<void()> onExit);
    /// Puts the request's words back.
    void HideNotice();
    bool IsNoticeShown() const { return exitButton.Active(); }

    /// Takes the way out, while there is one.
    void OnBackButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void StartRotation(Widget& ring, float degreesPerSecond);
    void StopRotations();

    std::vector<Tween> m_rotateTweens;
    std::string m_message;
    std::function<void()> m_onExit;
};

} // namespace Skarn
