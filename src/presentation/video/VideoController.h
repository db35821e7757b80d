#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/media/VideoPlayer.h"
#include "engine/widgets/Controls.h"
#include "presentation/video/VideoDataList.h"

namespace Skarn {

/// The overlay with the skip button.
class InputHandler : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoInputHandler)
    QML_UNCREATABLE("Part of the video controller")
    SKARN_WIDGET(Button, skipBtn)

public:
    using Widget::Widget;

    void Show();
    void Hide();

    Event<> SkipBtnClicked;

private:
    Subscription m_click;
};

/// Plays a video over the whole game; VideoScreen.qml shows it.
class VideoController : public Component, public Singleton<VideoController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")
    Q_PROPERTY(Skarn::VideoPlayer* videoPlayer READ Player CONSTANT)
    SKARN_WIDGET(Widget, cam)
    SKARN_WIDGET(InputHandler, inputHandler)

public:
    using Callback = std::function<void()>;

    /// Seconds that a video may take to prepare.
    static constexpr float Timeout = 15;

    VideoController();
    VideoController(VideoDataList videos, std::unique_ptr<VideoPlayer> player);

    /// Ends with `onComplete`, or with `onError` when the video is missing or cannot be played. Without an `onError`
    /// such a video counts as finished. A play that is still running is abandoned without a callback.
    void PlayVideo(VideoClipType videoClipType, Callback onStart, Callback onComplete, Callback onError = {});
    void PlayVideo(std::string clip);

    void Show();
    void Hide();

private:
    void Awake() override;
    VideoPlayer* Player() const { return m_videoPlayer.get(); }
    Routine PlayRoutine(std::string clip);

    VideoDataList m_videos;
    std::unique_ptr<VideoPlayer> m_videoPlayer;
    RoutineHandle m_playRoutine;
    Callback m_onStart;
    Callback m_onComplete;
    Callback m_onError;
    Subscription m_skipped;
};

} // namespace Skarn
