/*
 * Renders one note as samples: a source is generated, optionally filtered, then shaped by the
 * envelope. Pitch, filter frequency and loudness all move by a constant factor per sample, which
 * StepFactor derives from the change wanted over a time. The random generator comes from the
 * caller, so its state carries on from note to note.
 */
#include "sounds/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Skarn {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / SampleRate;
/// A decay ends 50 dB down.
constexpr float DecayEnd = 0.003f;
constexpr float VibratoHertz = 5.2f;

/// The factor for each sample that adds up to `total` over `seconds`.
double StepFactor(float total, float seconds)
{
    // A fall to 0.003 over 0.3 seconds takes 13230 samples at about 0.99956 each. Being so near 1
    // and multiplied so often, the factor is kept as a double.
    return std::pow(double(total), double(SampleTime / seconds));
}

float Sine(float cycles)
{
    return std::sin(2 * Pi * cycles);
}

/// Adds one oscillator to `samples`. `shape` gets the phase (0 to 1) and the phase step of each sample.
template <typename Shape>
void AddOscillator(Samples& samples, const Voice& voice, float hertz, float phase, Shape shape)
{
    const double glide = StepFactor(voice.glide, float(samples.size()) * SampleTime);
    double step = hertz * SampleTime;
    for (size_t i = 0; i < samples.size(); ++i, step *= glide) {
        samples[i] += shape(phase, float(step));
        const float bend = voice.vibrato > 0 ? voice.vibrato * Sine(VibratoHertz * float(i) * SampleTime) : 0;
        // Adding up the phase, instead of computing it from the time, keeps the wave unbroken
        // while the pitch moves.
        phase += float(step) * (1 + bend);
        phase -= float(int(phase));
    }
}

void AddPartials(Samples& samples, const Voice& voice, float hertz)
{
    for (const Voice::Partial& partial : voice.partials) {
        // A partial that reaches half the sample rate, 22050 Hz, would alias. An upward glide
        // counts with its highest pitch: 3000 Hz at ratio 4 and glide 2 gives 24000, so it is left
        // out.
        if (hertz * partial.ratio * std::max(voice.glide, 1.0f) >= SampleRate / 2.0f)
            continue;
        // ShapeLoudness applies the common decay later, so this is just the extra part. A damping
        // of 1 adds nothing, while 2 adds another factor of 0.003 over the decay time. It acts
        // from the first sample, even during attack and hold.
        const double damping = StepFactor(std::pow(DecayEnd, partial.damping - 1), voice.decay);
        double gain = partial.gain;
        AddOscillator(samples, voice, hertz * partial.ratio, 0,
            [&](float phase, float) { return Sine(phase) * float(gain *= damping); });
    }
}

/// A sawtooth whose jump is rounded off, since a sharp one would alias.
float Saw(float phase, float step)
{
    // Each correction is above 0 only within one step of the jump. With a step of 0.01, phase
    // 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

/// A two-pole state-variable filter, which stays stable while it sweeps.
void Filter(Samples& samples, const Voice& voice)
{
    const float end = voice.cutoffEnd > 0 ? voice.cutoffEnd : voice.cutoff;
    // The tangent makes the digital filter turn at the wanted frequency. It grows without bound
    // towards half the sample rate, so cutoffs must stay below that.
    const auto warped = [](float hertz) { return std::tan(Pi * hertz * SampleTime); };
    const double sweep = StepFactor(warped(end) / warped(voice.cutoff), float(samples.size()) * SampleTime);
    double tuning = warped(voice.cutoff);
    float bandState = 0;
    float lowState = 0;
    for (float& sample : samples) {
        const auto gain = float(tuning *= sweep);
        const float band = (bandState + gain * (sample - lowState)) / (1 + gain * (gain + 1 / voice.resonance));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        sample = voice.bandPass ? band : low;
    }
}

void ShapeLoudness(Samples& samples, const Voice& voice)
{
    const double decay = StepFactor(DecayEnd, voice.decay);
    double level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) * SampleTime;
        if (time > voice.attack + voice.hold)
            level *= decay;
        const float rise = std::min(time / voice.attack, 1.0f);
        const float tremolo = voice.flutter > 0 ? 0.6f + 0.4f * Sine(voice.flutter * time) : 1;
        // Taking DecayEnd off lets the note end at about 0 instead of stopping with a click. The
        // tremolo swings between 0.2 and 1.
        samples[i] *= rise * rise * (float(level) - DecayEnd) * tremolo;
    }
}

} // namespace

float RandomSigned(std::mt19937& random)
{
    return 2 * float(random()) / float(random.max()) - 1;
}

Samples Voice::Play(float hertz, std::mt19937& random) const
{
    Samples samples(size_t((attack + hold + decay) * SampleRate));
    switch (wave) {
    case EWave::Partials:
        AddPartials(samples, *this, hertz);
        break;
    case EWave::Saw:
        // Slightly out of tune with each other, they sound like a section of players.
        for (const float detune : {0.996f, 1.0f, 1.0045f}) {
            // Random starting phases keep the three from starting in step. They must not be
            // negative, as the wrapping in AddOscillator expects.
            AddOscillator(samples, *this, hertz * detune, std::abs(RandomSigned(random)),
                [](float phase, float step) { return Saw(phase, step) / 2; });
        }
        break;
    case EWave::Noise:
        std::generate(samples.begin(), samples.end(), [&] { return RandomSigned(random); });
        break;
    }
    // The envelope comes after the filter, so that the filter's ringing fades out with the note.
    if (cutoff > 0)
        Filter(samples, *this);
    ShapeLoudness(samples, *this);
    return samples;
}

} // namespace Skarn
