/*
 * Runs sounds as timed routines: a start delay, then CustomLogic and a wait for each repeat.
 */
#include "core/sound/SoundEffectPlayer.h"

#include "core/sound/SoundManager.h"

namespace Skarn {

void SoundEffectPlayer::Play()
{
    // Ends the previous run, so a restart doesn't leave two loops playing.
    m_routine.Stop();
    m_routine = StartRoutine(PlayRoutine());
}

void SoundEffectPlayer::CustomLogic()
{
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySfx(m_soundName);
}

Routine SoundEffectPlayer::PlayRoutine()
{
    co_await WaitSeconds(startDelay);
    for (int played = 0; played < count; ++played) {
        CustomLogic();
        co_await WaitSeconds(interval);
    }
}

Routine MicroSoundEffectPlayer::Burst()
{
    for (int played = 0; played < microSoundCount; ++played) {
        // The qualified call bypasses the override, which would start another Burst from within
        // this one.
        SoundEffectPlayer::CustomLogic();
        co_await WaitSeconds(microSoundInterval);
    }
}

} // namespace Skarn
