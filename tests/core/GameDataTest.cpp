/*
 * Checks how the player's data is saved as one JSON text under the "gamedata" preference and how
 * it is read back. GameData::Create loads whatever the preferences hold, so the tests write a text
 * or change values and then create the object again. The last tests cover the bool preferences and
 * the language chosen at the start.
 */
#include "core/save/GameData.h"

#include "core/GameManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/PreferencesWrapper.h"
#include "engine/Assets.h"
#include "platform/storage/Preferences.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

using SaveData = PlatformTest;

TEST_F(SaveData, IsStoredInItsFixedFormAndSurvivesARestart)
{
    GameData& data = GameData::Create();
    data.SetSfxVolume(0.2f);
    data.SetCardIsScanned("chev_01");
    // Scanning the same card twice must store it once.
    data.SetCardIsScanned("chev_01");
    data.TutorialShowed(ETutorialScreenType::Scan);
    // Changed through the returned reference instead of a setter, and still expected after the
    // restart.
    data.NewGearIds().push_back("ring");
    // Stored in the .NET binary form: 621355968000000000 ticks of 100 ns from year 1 to 1970, plus
    // 2^62 to mark UTC, which gives 5233041986427387904.
    data.SetLastRefreshDateTime(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    data.SetLanguage(ELanguage::Rus);

    Restart();
    GameData::Create().Save();
    // Compared as a whole text, so the order of the keys and the defaults of untouched values are
    // part of the format.
    EXPECT_EQ(platform->Prefs().GetString("gamedata"),
        R"({"isSfxOn":true,"isMusicOn":true,"sfxVolume":0.2,"musicVolume":0.5,"previewTutorialShowTargets":[],)"
        R"("isDuelTutorialShowed":false,"isDuelMenuTutorialShowed":false,"isSingleTutorialShowed":false,)"
        R"("isTrainingTutorialShowed":false,"isRateUsComplete":false,"launchCount":0,"language":2,)"
        R"("rejectInvitation":false,"enableHDTextures":true,"isArMode":true,"scannedCards":["chev_01"],)"
        R"("lastLaunchedVersion":0,"lastRefreshDataTime":5233041986427387904,"videoIsShown":false,)"
        R"("shownTutorials":[10],"newGearIds":["ring"]})");
}

TEST_F(SaveData, ALocalTimeKeepsItsMomentAndKind)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    GameData::Create().SetLastRefreshDateTime(time);
    const QDateTime stored = GameData::Create().LastRefreshDateTime();
    EXPECT_EQ(stored, time);
    EXPECT_EQ(stored.timeSpec(), Qt::LocalTime);
}

TEST_F(SaveData, MissingKeysAndUnreadableTextsLeaveTheDefaults)
{
    platform->Prefs().SetString("gamedata", R"({"launchCount": 4})");
    EXPECT_EQ(GameData::Create().LaunchCount(), 4);
    EXPECT_TRUE(GameData::Instance()->IsArMode());

    // In the third text launchCount is valid but scannedCards has the wrong type. The result must
    // be 0 and not 4, so a text is taken whole or not at all.
    for (const char* text : {"{broken", "[]", R"({"launchCount": 4, "scannedCards": 1})"}) {
        loggedErrors.clear();
        platform->Prefs().SetString("gamedata", text);
        EXPECT_EQ(GameData::Create().LaunchCount(), 0) << text;
        EXPECT_EQ(loggedErrors.size(), 1u) << text;
    }
}

TEST_F(SaveData, BoolPreferencesIgnoreBlankKeys)
{
    PreferencesWrapper::SetBool(" ", false);
    PreferencesWrapper::SetBool("flag", false);
    EXPECT_FALSE(platform->Prefs().HasKey(" "));
    EXPECT_TRUE(PreferencesWrapper::GetBool(" ", true));
    EXPECT_FALSE(PreferencesWrapper::GetBool("flag", true));
}

TEST_F(SaveData, TheDeviceChoosesTheLanguageOnlyOnTheFirstStart)
{
    Translator::Current().LoadFolder(Assets::ContentFolder() / "texts");
    // Plays one start of the game on a device with the given language. Saved preferences carry
    // over from one call to the next.
    const auto start = [this](const char* deviceLanguage) {
        platform->Device().languageCode = deviceLanguage;
        GameData::Create();
        GameManager::PrepareLanguage();
        return GameData::Instance()->Language();
    };

    EXPECT_EQ(start("de"), ELanguage::Eng);
    // Without saved data the next call counts as a first start again.
    platform->Prefs().DeleteAll();
    EXPECT_EQ(start("uk"), ELanguage::Ukr);
    // Moves the translator away from Ukrainian, so that the last check proves PrepareLanguage
    // applies the saved language.
    Translator::Current().SetLanguage("en");
    EXPECT_EQ(start("ru"), ELanguage::Ukr);
    EXPECT_EQ(ScriptLocalization::PUP_BTN_YES(), "Так");
}

} // namespace
} // namespace Skarn
