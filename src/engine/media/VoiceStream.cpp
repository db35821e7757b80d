/*
 * Mixes the queued voices into 16-bit stereo whenever the device is read. Add appends a cursor,
 * and readData has Mix advance each cursor and add its samples to one float buffer, dropping the
 * cursors whose voice has ended. The mutex guards the cursor list, which both sides change.
 */
#include "engine/media/VoiceStream.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace Skarn {

VoiceStream::VoiceStream()
{
    open(ReadOnly | Unbuffered);
}

void VoiceStream::Add(std::shared_ptr<const Voice> voice)
{
    constexpr size_t maxVoices = 64;
    const std::lock_guard lock(m_mutex);
    // A voice added while 64 are queued is dropped without notice.
    if (m_cursors.size() < maxVoices)
        m_cursors.push_back({std::move(voice)});
}

bool VoiceStream::Mix(Cursor& cursor, std::vector<float>& sum)
{
    const Voice& voice = *cursor.voice;
    if (voice.stopped || voice.paused)
        return voice.stopped;

    const float gain = voice.gain;
    for (size_t at = 0; at < sum.size(); at += Channels) {
        if (static_cast<size_t>(cursor.frame) >= voice.clips[cursor.clip]->FrameCount()) {
            cursor.clip = (cursor.clip + 1) % voice.clips.size();
            cursor.frame = 0;
            if (cursor.clip == 0 && !voice.loops)
                return true;
        }
        const SoundClip& clip = *voice.clips[cursor.clip];
        const auto frame = static_cast<size_t>(cursor.frame);
        // The last frame of a clip blends with itself, as no frame follows it.
        const size_t next = std::min(frame + 1, clip.FrameCount() - 1);
        const auto share = static_cast<float>(cursor.frame - std::floor(cursor.frame));
        for (size_t channel = 0; channel < Channels; ++channel) {
            const float from = clip.Sample(frame, channel % clip.channels);
            const float to = clip.Sample(next, channel % clip.channels);
            sum[at + channel] += std::lerp(from, to, share) * gain;
        }
        // At pitch 1 a 22050 Hz clip moves on by 22050 / 44100 = 0.5 frames for each output frame.
        cursor.frame += static_cast<double>(voice.pitch) * clip.sampleRate / SampleRate;
    }
    return false;
}

qint64 VoiceStream::readData(char* data, qint64 size)
{
    // Whole stereo frames are filled: a request for 4410 bytes gives 1102 frames, so 4408 is
    // returned.
    std::vector<float> sum(static_cast<size_t>(size) / (Channels * sizeof(int16_t)) * Channels);
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_cursors, [&sum](Cursor& cursor) { return Mix(cursor, sum); });
    }
    for (size_t i = 0; i < sum.size(); ++i)
        qToUnaligned(static_cast<int16_t>(std::clamp<float>(sum[i], INT16_MIN, INT16_MAX)), data + i * sizeof(int16_t));
    return static_cast<qint64>(sum.size() * sizeof(int16_t));
}

} // namespace Skarn
