#include "app/debug/DebugOptions.h"

#include "ar/scanning/Scanners.h"
#include "battle/modes/GameModeController.h"
#include "battle/modes/ReplayMode.h"
#include "core/GameManager.h"
#include "core/helpers/ApplicationHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "net/ServerManager.h"
#include "net/battle/BattleManager.h"
#include "net/cache/CacheKeys.h"
#include "net/cache/LocalServer.h"
#include "net/service/ServiceManager.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/text/FloatingDamageManager.h"
#include "screens/meta/menu/GameModeSelectionScreen.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

constexpr char TestHero[] = "beast_02";
constexpr char TestGear[] = "weapon_01_common";
constexpr char TestCardType[] = "chev_01";
/// No server has made this signature, so the records that carry it show how a forged card is refused.
constexpr char TestSignature[] = "dGVzdCBzaWduYXR1cmU=";
constexpr std::array TestCardIds{"SKARN-001-9991", "SKARN-001-9992", "SKARN-001-9993", "SKARN-001-9994"};

LocalServer* Cache()
{
    return ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
}

BattleUserObject* OwnBattleProfile()
{
    return BattleManager::IsReady() ? BattleManager::Instance()->GetMyProfile() : nullptr;
}

void SendToBattle(EMessageType type, const Json& payload)
{
    if (BattleManager* battle = BattleManager::Instance())
        battle->TransmitMessage(type, payload, EServerFlags::None, {});
}

void SendToService(EMessageType type, const Json& payload)
{
    ServiceManager::NewSession(
        [type, payload] { ServiceManager::GetOrCreate().TransmitMessage(type, payload, EServerFlags::None, {}); });
}

CardsErrorHandler LogCardsError(std::string_view format)
{
    return [format](CardsManagerError code, const std::string& text) { Log::Error(Format(format, code, text)); };
}

} // namespace

DebugOptions& DebugOptions::Current()
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<DebugOptions>();
}

void DebugOptions::TakeQRScreenshot()
{
    const MatchmakerQR* scanner = MatchmakerQR::Instance();
    if (scanner && scanner->ScannerTex() && scanner->Camera().IsReady())
        scanner->Camera().TakeScreenshot();
}

void DebugOptions::ToggleDebugTools()
{
    if (GamePlayHUD* hud = UIManager::Instance() ? UIManager::Instance()->GamePlayHUD() : nullptr)
        hud->ToggleDebugTools();
}

void DebugOptions::TestRanks(int min, int max)
{
    auto* menu = UIManager::Instance() ? dynamic_cast<MainMenuScreen*>(UIManager::Instance()->TopScreen()) : nullptr;
    if (!menu || !ServerManager::IsReady())
        return;
    const IPlayerConfig& settings = ServerManager::Instance()->PlayerSetting();
    const int totalXP = settings.GetPrevXP(max);
    // The rank is drawn from the sections' experience, so the solo section holds all of it.
    menu->rankUI.Animate({.Level = unsigned(max),
        .LevelsGained = max - min,
        .TotalXP = totalXP,
        .XPGained = totalXP - settings.GetPrevXP(min),
        .SoloRank = {.XP = totalXP}});
}

void DebugOptions::ChooseFighterId() const
{
    if (const BattleUserObject* player = OwnBattleProfile(); player && StringHelpers::IsValid(FighterId))
        BattleManager::Instance()->ChooseFighter(*player, FighterId);
}

void DebugOptions::ChooseBooster() const
{
    if (const BattleUserObject* player = OwnBattleProfile(); player && StringHelpers::IsValid(BoosterId))
        BattleManager::Instance()->ChooseBooster(*player, BoosterId);
}

void DebugOptions::Bless() const
{
    if (BattleManager::IsReady() && GaugeTime >= 0 && GaugeTime <= 1)
        BattleManager::Instance()->SendBlessResult(nullptr, GaugeTime);
}

void DebugOptions::LaunchTrainingMode()
{
    GameModeSelectionScreen::StartIfTrackerRuns(EGameMode::Training);
}

void DebugOptions::LaunchSingleMode()
{
    GameModeSelectionScreen::StartIfTrackerRuns(EGameMode::Single);
}

void DebugOptions::LaunchReplayMode()
{
    BattleManager::EndBattle(true);
    // A mode is set up over another without tearing that one down.
    if (GameMode* mode = GameModeController::Instance()->CurrentGameMode(); mode && mode->Object().IsActiveSelf())
        mode->ExitMode();
    PlaySfx(ESfxType::Click);
    ReplayManager::StartLastReplay();
}

std::string DebugOptions::OwnerId() const
{
    return UserId == OwnUserId ? ServerManager::UserId() : UserId;
}

