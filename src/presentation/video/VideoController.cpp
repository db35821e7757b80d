/*
 * Plays one video at a time and reports its start and its end through callbacks. A routine
 * prepares the player, shows the overlay once the clip is ready, waits for playback to stop and
 * hides the overlay again. A new play first stops the old routine. The skip button merely stops
 * the player, so a skipped video ends by the same path as one watched to the end.
 */
#include "presentation/video/VideoController.h"

#include "core/helpers/ActionHelpers.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/storage/Files.h"

namespace Skarn {

void InputHandler::Show()
{
    SetActive(true);
    // Assigning the subscription replaces the former one, so showing twice does not raise two
    // events per click.
    m_click = skipBtn.OnClick.Subscribe([this] { SkipBtnClicked.Raise(); });
}

void InputHandler::Hide()
{
    SetActive(false);
    m_click.Reset();
}

VideoController::VideoController()
    : VideoController(
        FromJsonText<VideoDataList>(Files::Read(Assets::ContentFolder() / "tables/videos.json").value_or("{}")),
        VideoPlayer::Create())
{
}

VideoController::VideoController(VideoDataList videos, std::unique_ptr<VideoPlayer> player)
    : m_videos(std::move(videos))
    , m_videoPlayer(std::move(player))
{
}

void VideoController::Awake()
{
    // Hidden before the instance check, so a duplicate does not show its overlay either.
    Hide();
    if (!RegisterInstance())
        Destroy();
}

void VideoController::PlayVideo(VideoClipType videoClipType, Callback onStart, Callback onComplete, Callback onError)
{
    m_onStart = std::move(onStart);
    m_onComplete = std::move(onComplete);
    m_onError = std::move(onError);
    const auto video = std::ranges::find(m_videos.list, videoClipType, &VideoData::videoClipType);
    // A kind that is not in the table goes on as an empty clip, so its failure is reported by the
    // routine like any other.
    PlayVideo(video == m_videos.list.end() ? std::string() : video->videoClip);
}

void VideoController::PlayVideo(std::string clip)
{
    m_playRoutine.Stop();
    // The stopped routine never reaches its own `Hide`.
    Hide();
    // A callback may start another play before this one's first wait; the handle of that one must stay.
    if (const RoutineHandle routine = StartRoutine(PlayRoutine(std::move(clip))); routine.IsRunning())
        m_playRoutine = routine;
}

void VideoController::Show()
{
    cam.SetActive(true);
    inputHandler.Show();
    m_skipped = inputHandler.SkipBtnClicked.Subscribe([this] {
        Log::Info("On Skip Btn Clicked...");
        m_videoPlayer->Stop();
    });
}

void VideoController::Hide()
{
    cam.SetActive(false);
    inputHandler.Hide();
    m_skipped.Reset();
}

Routine VideoController::PlayRoutine(std::string clip)
{
    m_videoPlayer->Prepare(clip);
    Log::Info("On Video Player Start Prepare");
    for (float timer = Timeout; !m_videoPlayer->IsPrepared();) {
        timer -= Time::DeltaTime();
        // Preparation is given up after 15 seconds or as soon as the player fails. The overlay is
        // not up yet, so there is nothing to hide.
        if (timer < 0 || m_videoPlayer->HasFailed()) {
            Log::Warning("The video \"" + clip + "\" cannot be played");
            m_videoPlayer->Stop();
            ActionHelpers::SafeInvoke(m_onError ? m_onError : m_onComplete);
            co_return;
        }
        co_await NextFrame();
    }

    Log::Info("On Video Player End Prepare");
    m_videoPlayer->Play();
    Log::Info("On Video Player Start Play");
    Show();
    ActionHelpers::SafeInvoke(m_onStart);

    co_await WaitWhile([this] { return m_videoPlayer->IsPlaying(); });
    Log::Info("On Video Player End Play");
    m_videoPlayer->Stop();
    Hide();
    // Comes last, after the cleanup: the callback may start another video, whose overlay a later
    // `Hide` would remove.
    ActionHelpers::SafeInvoke(m_onComplete);
}

} // namespace Skarn
