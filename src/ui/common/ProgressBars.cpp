/*
 * Moves the cycling bar one step a frame and puts the ends of a value range in order.
 */
#include "ui/common/ProgressBars.h"

#include "engine/Time.h"

namespace Skarn {

ProgressBarHorizontalFiller::ProgressBarHorizontalFiller(QObject* parent, const char* name)
    : Image(parent, name)
{
    SetFill(0);
}

ProgressBarHorizontalCycler::ProgressBarHorizontalCycler(QObject* parent, const char* name)
    : ProgressBarHorizontalFiller(parent, name)
{
    StartRoutine(Cycle());
}

Routine ProgressBarHorizontalCycler::Cycle()
{
    while (true) {
        co_await NextFrame();
        const float step = Time::DeltaTime() * speed;
        // At speed 1 the bar takes a second to fill; with the origin on the right the step is
        // negative, so it shrinks.
        SetValue(Progress() + (FromRight() ? -step : step));
        if (Progress() == (FromRight() ? 0 : 1))
            SetFromRight(!FromRight());
    }
}

void ProgressBarUI::SetRange(float min, float max)
{
    // SetRange(10, 2) stores 2..10, so a value of 4 fills (4 - 2) / 8 = 0.25. Equal ends kept as
    // they are would make SetValue divide by zero.
    m_minValue = min == max ? 0 : std::min(min, max);
    m_maxValue = min == max ? 1 : std::max(min, max);
}

} // namespace Skarn
