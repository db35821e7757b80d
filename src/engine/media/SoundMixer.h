#pragma once

#include "engine/Component.h"

#include <map>

namespace Skarn {

class Speaker;
class SoundClip;
struct Voice;

/// Plays sound groups and the music playlist. The group "click" is the asset "sounds/click.wav".
///
/// What is playing follows the frame clock, so it is the same with and without an audio device.
class SoundMixer final : public Component {
public:
    SoundMixer();
    ~SoundMixer() override;

    /// An empty or unknown group plays nothing.
    void Play(const std::string& group, float volume = 1, float pitch = 1);
    bool IsPlaying(std::string_view group) const { return PlayingCount(group) > 0; }
    int PlayingCount(std::string_view group) const;
    void StopAllEffects();
    float EffectsVolume() const { return m_effectsVolume; }
    void SetEffectsVolume(float volume);
    void MuteEffects(bool isMuted);

    /// Plays the groups one after the other, for ever.
    void StartPlaylist(const std::vector<std::string>& groups);
    bool IsMusicPlaying() const;
    void PauseMusic(bool isPaused);
    float MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(float volume);
    void MuteMusic(bool isMuted);

private:
    struct Variation {
        std::string group;
        float volume = 1;
        double endTime = 0;
        std::shared_ptr<Voice> voice;
    };

    void Update() override;
    std::shared_ptr<const SoundClip> Clip(const std::string& group);
    void ApplyLevels();

    std::unique_ptr<Speaker> m_speaker;
    std::map<std::string, std::shared_ptr<const SoundClip>> m_clips;
    std::vector<Variation> m_variations;
    std::shared_ptr<Voice> m_music;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
    bool m_areEffectsMuted = false;
    bool m_isMusicMuted = false;
    bool m_isMusicPaused = false;
};

} // namespace Skarn
