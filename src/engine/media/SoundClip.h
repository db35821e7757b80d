#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <memory>
#include <optional>

namespace Skarn {

/// A sound of 16-bit samples, kept as the file stores them. Copies share the samples.
class SoundClip {
public:
    /// Reads a WAV file of 16-bit samples, mono or stereo; gives nothing for any other.
    static std::optional<SoundClip> FromWav(const QByteArray& wav);
    /// The same, from a file. A long one, such as the music, is mapped rather than read, so that only the part being
    /// played is in memory; a short one is read at once, which spares a file handle.
    static std::optional<SoundClip> FromWavFile(const QString& path);

    size_t FrameCount() const { return m_sampleCount / channels; }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
    int16_t Sample(size_t frame, size_t channel) const
    {
        return qFromLittleEndian<int16_t>(m_samples + (frame * channels + channel) * sizeof(int16_t));
    }

    uint32_t sampleRate = 1;
    size_t channels = 1;

private:
    /// `bytes` keeps `wav` alive.
    static std::optional<SoundClip> Read(QByteArrayView wav, std::shared_ptr<const void> bytes);

    std::shared_ptr<const void> m_bytes;
    const char* m_samples = nullptr;
    size_t m_sampleCount = 0;
};

} // namespace Skarn