CardsManager* DebugOptions::BattleCards()
{
    BattleManager* battle = BattleManager::Instance();
    if (!battle || !Cache())
        return nullptr;
    if (!m_battleCards) {
        m_battleCards = std::make_unique<CardsManager>(
            std::make_unique<CardsServerClient>(GameManager::HttpClientInstance()), *Cache(), *battle);
        battle->onBattleTerminated.Add(this, [this](const std::string&) { m_battleCards.reset(); });
    }
    return m_battleCards.get();
}

void DebugOptions::ActivateCard()
{
    if (CardsManager* cards = BattleCards())
        cards->ActivateCard(OwnerId(), CardId, LogCardsError("Card activation error. Code: {0}. Message: {1}"));
}

void DebugOptions::FetchCards()
{
    if (CardsManager* cards = BattleCards())
        cards->FetchCards(OwnerId(), {}, LogCardsError("Cards fetching error. Code: {0}. Message: {1}"));
}

void DebugOptions::ActivateCardOnBackend() const
{
    const CardData card{OwnerId(), TestCardType, CardId, TestSignature};
    SendToBattle(EMessageType::ActivateCard, {{CardId, card.Serialize()}});
}

void DebugOptions::ValidateCards() const
{
    Json payload = Json::object();
    for (const char* cardId : TestCardIds)
        payload[cardId] = ToJsonText(CardData{OwnerId(), TestCardType, cardId, TestSignature});
    SendToBattle(EMessageType::ValidateCards, payload);
}

void DebugOptions::SpawnRandomValues()
{
    constexpr float Largest = 1000;
    ValA = std::round(Random::Range(1.0f, Largest));
    ValB = std::round(Random::Range(1.0f, Largest));
    PropertyChanged.Raise("ValA");
    PropertyChanged.Raise("ValB");
    SpawnValues();
}

void DebugOptions::SpawnValues() const
{
    const CardTargets* registry = ArTargetsController::CardTargets();
    if (registry && !registry->Targets().empty())
        FloatingDamageManager::RegisterTarget(EPlayerTeam::TeamA, registry->Targets().front()->character);
    FloatingDamageManager::ShowDamage(Type, EPlayerTeam::TeamA, ValA, ValB);
}

void DebugOptions::ShowGears()
{
    LocalServer* cache = Cache();
    if (!cache)
        return;
    Log::Error("Library Cache");
    for (const auto& [key, item] : cache->GetCache<LibraryGearMap>(CacheKeys::LIBRARY_GEAR))
        Log::Error(Format("{0} - {1} - {2} - {3}", key, item.Id, item.Count, item.Used));
    Log::Error("Fighters Cache");
    for (const auto& [key, fighter] : cache->GetCache<FightersData<>>(CacheKeys::FIGHTERS).Fighters)
        Log::Error(Format("{0} - {1} - {2}", key, ToJsonText(fighter), fighter.Gear.GearSlots.size()));
}

void DebugOptions::BindGear()
{
    SendToService(EMessageType::BindGear,
        {{JSONFields::GEAR_SLOT, 0}, {JSONFields::FIGHTER_ID, TestHero}, {JSONFields::GEAR_ID, TestGear}});
}

void DebugOptions::UnbindGear()
{
    SendToService(EMessageType::UnbindGear, {{JSONFields::GEAR_SLOT, 0}, {JSONFields::FIGHTER_ID, TestHero}});
}

void DebugOptions::ReforgeGear()
{
    SendToService(EMessageType::ReforgeGear, {{JSONFields::GEAR, Json::array({TestGear, TestGear, TestGear})}});
}

void DebugOptions::PrintDataFoldersLocation()
{
    Log::Info("Writable folder: " + ApplicationHelpers::WritableFolder().string());
    Log::Info("Asset bundles folder: " + ApplicationHelpers::AssetBundlesFolder().string());
    Log::Info("Configs folder: " + ApplicationHelpers::ConfigFolder().string());
}

void DebugOptions::RemoveCreditsOverride()
{
    const std::filesystem::path file = ServerManager::CredsOverridesFile();
    std::error_code error;
    if (!std::filesystem::remove(file, error))
        return error ? Log::Error(error.message()) : Log::Info("Nothing to remove");
    Log::Info("Delete file: " + file.string());
    ServerManager::ReLogin();
}

void DebugOptions::ApplyCreditsOverride()
{
    if (std::error_code ignored; std::filesystem::exists(ServerManager::CredsOverridesFile(), ignored))
        ServerManager::ReLogin();
    else
        Log::Info("Nothing to apply");
}

} // namespace Skarn
