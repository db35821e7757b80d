/*
 * Turns sound keys into clip names through the SoundSettings table and hands them to the mixer.
 * Awake claims the single instance, and Start applies the saved volumes and begins the playlist.
 * The free functions do nothing while no instance exists.
 */
#include "core/sound/SoundManager.h"

#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "platform/storage/Files.h"

namespace Skarn {

SoundManager::SoundManager()
    : SoundManager(
        FromJsonText<SoundSettings>(Files::Read(Assets::ContentFolder() / "tables/sounds.json").value_or("")))
{
}

SoundManager::SoundManager(SoundSettings soundSettings)
    : m_soundSettings(std::move(soundSettings))
{
}

void SoundManager::Awake()
{
    // A second manager removes its whole object, including the mixer it added there.
    if (!RegisterInstance())
        Object().Destroy();
}

void SoundManager::Start()
{
    // Start-up may have asked for silence before this first frame.
    if (!m_isTemporarilyDisabled)
        ReturnSoundsToActualData();
    // Starts even when silenced; the music volume is then 0.
    m_mixer.StartPlaylist(m_soundSettings.playlist);
}

void SoundManager::PlaySfx(const std::string& sfxName, float volume, std::optional<float> pitch)
{
    m_mixer.Play(sfxName, volume, pitch.value_or(1));
}

void SoundManager::PlayCharacterActionSfx(std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend)
{
    PlaySfx(m_soundSettings.GetCharActionSfxName(charId, sfxActionType, isLegend));
}

void SoundManager::PlayBoosterActionSfx(std::string_view boostId, EBoosterActionSfxType sfxActionType)
{
    PlaySfx(m_soundSettings.GetBoostActionSfxName(boostId, sfxActionType));
}

void SoundManager::ReturnSoundsToActualData()
{
    // Cleared even without a GameData, in which case the mixer's volumes stay as they are.
    m_isTemporarilyDisabled = false;
    if (const GameData* saved = GameData::Instance()) {
        SetSfxVolume(saved->SfxVolume());
        SetMusicVolume(saved->MusicVolume());
    }
}

void SoundManager::DisableTemporaryAllSounds()
{
    // Tells a later Start not to bring the saved volumes back. GameData isn't touched, so
    // ReturnSoundsToActualData can restore them.
    m_isTemporarilyDisabled = true;
    SetSfxVolume(0);
    SetMusicVolume(0);
}

void PlaySfx(ESfxType sfxType)
{
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySfx(sfxType);
}

void PlayCharacterActionSfx(std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend)
{
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlayCharacterActionSfx(charId, sfxActionType, isLegend);
}

} // namespace Skarn
