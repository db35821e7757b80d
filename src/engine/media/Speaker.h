#pragma once

#include "engine/media/VoiceStream.h"

#include <QThread>

namespace Skarn {

/// Plays a stream on the default audio device, from a thread of its own so that a long frame does not break the sound.
class Speaker final : private QThread {
public:
    /// Gives null on a machine without an audio device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker() override;

    void Play(std::shared_ptr<const Voice> voice) { m_stream.Add(std::move(voice)); }

private:
    Speaker() = default;

    void run() override;

    VoiceStream m_stream;
};

} // namespace Skarn
