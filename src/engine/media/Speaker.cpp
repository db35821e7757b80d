/*
 * Feeds the voice stream to the audio sink on a separate thread. Open moves the stream to that
 * thread before starting it.
 */
#include "engine/media/Speaker.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace Skarn {

std::unique_ptr<Speaker> Speaker::Open()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    std::unique_ptr<Speaker> speaker(new Speaker);
    speaker->m_stream.moveToThread(speaker.get());
    speaker->start();
    return speaker;
}

Speaker::~Speaker()
{
    // Ends exec in run and waits, so the sink is gone before the stream it reads from.
    quit();
    wait();
}

void Speaker::run()
{
    constexpr qint64 latencyMicroseconds = 60'000;

    QAudioFormat format;
    format.setSampleRate(VoiceStream::SampleRate);
    format.setChannelCount(VoiceStream::Channels);
    format.setSampleFormat(QAudioFormat::Int16);

    // Local to run, so it is created and destroyed on this thread.
    QAudioSink sink(format);
    sink.setBufferSize(format.bytesForDuration(latencyMicroseconds));
    sink.start(&m_stream);
    exec();
}

} // namespace Skarn
