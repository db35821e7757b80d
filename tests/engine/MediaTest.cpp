/*
 * Tests sound mixing, WAV reading, the timing of played sounds and the failure of videos without
 * any sound device. Mixing is checked by pulling frames straight out of the stream, and timing by
 * stepping the engine's clock. Sample files are made in memory or put into scratch assets.
 */
#include "engine/Assets.h"
#include "engine/media/SoundMixer.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/VoiceStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SampleMedia.h"

#include <QFile>

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::ElementsAre;

class Media : public EngineTest {
protected:
    // At the default rate the clip matches the stream and its samples come out unchanged.
    // `value()` throws if the WAV is refused.
    static std::shared_ptr<Voice> VoiceOf(const std::vector<int16_t>& samples, uint32_t rate = VoiceStream::SampleRate)
    {
        auto voice = std::make_shared<Voice>();
        voice->clips = {std::make_shared<SoundClip>(SoundClip::FromWav(MakeWav(samples, rate)).value())};
        return voice;
    }

    std::vector<int16_t> ReadLeftChannel(int frames)
    {
        std::vector<int16_t> left;
        // Reads one stereo frame at a time, so each call goes on where the last one stopped.
        for (std::array<int16_t, 2> frame{}; frames > 0; --frames) {
            stream.read(reinterpret_cast<char*>(frame.data()), sizeof frame);
            left.push_back(frame[0]);
        }
        return left;
    }

    ScratchAssets assets;
    VoiceStream stream;
};

TEST_F(Media, VoicesAreResampledSummedAndClipped)
{
    const auto slow = VoiceOf({0, 400}, VoiceStream::SampleRate / 2);
    slow->gain = 0.5f;
    stream.Add(slow);
    stream.Add(VoiceOf({1, 1, INT16_MAX}));

    // At half the rate, 0 and 400 become 0, 200, 400, 400, as the last sample has no successor to
    // blend with. Halved by the gain they are 0, 100, 200, 200. Adding 1, 1 and the maximum gives
    // 1, 101, a clipped maximum and 200, then silence.
    EXPECT_THAT(ReadLeftChannel(5), ElementsAre(1, 101, INT16_MAX, 200, 0));
}

TEST_F(Media, LoopResumesWhereItWasPaused)
{
    const auto music = VoiceOf({1, 2, 3});
    music->loops = true;
    stream.Add(music);
    EXPECT_THAT(ReadLeftChannel(4), ElementsAre(1, 2, 3, 1));
    music->paused = true;
    // A paused voice gives silence and keeps its place: 1 was the last sample heard, so 2 follows.
    EXPECT_THAT(ReadLeftChannel(1), ElementsAre(0));
    music->paused = false;
    EXPECT_THAT(ReadLeftChannel(1), ElementsAre(2));
    music->stopped = true;
    EXPECT_THAT(ReadLeftChannel(1), ElementsAre(0));
}

TEST_F(Media, WavCutBeforeItsFirstSampleIsRefused)
{
    const QByteArray wav = MakeWav({7}, 8000);
    // Every shorter length is tried, which covers cuts within the header and within the only
    // sample.
    for (qsizetype size = 0; size < wav.size(); ++size)
        EXPECT_FALSE(SoundClip::FromWav(wav.left(size))) << size;
}

/// Resident memory, as /proc counts it.
double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line gives a number in kB after its six-letter label, so 2048 becomes 2. Without
        // such a line the result is 0.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

TEST_F(Media, LongWavFileIsReadOnlyWhereItPlays)
{
    constexpr int frames = 8 << 20;
    std::vector<int16_t> ramp(frames);
    std::ranges::generate(ramp, [n = 0]() mutable { return static_cast<int16_t>(n++ % 4000); });
    const QByteArray wav = MakeWav(ramp, VoiceStream::SampleRate);
    assets.Add("sounds/long.wav", wav);
    // In a plain WAV file the first 36 bytes end just before the data chunk. Zeros follow here, so
    // there is no chunk of samples to find.
    assets.Add("sounds/cut.wav", wav.left(36) + QByteArray(2 << 20, 0));
    const QString path = QString::fromStdString(Assets::Find("sounds/long.wav").value().string());

    // Taken while `ramp` and `wav` are already in memory, so the difference shows what the clip
    // adds. It may reach about a quarter of the file's size.
    const double before = ResidentMegabytes();
    const auto clip = SoundClip::FromWavFile(path).value();
    EXPECT_LT(ResidentMegabytes() - before, wav.size() / 4e6) << "of " << wav.size() / 1e6 << " MB";
    ASSERT_EQ(clip.FrameCount(), frames);
    EXPECT_EQ(clip.Sample(3999, 0), 3999);
    // The ramp repeats every 4000 frames, so the last frame, number 8388607, holds 607.
    EXPECT_EQ(clip.Sample(frames - 1, 0), (frames - 1) % 4000);
    EXPECT_FALSE(SoundClip::FromWavFile(QString::fromStdString(Assets::Find("sounds/cut.wav").value().string())));
    EXPECT_FALSE(SoundClip::FromWavFile(path + ".absent"));
}

TEST_F(Media, GroupPlaysForItsLengthOnTheFrameClock)
{
    assets.Add("sounds/gong.wav", MakeSilence(1));
    auto& mixer = Spawn<SoundMixer>();
    mixer.Play("gong");
    // Started with a last argument of 2, this copy is over by 0.95 seconds, while the plain one
    // lasts until after that and is gone by 1.05.
    mixer.Play("gong", 1, 2);
    mixer.Play("absent");

    EXPECT_FALSE(mixer.IsPlaying("absent"));
    StepSeconds(0.45f);
    EXPECT_EQ(mixer.PlayingCount("gong"), 2);
    StepSeconds(0.5f);
    EXPECT_EQ(mixer.PlayingCount("gong"), 1);
    StepSeconds(0.1f);
    EXPECT_FALSE(mixer.IsPlaying("gong"));
}

TEST_F(Media, MissingOrBrokenVideoFails)
{
    assets.Add("video/broken.webm", "This is no video.");
    const auto player = VideoPlayer::Create();
    for (const char* clip : {"video/absent.webm", "video/broken.webm"}) {
        player->Prepare(clip);
        EXPECT_TRUE(StepUntil([&] { return player->HasFailed(); })) << clip;
        // Play after a failure must leave the player idle.
        player->Play();
        EXPECT_FALSE(player->IsPlaying());
    }
}

} // namespace
} // namespace Skarn
