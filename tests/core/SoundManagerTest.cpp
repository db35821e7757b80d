/*
 * Tests which sound a fighter's action selects, how stopping, pausing and muting act on music and
 * effects, and when repeated bursts start. The fixture spawns one manager with small tables and
 * puts silent WAV files behind its names. Playback is then observed through the manager and its
 * mixer while the test steps the time.
 */
#include "core/sound/SoundManager.h"

#include "core/save/GameData.h"
#include "core/sound/SoundEffectPlayer.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/SampleMedia.h"

namespace Skarn {
namespace {

using enum ECharacterActionSfxType;

class Sound : public PlatformTest {
protected:
    ScratchAssets assets;
    // The last row repeats the form of the first, an elf that is not legendary, to show that it is
    // never reached.
    SoundManager& sound = Spawn<SoundManager>(SoundSettings{.playlist = {"long"},
        .sfxList = {{ESfxType::BlessPanelTimerTick, "tick"}},
        .sfxCharactersList = {{"elf", false, {{Attack1, "plain"}}}, {"elf", true, {{Attack1, "legendary"}}},
            {"elf", false, {{Death, "shadowed"}}}},
        .sfxBoostersList = {}});

    void SetUp() override
    {
        assets.Add("sounds/tick.wav", MakeSilence(0.5f));
        assets.Add("sounds/long.wav", MakeSilence(30));
    }
};

TEST_F(Sound, OnlyTheFirstRowOfAFormCounts)
{
    EXPECT_EQ(sound.Settings().GetCharActionSfxName("elf", Attack1, true), "legendary");
    EXPECT_EQ(sound.Settings().GetCharActionSfxName("elf", Attack1, false), "plain");
    // Rows of one form are not merged: the first has no Death sound, so the answer is empty and
    // not "shadowed".
    EXPECT_EQ(sound.Settings().GetCharActionSfxName("elf", Death, false), "");
    EXPECT_EQ(sound.Settings().GetCharActionSfxName("orc", Attack1, false), "");
}

TEST_F(Sound, StoppingAllSoundsLeavesTheMusic)
{
    sound.PlaySfx(ESfxType::BlessPanelTimerTick);
    StepFrames();
    EXPECT_TRUE(sound.IsSFXPlaying(ESfxType::BlessPanelTimerTick));

    sound.StopAllSounds();
    EXPECT_FALSE(sound.IsSFXPlaying(ESfxType::BlessPanelTimerTick));
    EXPECT_TRUE(sound.Mixer().IsMusicPlaying());
    sound.MusicPause(true);
    EXPECT_FALSE(sound.Mixer().IsMusicPlaying());
}

TEST_F(Sound, SilenceLastsUntilTheSavedVolumesReturn)
{
    // The saved 0.25 and the live 0.9 differ on purpose, to show that the return reads the saved
    // volume and not the one before the silence.
    GameData::Create().SetMusicVolume(0.25f);
    sound.SetMusicVolume(0.9f);
    sound.DisableTemporaryAllSounds();
    StepFrames();
    EXPECT_EQ(sound.Mixer().MusicVolume(), 0);
    EXPECT_EQ(sound.Mixer().EffectsVolume(), 0);

    sound.ReturnSoundsToActualData();
    EXPECT_EQ(sound.Mixer().MusicVolume(), 0.25f);
}

TEST_F(Sound, EffectPlayerRepeatsItsOverlappingBursts)
{
    auto& player = Spawn<MicroSoundEffectPlayer>("long");
    player.startDelay = 1;
    player.count = 2;
    player.interval = 0.5f;
    player.microSoundInterval = 0.4f;

    // At 1, 1.4 and 1.8 s, and at 1.5, 1.9 and 2.3 s.
    for (const auto& [seconds, played] : {std::pair(0.95f, 0), {0.15f, 1}, {0.5f, 3}, {0.4f, 5}, {5.0f, 6}}) {
        // The steps add up to 0.95, 1.1, 1.6, 2.0 and 7.0 s. The sample lasts 30 s, so nothing
        // ends meanwhile and the playing count equals the number of starts.
        StepSeconds(seconds);
        EXPECT_EQ(sound.Mixer().PlayingCount("long"), played);
    }
}

} // namespace
} // namespace Skarn
