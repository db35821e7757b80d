#pragma once

#include "app/content/ContentController.h"
#include "app/game/GameController.h"
#include "core/GameSettings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/RemoteConfigManager.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/QualitySettings.h"
#include "platform/bundles/BundleFormat.h"
#include "presentation/video/VideoController.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/PlatformTest.h"
#include "ui/UIManager.h"
#include "ui/popups/GenericPopups.h"

#include <gmock/gmock.h>

namespace Skarn {

/// The GameManager and the content controller over a UI manager with bare views, with no window and no server. The
/// test stands in for the other layers through the seams. Texts show as their terms, and there is no start video.
class GameTest : public PlatformTest {
protected:
    ~GameTest() override { engine.DestroyAll(); }

    /// Runs the first frame; the remote configuration is answered and the catalogue is asked for.
    void Begin(const std::string& remoteConfig = "{}")
    {
        Restart();
        preparePlatform();
        http = &FakeHttpClient::Install();
        GameData::Create();
        RemoteConfigManager::LoadAtStartup();
        Spawn<GameSettings>();
        Spawn<QualitySettings>();
        Spawn<AnalyticsManager>();
        Spawn<SoundManager>();
        Spawn<VideoController>(VideoDataList{}, VideoPlayer::Create());

        ui = &Spawn<UIManager>();
        for (const EScreenType type :
            {EScreenType::MainMenuScreen, EScreenType::FriendsListScreen, EScreenType::HeroSelectionScreen})
            ui->AddScreen<ScreenBase>(type);
        for (const EPopupType type : {EPopupType::WhatsNewPopup, EPopupType::RateUsPopup, EPopupType::StarterKitPopup})
            ui->AddPopup<PopupBase>(type);
        ui->AddPanel<PanelBase>(EPanelType::Banner);

        content = &Spawn<ContentController>();
        game = &Spawn<GameController>(settings, seams);
        StepFrames();
        http->Answer(200, remoteConfig);
    }

    /// Runs the chain up to the main menu, with nothing to download.
    void Launch(const std::string& remoteConfig = "{}")
    {
        Begin(remoteConfig);
        http->Answer(200, BundleFormat::Pack({}).at(BundleFormat::CatalogFile));
        ASSERT_TRUE(StepUntil([] { return UIManager::TopScreenType() == EScreenType::MainMenuScreen; }));
        StepFrames(2);
    }

    /// The text of the one-button popup; empty while it is hidden.
    static std::string Message() { return UIManager::IsOneButtonPopupShow() ? MessagePopup().contentText.Text() : ""; }

    static OneButtonPopup& MessagePopup() { return *UIManager::GetPopup<OneButtonPopup>(EPopupType::OneButtonPopup); }

    SkarnSettings tables;
    GameManagerSettings settings;
    GameSeams seams;
    std::function<void()> preparePlatform = [] {};
    FakeHttpClient* http = nullptr;
    UIManager* ui = nullptr;
    ContentController* content = nullptr;
    GameManager* game = nullptr;
};

} // namespace Skarn
