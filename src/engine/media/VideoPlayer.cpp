/*
 * Plays a clip through QMediaPlayer, with a new player for each Prepare. Prepare loads, Play sets
 * a deadline on the frame clock and starts, and Stop drops the player. The state queries read the
 * player directly, and having no player counts as failed.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Time.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace Skarn {

namespace {

class MediaVideoPlayer final : public VideoPlayer {
public:
    void Prepare(const std::string& clip) override
    {
        Stop();
        const auto file = Assets::Find(clip);
        // A missing asset leaves no player, so HasFailed is true and Play does nothing.
        if (!file)
            return;

        m_player = std::make_unique<QMediaPlayer>();
        // The player is the parent of the audio output and deletes it.
        if (!QMediaDevices::defaultAudioOutput().isNull())
            m_player->setAudioOutput(new QAudioOutput(m_player.get()));
        m_player->setVideoOutput(m_output);
        // Held until the clip is loaded or has failed, or until Stop.
        m_loading.emplace();
        const auto noteProgress = [this] {
            if (IsPrepared() || HasFailed())
                m_loading.reset();
        };
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, noteProgress);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this, noteProgress);
        m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
        // Covers a player that has already reached its result by now.
        noteProgress();
    }

    // HasFailed goes first: it guards against a null player and rules out InvalidMedia, which lies
    // above LoadedMedia in Qt's order. The later states, such as buffering and end of media, count
    // as prepared.
    bool IsPrepared() const override { return !HasFailed() && m_player->mediaStatus() >= QMediaPlayer::LoadedMedia; }

    bool HasFailed() const override
    {
        return !m_player || m_player->error() != QMediaPlayer::NoError
            || m_player->mediaStatus() == QMediaPlayer::InvalidMedia;
    }

    void Play() override
    {
        constexpr double startUpAllowance = 0.5;
        // The back end reports no length for WebM; such a clip plays to its end, but no longer than this.
        constexpr std::chrono::milliseconds longestUnknownLength = std::chrono::seconds(10);
        if (!IsPrepared())
            return;
        const std::chrono::milliseconds reported(m_player->duration());
        const std::chrono::duration<double> length = reported.count() > 0 ? reported : longestUnknownLength;
        // The allowance covers a slow start: a clip of 4 seconds played at 10 ends at 14.5 at the
        // latest.
        m_endTime = Time::Now() + length.count() + startUpAllowance;
        m_player->play();
    }

    bool IsPlaying() const override
    {
        return !HasFailed() && Time::Now() < m_endTime && m_player->mediaStatus() != QMediaPlayer::EndOfMedia;
    }

    void Stop() override
    {
        m_player.reset();
        m_loading.reset();
        // With the deadline at zero, a newly prepared clip does not count as playing before Play.
        m_endTime = 0;
    }

    void showIn(QObject* videoOutput) override
    {
        // Remembered so that it also serves players made by later Prepare calls.
        m_output = videoOutput;
        if (m_player)
            m_player->setVideoOutput(videoOutput);
    }

private:
    // Turns null by itself when the QML item is destroyed.
    QPointer<QObject> m_output;
    std::optional<Engine::Busy> m_loading;
    double m_endTime = 0;
    // Declared last and so destroyed first, while m_loading, which its signal handlers use, still
    // exists.
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::Create()
{
    return std::make_unique<MediaVideoPlayer>();
}

} // namespace Skarn
