#pragma once

#include "sounds/Voice.h"

#include <string>

namespace Skarn {

/// The mix of one sound, in mono or stereo.
class Track {
public:
    explicit Track(int channelCount);

    /// `pan` goes from -1 (left) to 1 (right).
    void Add(const Samples& note, float startSeconds, float gain, float pan);
    void AddReverb(float amount, float seconds);
    /// Lays whatever sounds past the end over the beginning, so that the track repeats without a seam.
    void WrapInto(float seconds);
    /// Cuts the inaudible tail and fades out.
    void TrimTail();
    /// Scales the track so that its loudest sample is `peak`, below 1.
    void Normalize(float peak);

    std::string ToWav() const;

private:
    float Peak() const;

    std::vector<Samples> m_channels;
};

} // namespace Skarn
