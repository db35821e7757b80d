/*
 * Declares the access point for sound: calls by key look up a clip name in the settings, and calls
 * by name go straight to the mixer. Volume, mute and pause are passed on to the mixer and are not
 * saved here.
 */
#pragma once

#include "core/sound/SoundSettings.h"
#include "engine/Singleton.h"
#include "engine/media/SoundMixer.h"

namespace Skarn {

/// Plays every sound of the game, by key.
class SoundManager final : public Component, public Singleton<SoundManager> {
public:
    /// With the table `content/tables/sounds.json`.
    SoundManager();
    explicit SoundManager(SoundSettings soundSettings);

    // Plays at the default volume and pitch. A key without a row passes an empty name on.
    void PlaySfx(ESfxType sfxType) { PlaySfx(m_soundSettings.GetSfxName(sfxType)); }
    void PlaySfx(const std::string& sfxName, float volume = 1, std::optional<float> pitch = {});
    void PlayCharacterActionSfx(std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend);
    void PlayBoosterActionSfx(std::string_view boostId, EBoosterActionSfxType sfxActionType);
    bool IsSFXPlaying(ESfxType sfxType) const { return m_mixer.IsPlaying(m_soundSettings.GetSfxName(sfxType)); }
    void StopAllSounds() { m_mixer.StopAllEffects(); }

    // Changes the mixer only; the player's choice is stored separately through
    // GameData::SetSfxVolume.
    void SetSfxVolume(float volume) { m_mixer.SetEffectsVolume(volume); }
    void SetMusicVolume(float volume) { m_mixer.SetMusicVolume(volume); }
    /// Applies the saved volumes.
    void ReturnSoundsToActualData();
    void DisableTemporaryAllSounds();

    void MusicPause(bool isPause) { m_mixer.PauseMusic(isPause); }
    void MusicMute(bool isMute) { m_mixer.MuteMusic(isMute); }
    void SfxMute(bool isMute) { m_mixer.MuteEffects(isMute); }

    const SoundSettings& Settings() const { return m_soundSettings; }
    const SoundMixer& Mixer() const { return m_mixer; }

private:
    void Awake() override;
    void Start() override;

    SoundSettings m_soundSettings;
    // Initialised here so that both public constructors get a mixer. It is a reference because the
    // component belongs to the game object, which must already be reachable through Object()
    // during construction.
    SoundMixer& m_mixer = Object().AddComponent<SoundMixer>();
    bool m_isTemporarilyDisabled = false;
};

// For callers that may run before there is a SoundManager.
void PlaySfx(ESfxType sfxType);
void PlayCharacterActionSfx(std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend);

} // namespace Skarn
