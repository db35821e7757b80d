/*
 * Tests remote settings on their way from an HTTP answer to the getters, the cached copy and the
 * next start. Launch restarts the platform, installs a fake HTTP client and records the manager's
 * signals in a shared list of events. A test then feeds answers or a failure through the fake,
 * steps time and compares the list with what the getters serve.
 */
#include "core/config/RemoteConfigManager.h"
#include "core/config/WhatsNewButtonChecker.h"
#include "platform/codec/Base64.h"
#include "platform/storage/Preferences.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using namespace testing;

class RemoteConfig : public PlatformTest {
protected:
    // May be called again within a test to act as the next start: stored preferences survive it,
    // while the events begin anew. It replaces both pointers, so take nothing from an earlier
    // launch across it.
    void Launch()
    {
        Restart();
        events.clear();
        http = &FakeHttpClient::Install();
        config = &RemoteConfigManager::LoadAtStartup();
        config->onConfigReady.Add(config, [this] { events.push_back("ready"); });
        config->onUpdate.Add(config, [this](bool changed) { events.push_back(changed ? "changed" : "same"); });
        StepFrames();
    }

    FakeHttpClient* http = nullptr;
    RemoteConfigManager* config = nullptr;
    std::vector<std::string> events;
};

TEST_F(RemoteConfig, AFetchMakesItReadyAndServesTheNextStartOffline)
{
    Launch();
    std::optional<bool> isButtonShown;
    Spawn<WhatsNewButtonChecker>([&](bool isShown) { isButtonShown = isShown; });
    StepFrames();
    // The checker gives no result at all, rather than false, while the settings are not ready.
    EXPECT_EQ(isButtonShown, std::nullopt);

    http->Answer(200, R"({"common": {"frequencyBanner": 3}, "limit": 12, "enable_whats_new_button": true})");
    config->OnReachabilityChanged(true);
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("ready", "changed"));
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(isButtonShown, true);

    Launch();
    http->Fail();
    // With the fetch failed, the manager is still unready after 1.4 s and ready by 1.6 s, now
    // serving the cached values. No update event comes with them.
    StepSeconds(1.4f);
    EXPECT_FALSE(RemoteConfigManager::ConfigReady());
    StepSeconds(0.2f);
    EXPECT_THAT(events, ElementsAre("ready"));
    // An object is served as compact JSON text. Asking for the wrong type converts nothing: a
    // number read as text gives nullopt, an object read as a number gives 0.
    EXPECT_EQ(RemoteConfigManager::GetString("common"), R"({"frequencyBanner":3})");
    EXPECT_EQ(RemoteConfigManager::GetInt("limit"), 12);
    EXPECT_EQ(RemoteConfigManager::GetString("limit"), std::nullopt);
    EXPECT_EQ(RemoteConfigManager::GetInt("common"), 0);

    config->OnReachabilityChanged(true);
    http->Answer(200, R"({"limit": 20})");
    EXPECT_THAT(events, ElementsAre("ready", "changed"));
    EXPECT_EQ(RemoteConfigManager::GetInt("limit"), 20);
}

TEST_F(RemoteConfig, TheSharedKeyIsNeitherLoggedNorCached)
{
    std::string log;
    const auto logged = Log::OnMessage().Subscribe([&](Log::ELevel, const std::string& text) { log += text; });
    // The second value is a string holding malformed JSON, so the key must stay hidden even where
    // the credentials cannot be parsed.
    for (const char* credentials : {R"({"Type": "public", "PublicKey": "s3cret"})", R"("{\"PublicKey\": s3cret")"}) {
        Launch();
        http->Answer(200, std::string(R"({"serverCreds": )") + credentials + "}");

        EXPECT_THAT(RemoteConfigManager::GetString("serverCreds").value(), HasSubstr("s3cret"));
        const std::string cache = ToText(DecodeBase64(platform->Prefs().GetString("remote.config")));
        EXPECT_THAT(cache, AllOf(HasSubstr("public"), Not(HasSubstr("s3cret"))));
    }
    EXPECT_THAT(log, AllOf(HasSubstr("Remote settings updated"), Not(HasSubstr("s3cret"))));
}

TEST_F(RemoteConfig, ABrokenCacheOrAnswerChangesNothing)
{
    platform->Prefs().SetString("remote.config", "not Base64!");
    Launch();
    EXPECT_EQ(loggedErrors.size(), 1u);

    // A status of 200 is not enough: a body that is not JSON raises neither event.
    http->Answer(200, "<html>Sign in to this network</html>");
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace Skarn
