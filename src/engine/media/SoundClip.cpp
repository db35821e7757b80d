/*
 * Turns WAV bytes into a SoundClip that points into them instead of copying the samples out. Both
 * public readers end in Read, which finds the format and data chunks, checks them and gives the
 * clip a share in whatever owns the bytes.
 */
#include "engine/media/SoundClip.h"

#include <QFile>
#include <QtEndian>

namespace Skarn {

namespace {

constexpr qsizetype FileHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;

// Mirrors the start of the "fmt " chunk byte for byte, so the order and widths of the fields must
// stay.
struct WavFormat {
    quint16_le encoding;
    quint16_le channels;
    quint32_le sampleRate;
    quint32_le bytesPerSecond;
    quint16_le frameSize;
    quint16_le bitsPerSample;
};

// Gives a view into wav, empty when the chunk is absent. The name must have four characters, as
// its length also locates the size field.
QByteArrayView FindChunk(QByteArrayView wav, QByteArrayView name)
{
    for (qsizetype at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(wav.data() + at + name.size());
        const QByteArrayView rest = wav.sliced(at + ChunkHeaderSize);
        // A chunk that claims more bytes than remain is cut to what is there.
        if (wav.sliced(at).startsWith(name))
            return rest.first(std::min(size, rest.size()));
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<SoundClip> SoundClip::FromWav(const QByteArray& wav)
{
    auto bytes = std::make_shared<const QByteArray>(wav);
    return Read(*bytes, bytes);
}

std::optional<SoundClip> SoundClip::FromWavFile(const QString& path)
{
    constexpr qint64 leastMappedSize = 1 << 20;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QFile::ReadOnly))
        return std::nullopt;
    if (file->size() < leastMappedSize)
        return FromWav(file->readAll());
    // The mapping lasts as long as the open file. Files are replaced by renaming, so the mapped one never changes.
    if (const uchar* mapped = file->map(0, file->size()))
        return Read(QByteArrayView(mapped, file->size()), std::move(file));
    // A file that cannot be mapped is read whole instead.
    return FromWav(file->readAll());
}

std::optional<SoundClip> SoundClip::Read(QByteArrayView wav, std::shared_ptr<const void> bytes)
{
    const QByteArrayView header = FindChunk(wav, "fmt ");
    const QByteArrayView data = FindChunk(wav, "data");
    if (!wav.startsWith("RIFF") || header.size() < qsizetype{sizeof(WavFormat)})
        return std::nullopt;

    const auto format = qFromUnaligned<WavFormat>(header.data());
    const bool isPcm16 = format.encoding == 1 && format.bitsPerSample == 16;
    // A zero sample rate is refused because Length divides by it.
    if (!isPcm16 || format.channels < 1 || format.channels > 2 || format.sampleRate == 0)
        return std::nullopt;

    SoundClip clip;
    clip.sampleRate = format.sampleRate;
    clip.channels = format.channels;
    clip.m_bytes = std::move(bytes);
    clip.m_samples = data.data();
    // A trailing odd byte is dropped: 7 bytes hold 3 samples, which is 1 stereo frame.
    clip.m_sampleCount = static_cast<size_t>(data.size()) / sizeof(int16_t);
    if (clip.FrameCount() == 0)
        return std::nullopt;
    return clip;
}

} // namespace Skarn
