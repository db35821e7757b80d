#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Skarn {

/// Plays one video at a time.
class VideoPlayer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoSource)
    QML_UNCREATABLE("Made by the game")

public:
    /// The player that decodes with Qt Multimedia. It needs no audio device.
    static std::unique_ptr<VideoPlayer> Create();

    /// Ends the running video and starts loading the asset with this key.
    virtual void Prepare(const std::string& clip) = 0;
    virtual bool IsPrepared() const = 0;
    /// The clip is missing or cannot be decoded.
    virtual bool HasFailed() const = 0;

    virtual void Play() = 0;
    /// Also ends when the clip's length has passed on the frame clock, so a stalled decoder holds nothing up.
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;

    /// Sends the pictures to a QML VideoOutput.
    Q_INVOKABLE virtual void showIn(QObject* videoOutput) = 0;
};

} // namespace Skarn
