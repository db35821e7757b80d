/*
 * Plays a burst by running progress from 0 to 1; Launch restarts one that is already playing.
 */
#include "ui/common/VisualEffect.h"

namespace Skarn {

void VisualEffect::TryToLaunch()
{
    if (!IsPlaying())
        Launch();
}

void VisualEffect::Launch()
{
    constexpr float BurstSeconds = 0.9f;
    m_burst.Kill();
    m_burst = Tween::Value(*this, 0, 1, BurstSeconds, [this](float progress) { SetProgress(progress); });
}

} // namespace Skarn
