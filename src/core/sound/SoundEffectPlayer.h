#pragma once

#include "engine/Component.h"

namespace Skarn {

/// Plays a sound by itself, a number of times, when its object starts.
class SoundEffectPlayer : public Component {
public:
    explicit SoundEffectPlayer(std::string soundName)
        : m_soundName(std::move(soundName))
    {
    }

    const std::string& SoundName() const { return m_soundName; }
    void Play();

    float startDelay = 0;
    float interval = 0;
    int count = 1;

protected:
    virtual void CustomLogic();

private:
    void Start() override { Play(); }
    Routine PlayRoutine();

    std::string m_soundName;
    RoutineHandle m_routine;
};

/// Plays a quick burst each time; bursts may overlap.
class MicroSoundEffectPlayer final : public SoundEffectPlayer {
public:
    using SoundEffectPlayer::SoundEffectPlayer;

    int microSoundCount = 3;
    float microSoundInterval = 0;

private:
    void CustomLogic() override { StartRoutine(Burst()); }
    Routine Burst();
};

} // namespace Skarn
