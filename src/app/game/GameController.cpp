#include "app/game/GameController.h"

#include "app/content/ContentController.h"
#include "app/game/ArLauncher.h"
#include "app/game/FpsWatchdog.h"
#include "app/game/RateUsReminder.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/JsonMapper.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr int TargetFrameRate = 60;

/// None when the value is absent, null or, which is logged, unreadable.
template <typename Record>
std::optional<Record> ReadRemoteRecord(const std::string& key)
{
    const std::string text = RemoteConfigManager::GetString(key).value_or("");
    try {
        return text.empty() ? std::nullopt : FromJsonText<std::optional<Record>>(text);
    } catch (const CodecError& error) {
        Log::Error(Format("[GameManager::OnRemoteConfigReady] \"{0}\" is unreadable: {1}", key, error.what()));
        return std::nullopt;
    }
}

} // namespace

void CommonConfigParams::MapJson(JsonMapper& json)
{
    json("frequencyBanner", frequencyBanner);
    json("isShowHoldersBanners", isShowHoldersBanners);
    json("isShowHolders", isShowHolders);
    json("duelWaitSecconds", duelWaitSecconds);
}

GameController::GameController(GameManagerSettings settings, const GameSeams& seams)
    : GameManager(std::move(settings))
    , m_seams(seams)
    , m_fpsWatchdog(AddChild<FpsWatchdog>("FpsWatchdog"))
    , m_rateUs(AddChild<RateUsReminder>("RateUsReminder", m_settings, seams))
    , m_arLauncher(AddChild<ArLauncher>("ArLauncher", seams))
{
}

void GameController::Start()
{
    RemoteConfigManager::Instance()->onConfigReady.Add(this, &GameController::OnRemoteConfigReady);
    RemoteConfigManager::Instance()->onUpdate.Add(this, &GameController::OnRemoteConfigUpdate);
    Engine::Current().SetTargetFrameRate(TargetFrameRate);
    ContentController::Instance()->OnContentReady.Add(this, [this] { StartRoutine(LoadArSceneAsync()); });
}

void GameController::Update()
{
    if (Input::Current().WasBackPressed())
        UIManager::Instance()->OnBackButtonClick();
}

void GameController::OnRemoteConfigReady()
{
    if (const auto fps = ReadRemoteRecord<FpsConfigParams>("detectLowFps"))
        m_fpsWatchdog.SetFpsDetectParameters(*fps);

    if (const auto common = ReadRemoteRecord<CommonConfigParams>("common")) {
        m_commonConfigParams = *common;
        UIManager::Instance()->IsShowHoldersBanners = common->isShowHoldersBanners;
        UIManager::Instance()->IsShowHolders = common->isShowHolders;
        m_seams.setDuelWaitSeconds(common->duelWaitSecconds);
    }
}

void GameController::OnRemoteConfigUpdate(bool changed)
{
    if (changed)
        OnRemoteConfigReady();
}

void GameController::OnRateUsComplete()
{
    m_rateUs.OnRateUsComplete();
}

void GameController::OnRateUsLater()
{
    m_rateUs.OnRateUsLater();
}

void GameController::CheckShowRateUsPopup()
{
    m_rateUs.CheckShowRateUsPopup();
}

void GameController::TryToFetchDailyReward()
{
    m_seams.fetchDailyReward(
        Guard([this](bool success, const Skarn::DailyRewardData& data) { OnDailyRewardDataCallback(success, data); }));
}

void GameController::OnDailyRewardDataCallback(bool success, const Skarn::DailyRewardData& data)
{
    Log::Info(Format("GameManager: Daily Bonus Reward Success: {0}", success));
    if (!success)
        return;
    m_dailyRewardData = data;
    DailyRewardDataChanged.Raise(m_dailyRewardData);
}

void GameController::CheckStarterPackReward()
{
    Log::Info(Format("GameManager: Has Starter Pack: {0}", HasStarterPack()));
    if (!HasStarterPack() || !m_mayShowStarterKit)
        return;
    SetHasStarterPack(false);
    UIManager::ShowPopup(EPopupType::StarterKitPopup);
}

} // namespace Skarn
