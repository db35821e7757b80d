/*
 * Mixes rendered notes into one sample buffer per channel, processes the mix in place and encodes
 * it as 16-bit PCM. Add lengthens all channels alike, and the later steps keep them equally long,
 * which ToWav needs to interleave them. ToWav also expects samples within -1 to 1, which Normalize
 * brings about, so that call belongs after any step that changes the level.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Skarn {

namespace {

/// Delays in samples. They are primes, so that their echoes never line up.
constexpr size_t EchoDelays[] = {1201, 1361, 1523, 1693, 1871, 2053};
constexpr size_t DiffusionDelays[] = {601, 397, 211};
/// Lengthens the right channel's delays, which makes the room sound wide.
constexpr size_t StereoOffset = 31;

size_t SampleCount(float seconds)
{
    return size_t(std::lround(double(seconds) * SampleRate));
}

// A feedback echo whose loop runs through a low-pass, so treble dies sooner than bass. The slot at
// `i % delay` holds what was written `delay` samples ago.
void AddEchoes(Samples& wet, const Samples& dry, size_t delay, float seconds)
{
    constexpr float SixtyDecibelsDown = 0.001f;
    constexpr float TrebleKept = 0.55f;
    // The sound passes the loop once per `delay` samples and must fall to 0.001 within `seconds`.
    // For a delay of 1201 and one second that is about 36.7 passes at a factor of 0.83.
    const float feedback = std::pow(SixtyDecibelsDown, float(delay) / (seconds * SampleRate));
    Samples line(delay);
    float muffled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        muffled += TrebleKept * (slot - muffled);
        wet[i] += muffled / std::size(EchoDelays);
        slot = dry[i] + feedback * muffled;
    }
}

// An all-pass filter: it smears sound over time but leaves the balance of frequencies as it was. A
// single sample of 1 comes out as -0.6, then 0.64 one delay later, then 0.384.
void Diffuse(Samples& samples, size_t delay)
{
    constexpr float Feedback = 0.6f;
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + Feedback * slot;
        samples[i] = slot - Feedback * fed;
        slot = fed;
    }
}

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    // The argument's type sets the number of bytes, so callers must pass exactly the width that
    // the field has.
    for (size_t i = 0; i < sizeof value; ++i)
        bytes += char(value >> (8 * i));
}

} // namespace

Track::Track(int channelCount)
    : m_channels(channelCount)
{
}

void Track::Add(const Samples& note, float startSeconds, float gain, float pan)
{
    const size_t start = SampleCount(startSeconds);
    float side = -1;
    for (Samples& channel : m_channels) {
        // Equal-power panning: the squares of both shares add up to the gain squared. The centre
        // gives each side 0.707 of the gain, and a pan of -1 gives the left all of it. A pan
        // beyond -1 to 1 would take the root of a negative number.
        const float share = m_channels.size() == 1 ? gain : gain * std::sqrt((1 + side * pan) / 2);
        channel.resize(std::max(channel.size(), start + note.size()));
        for (size_t i = 0; i < note.size(); ++i)
            channel[start + i] += share * note[i];
        side = -side;
    }
}

void Track::AddReverb(float amount, float seconds)
{
    size_t offset = 0;
    for (Samples& channel : m_channels) {
        // The added silence gives the echoes room to die away.
        channel.resize(channel.size() + SampleCount(seconds));
        // The echoes gather in a separate buffer, since each of them must read the dry sound. The
        // diffusers then run one after another on their sum.
        Samples wet(channel.size());
        for (const size_t delay : EchoDelays)
            AddEchoes(wet, channel, delay + offset, seconds);
        for (const size_t delay : DiffusionDelays)
            Diffuse(wet, delay + offset);
        for (size_t i = 0; i < channel.size(); ++i)
            channel[i] += amount * wet[i];
        offset += StereoOffset;
    }
}

void Track::WrapInto(float seconds)
{
    const size_t length = SampleCount(seconds);
    for (Samples& channel : m_channels) {
        // With a length of 4, samples 4 and 8 both land on sample 0. A track shorter than the loop
        // is padded with silence by the resize.
        for (size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void Track::TrimTail()
{
    constexpr float InaudibleShare = 0.004f;
    constexpr float FadeSeconds = 0.01f;
    // The floor lies 48 dB below the peak. The comparison is strict, so a silent track is cut to
    // nothing, which Normalize then rejects.
    const auto isAudible = [floor = Peak() * InaudibleShare](float sample) { return std::abs(sample) > floor; };
    const Samples& first = m_channels.front();
    const size_t length = first.rend() - std::find_if(first.rbegin(), first.rend(), isAudible);
    const size_t fade = std::min(length, SampleCount(FadeSeconds));
    for (Samples& channel : m_channels) {
        channel.resize(length);
        // Runs backwards from the last sample, which becomes exactly 0, so the cut makes no click.
        for (size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= float(i) / float(fade);
    }
}

void Track::Normalize(float peak)
{
    const float loudest = Peak();
    if (loudest <= 0 || peak >= 1)
        throw std::runtime_error("the sound is silent or would clip");
    for (Samples& channel : m_channels) {
        for (float& sample : channel)
            sample *= peak / loudest;
    }
}

std::string Track::ToWav() const
{
    constexpr uint32_t FormatSize = 16;
    constexpr uint32_t HeaderSizeAfterRiff = 36;
    constexpr uint16_t Pcm = 1;
    constexpr uint16_t BitsPerSample = 16;
    const size_t frameCount = m_channels.front().size();
    // A frame is one sample of each channel: 2 bytes in mono, 4 in stereo.
    const auto frameSize = uint16_t(m_channels.size() * sizeof(int16_t));
    const auto dataSize = uint32_t(frameCount * frameSize);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderSizeAfterRiff + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize);
    AppendLittleEndian(bytes, Pcm);
    AppendLittleEndian(bytes, uint16_t(m_channels.size()));
    AppendLittleEndian(bytes, uint32_t(SampleRate));
    AppendLittleEndian(bytes, uint32_t(SampleRate * frameSize));
    AppendLittleEndian(bytes, frameSize);
    AppendLittleEndian(bytes, BitsPerSample);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (size_t frame = 0; frame < frameCount; ++frame) {
        for (const Samples& channel : m_channels)
            AppendLittleEndian(bytes, int16_t(std::lround(channel[frame] * INT16_MAX)));
    }
    return bytes;
}

float Track::Peak() const
{
    float peak = 0;
    for (const Samples& channel : m_channels) {
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Skarn
