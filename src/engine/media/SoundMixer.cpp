/*
 * Keeps the books on playing sounds and hands their voices to the Speaker. Play and StartPlaylist
 * fetch cached clips, build a Voice and set its levels before the Speaker gets it. The mixer keeps
 * a share in each voice, so later volume, mute, pause and stop calls reach it through its fields.
 * Effects leave the list by frame time, not by a report from the device.
 */
#include "engine/media/SoundMixer.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/media/Speaker.h"

namespace Skarn {

namespace {

std::shared_ptr<const SoundClip> LoadClip(const std::string& group)
{
    if (const auto path = Assets::Find("sounds/" + group + ".wav")) {
        if (auto clip = SoundClip::FromWavFile(QString::fromStdString(path->string())))
            return std::make_shared<SoundClip>(std::move(*clip));
    }
    Log::Warning("The sound \"" + group + "\" is missing or unreadable");
    return nullptr;
}

} // namespace

SoundMixer::SoundMixer()
    : m_speaker(Speaker::Open())
{
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::Play(const std::string& group, float volume, float pitch)
{
    const auto clip = Clip(group);
    // Written as a negation so that a NaN pitch is refused along with zero and negative ones; the
    // length is divided by it below.
    if (!clip || !(pitch > 0))
        return;
    const auto voice = std::make_shared<Voice>();
    voice->clips = {clip};
    voice->pitch = pitch;
    // A clip of 3 seconds at pitch 1.5 is listed for 3 / 1.5 = 2 seconds.
    m_variations.push_back({group, volume, Time::Now() + clip->Length() / pitch, voice});
    ApplyLevels();
    // Without an audio device the voice is still listed, so PlayingCount gives the same answer.
    if (m_speaker)
        m_speaker->Play(voice);
}

int SoundMixer::PlayingCount(std::string_view group) const
{
    return static_cast<int>(std::ranges::count(m_variations, group, &Variation::group));
}

void SoundMixer::StopAllEffects()
{
    // The list is emptied at once, so these sounds no longer count as playing.
    for (const Variation& variation : std::exchange(m_variations, {}))
        variation.voice->stopped = true;
}

void SoundMixer::SetEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
}

void SoundMixer::MuteEffects(bool isMuted)
{
    m_areEffectsMuted = isMuted;
    ApplyLevels();
}

void SoundMixer::StartPlaylist(const std::vector<std::string>& groups)
{
    // The old playlist stops even when none of the new groups has a clip; m_music then stays null.
    if (m_music)
        std::exchange(m_music, nullptr)->stopped = true;

    const auto music = std::make_shared<Voice>();
    music->loops = true;
    for (const std::string& group : groups) {
        if (const auto clip = Clip(group))
            music->clips.push_back(clip);
    }
    if (music->clips.empty())
        return;
    m_music = music;
    // A pause or mute set earlier carries over to the new playlist.
    ApplyLevels();
    if (m_speaker)
        m_speaker->Play(music);
}

bool SoundMixer::IsMusicPlaying() const
{
    // Muted music still counts as playing; paused music does not.
    return m_music && !m_music->paused;
}

void SoundMixer::PauseMusic(bool isPaused)
{
    m_isMusicPaused = isPaused;
    ApplyLevels();
}

void SoundMixer::SetMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
}

void SoundMixer::MuteMusic(bool isMuted)
{
    m_isMusicMuted = isMuted;
    ApplyLevels();
}

void SoundMixer::Update()
{
    std::erase_if(m_variations, [](const Variation& variation) { return variation.endTime <= Time::Now(); });
}

std::shared_ptr<const SoundClip> SoundMixer::Clip(const std::string& group)
{
    // A failed load stays in the map as null, so a missing sound is searched for and logged once,
    // not on each Play.
    const auto [entry, isNew] = m_clips.try_emplace(group);
    if (isNew && !group.empty())
        entry->second = LoadClip(group);
    return entry->second;
}

void SoundMixer::ApplyLevels()
{
    for (const Variation& variation : m_variations)
        variation.voice->gain = m_areEffectsMuted ? 0 : m_effectsVolume * variation.volume;
    if (m_music) {
        m_music->gain = m_isMusicMuted ? 0 : m_musicVolume;
        m_music->paused = m_isMusicPaused;
    }
}

} // namespace Skarn
