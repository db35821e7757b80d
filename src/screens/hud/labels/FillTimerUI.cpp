/*
 * Counts the seconds down frame by frame, redrawing the text and the ring each time, and raises
 * OnTimeEnd once at zero.
 */
#include "screens/hud/labels/FillTimerUI.h"

#include "core/helpers/Format.h"
#include "engine/Time.h"

namespace Skarn {

void FillTimerUI::Init(float time)
{
    m_timerTime = m_wholeTime = time;
    Display();
}

void FillTimerUI::Show(float time)
{
    Init(time);
    Show();
}

void FillTimerUI::Run()
{
    Stop();
    m_countdown = StartRoutine(CountDown());
}

Routine FillTimerUI::CountDown()
{
    // The wait comes first, so a timer set to 0 still ends a frame later and not inside Run.
    do {
        co_await NextFrame();
        m_timerTime = std::max(m_timerTime - Time::DeltaTime(), 0.0f);
        OnCount(m_timerTime);
        Display();
    } while (m_timerTime > 0);
    OnTimeEnd.Raise();
}

void FillTimerUI::Display()
{
    timerText.SetText(Format("{0:F1}", m_timerTime));
    timerImage.SetFill(m_wholeTime > 0 ? m_timerTime / m_wholeTime : 0);
}

} // namespace Skarn
