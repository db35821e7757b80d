#pragma once

#include "engine/media/SoundClip.h"

#include <QIODevice>

#include <atomic>
#include <memory>
#include <mutex>

namespace Skarn {

/// A sounding clip, or several in a row. The game steers it, and the audio thread reads it.
struct Voice {
    std::vector<std::shared_ptr<const SoundClip>> clips;
    bool loops = false;
    float pitch = 1;
    std::atomic<float> gain = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

/// An endless stream of 16-bit stereo samples: the sum of its voices.
class VoiceStream final : public QIODevice {
public:
    static constexpr int SampleRate = 44100;
    static constexpr size_t Channels = 2;

    VoiceStream();

    /// May be called from any thread.
    void Add(std::shared_ptr<const Voice> voice);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return SampleRate; }

private:
    struct Cursor {
        std::shared_ptr<const Voice> voice;
        size_t clip = 0;
        double frame = 0;
    };

    /// Returns whether the voice has ended.
    static bool Mix(Cursor& cursor, std::vector<float>& sum);

    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    std::mutex m_mutex;
    std::vector<Cursor> m_cursors;
};

} // namespace Skarn
