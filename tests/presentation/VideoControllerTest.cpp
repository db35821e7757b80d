/*
 * Checks which callbacks a video playback reports, and when, by collecting their words in one
 * string. Most tests choose the player: a stand-alone one with a set preparation time makes delays
 * and timeouts predictable, while the real one meets a file that does not exist. Time advances
 * only when a test steps it.
 */
#include "presentation/video/VideoController.h"

#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

/// Takes a given time to prepare, and then plays until it is stopped.
class SlowPlayer final : public VideoPlayer {
public:
    explicit SlowPlayer(float seconds)
        : m_seconds(seconds)
    {
    }

    // Readiness is derived from the engine clock on each query, so stepping simulated time is
    // enough to finish the preparation.
    void Prepare(const std::string&) override { m_readyTime = Time::Now() + m_seconds; }
    bool IsPrepared() const override { return Time::Now() >= m_readyTime; }
    bool HasFailed() const override { return false; }
    void Play() override { m_isPlaying = true; }
    bool IsPlaying() const override { return m_isPlaying; }
    void Stop() override { m_isPlaying = false; }
    void showIn(QObject*) override { }

private:
    float m_seconds;
    double m_readyTime = 0;
    bool m_isPlaying = false;
};

class Video : public EngineTest {
protected:
    VideoController& WithPlayer(std::unique_ptr<VideoPlayer> player)
    {
        return Spawn<VideoController>(VideoDataList{{{VideoClipType::Start, "absent.webm"}}}, std::move(player));
    }

    std::function<void()> Note(const char* word)
    {
        // Words are appended, so a wrong order or a repeated report shows in the text.
        return [this, word] { heard += word; };
    }

    std::string heard;
};

TEST_F(Video, OnlyTheLatestPlayReportsAndSkippingEndsIt)
{
    auto& video = WithPlayer(std::make_unique<SlowPlayer>(2));
    video.PlayVideo(VideoClipType::Start, Note("old"), Note("old"), Note("old"));
    // The second call replaces the first before it is ready, so none of the "old" callbacks may
    // run.
    video.PlayVideo(VideoClipType::Start, Note("start "), Note("complete"), Note("error"));
    StepSeconds(1.9f);
    EXPECT_FALSE(video.cam.Active());
    StepSeconds(0.2f);
    EXPECT_EQ(heard, "start ");
    EXPECT_TRUE(video.cam.Active());

    video.inputHandler.skipBtn.click();
    StepFrames();
    EXPECT_EQ(heard, "start complete");
    EXPECT_FALSE(video.cam.Active());
}

TEST_F(Video, PreparationTimesOut)
{
    WithPlayer(std::make_unique<SlowPlayer>(20))
        .PlayVideo(VideoClipType::Start, Note("start"), Note("complete"), Note("error"));
    StepSeconds(14.9f);
    EXPECT_EQ(heard, "");
    // The total is now 24.9 s. The player became ready at 20 s, yet no start was reported, so the
    // timeout must have struck before that.
    StepSeconds(10);
    EXPECT_EQ(heard, "error");
}

TEST_F(Video, MissingVideoCountsAsFinished)
{
    auto& video = WithPlayer(VideoPlayer::Create());
    video.PlayVideo(VideoClipType::Start, Note("start"), Note("no file, "));
    video.PlayVideo(VideoClipType::Undefined, Note("start"), Note("no row"));
    // No time has been stepped, so both calls reported completion before returning, and neither
    // reported a start.
    EXPECT_EQ(heard, "no file, no row");
}

TEST_F(Video, StartVideoPlaysToItsEnd)
{
    Spawn<VideoController>().PlayVideo(VideoClipType::Start, Note("start "), Note("complete"), Note("error"));
    EXPECT_TRUE(StepUntil([this] { return heard == "start complete"; }, 30)) << heard;
}

} // namespace
} // namespace Skarn
