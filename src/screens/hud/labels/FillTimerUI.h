#pragma once

#include "engine/widgets/Widgets.h"

namespace Skarn {

/// A countdown shown as seconds and as a ring that empties; drawn by TimerRing.qml.
class FillTimerUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, timerImage)
    SKARN_WIDGET(Label, timerText)

public:
    using Widget::Widget;

    void Init(float time);
    void Show() { SetActive(true); }
    void Show(float time);
    void Hide() { SetActive(false); }
    void Run();
    void Stop() { m_countdown.Stop(); }
    void Fill() { timerImage.SetFill(1); }

    Event<> OnTimeEnd;

protected:
    /// In each frame of the countdown, with the seconds that are left.
    virtual void OnCount(float /*timerTime*/) { }

private:
    Routine CountDown();
    void Display();

    float m_timerTime = 0;
    float m_wholeTime = 0;
    RoutineHandle m_countdown;
};

} // namespace Skarn
