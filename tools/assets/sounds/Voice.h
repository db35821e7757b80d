#pragma once

#include <random>
#include <vector>

namespace Skarn {

constexpr int SampleRate = 44100;
using Samples = std::vector<float>;

/// How a note sounds: a source, a filter that may sweep, and an envelope. Times are seconds.
struct Voice {
    enum class EWave { Partials, Saw, Noise };

    /// A sine at a multiple of the note's frequency. A `damping` of 2 dies away twice as fast as the note.
    struct Partial {
        float ratio;
        float gain;
        float damping;
    };

    EWave wave = EWave::Partials;
    std::vector<Partial> partials{{1, 1, 1}};
    /// The factor by which the pitch has moved at the note's end.
    float glide = 1;
    float vibrato = 0;
    /// The rate of a tremolo, which at some tens of hertz is heard as a growl.
    float flutter = 0;

    /// The filter's frequency at the start and, if it sweeps, at the end; 0 leaves the filter out.
    float cutoff = 0;
    float cutoffEnd = 0;
    float resonance = 0.7f;
    bool bandPass = false;

    float attack = 0.003f;
    float hold = 0;
    float decay = 0.3f;

    Samples Play(float hertz, std::mt19937& random) const;
};

/// A number from -1 to 1 that, unlike a standard distribution's, is the same with every library.
float RandomSigned(std::mt19937& random);

} // namespace Skarn
