#include "engine/media/SoundClip.h"

#include <QtEndian>

namespace Skarn {

namespace {

constexpr qsizetype FileHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;

struct WavFormat {
    quint16_le encoding;
    quint16_le channels;
    quint32_le sampleRate;
    quint32_le bytesPerSecond;
    quint16_le frameSize;
    quint16_le bitsPerSample;
};

QByteArrayView FindChunk(QByteArrayView wav, QByteArrayView name)
{
    for (qsizetype at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(wav.data() + at + name.size());
        const QByteArrayView rest = wav.sliced(at + ChunkHeaderSize);
        if (wav.sliced(at).startsWith(name))
            return rest.first(std::min(size, rest.size()));
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<SoundClip> SoundClip::FromWav(const QByteArray& wav)
{
    const QByteArrayView header = FindChunk(wav, "fmt ");
    const QByteArrayView data = FindChunk(wav, "data");
    if (!wav.startsWith("RIFF") || header.size() < qsizetype{sizeof(WavFormat)})
        return std::nullopt;

    const auto format = qFromUnaligned<WavFormat>(header.data());
    const bool isPcm16 = format.encoding == 1 && format.bitsPerSample == 16;
    if (!isPcm16 || format.channels < 1 || format.channels > 2 || format.sampleRate == 0)
        return std::nullopt;

    SoundClip clip{format.sampleRate, format.channels, {}};
    clip.samples.resize(static_cast<size_t>(data.size()) / sizeof(int16_t));
    if (clip.FrameCount() == 0)
        return std::nullopt;
    qFromLittleEndian<int16_t>(data.data(), static_cast<qsizetype>(clip.samples.size()), clip.samples.data());
    return clip;
}

} // namespace Skarn
