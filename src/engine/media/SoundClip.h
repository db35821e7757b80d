#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace Skarn {

/// A decoded sound.
struct SoundClip {
    /// Reads a WAV file of 16-bit samples, mono or stereo; gives nothing for any other.
    static std::optional<SoundClip> FromWav(const QByteArray& wav);

    size_t FrameCount() const { return samples.size() / channels; }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

    uint32_t sampleRate = 1;
    size_t channels = 1;
    std::vector<int16_t> samples;
};

} // namespace Skarn
