/*
 * Writes counter values as text and picks a statistic's effect by the sign of its difference; a
 * difference of 0 launches neither.
 */
#include "ui/counters/Counters.h"

namespace Skarn {

void DefaultCounter::SetValue(int value)
{
    m_value = value;
    counterText.SetText(std::to_string(value));
}

void FragmentCounter::SetValue(int value)
{
    m_value = value;
    counterText.SetText("x " + std::to_string(value));
}

void ParameterCounter::SetDiffValueForEffect(float difference)
{
    if (difference > 0)
        LaunchIncreaseValueEffect();
    else if (difference < 0)
        LaunchDecreaseValueEffect();
}

} // namespace Skarn
