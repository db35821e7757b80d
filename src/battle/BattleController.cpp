/*
 * Builds the battle variants up front, all inactive, and switches between them by game mode and
 * the saved AR setting. Initialize closes the round player and the old battle before it starts the
 * new one. The controller also passes blessing results to the session, steps the training panel,
 * and swaps the round player when a round needs the other kind.
 */
#include "battle/BattleController.h"

#include "battle/BlessingPanels.h"
#include "battle/flow/BattleDuel.h"
#include "battle/flow/BattlePreview.h"
#include "battle/flow/BattleReplay.h"
#include "battle/flow/BattleTraining.h"
#include "battle/round/ActionsExecutor.h"
#include "core/GameManager.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "engine/Log.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

template <typename ArVariant, typename StandVariant>
void BattleController::AddVariants(EGameMode gameMode)
{
    const std::string name = EnumHelpers::ToString(gameMode);
    m_battles.push_back({gameMode, true, &AddChild<ArVariant>(name + " on cards")});
    m_battles.push_back({gameMode, false, &AddChild<StandVariant>(name + " on the stand")});
}

BattleController::BattleController()
    : m_blankHud(AddChild<GamePlayHUD>("Blank HUD"))
{
    AddVariants<BattleArSingle, BattleStandSingle>(EGameMode::Single);
    AddVariants<BattleArDuel, BattleStandDuel>(EGameMode::Duel);
    AddVariants<BattleArTraining, BattleStandTraining>(EGameMode::Training);
    // One class serves both presentations here, but two separate objects are still made, so the
    // lookup in Initialize needs no special case.
    AddVariants<BattlePreview, BattlePreview>(EGameMode::Preview);
    AddVariants<BattleReplay, BattleReplay>(EGameMode::DebugReplay);
    for (const BattleSettings& row : m_battles)
        row.battle->Object().SetActive(false);
}

void BattleController::Awake()
{
    // A controller that fails to register as the instance does not listen for sessions.
    if (RegisterInstance())
        BattleManager::onBattleReady.Add(this, &BattleController::OnSessionReady);
}

void BattleController::OnSessionReady(BattleManager& session)
{
    session.onServerError.Add(this, [](const ServiceMessage&) {
        UIManager::HideWaitingScreen();
        UIManager::ShowOneButtonPopup(
            ScriptLocalization::PUP_SERVER_MAINTENANCE_ERROR(), {}, ScriptLocalization::PUP_BTN_OK());
    });
}

void BattleController::Initialize(EGameMode gameMode)
{
    const bool isAr = GameData::Instance()->IsArMode();
    const auto row = std::ranges::find_if(
        m_battles, [&](const BattleSettings& each) { return each.gameMode == gameMode && each.isAr == isAr; });
    // The lookup comes before Deinit, so a mode without a variant leaves the running battle
    // untouched.
    if (row == m_battles.end())
        return;
    Deinit();
    m_currentBattle = row->battle;
    m_currentBattle->Initialize();
}

void BattleController::Deinit()
{
    RoundPlayerClose();
    // The pointer is cleared before the battle shuts down, so CurrentBattle() already gives null
    // to whatever runs during its Deinit.
    if (Skarn::Battle* battle = std::exchange(m_currentBattle, nullptr))
        battle->Deinit();
}

void BattleController::BlessSendResult(const std::string& playerId, std::span<const float> gaugeHits)
{
    Log::Warning(Format(" id:{0} count:{1}", playerId, gaugeHits.size()));
    // Without a session the result is dropped.
    if (BattleManager* session = BattleManager::Instance())
        session->SendBlessResult(session->GetProfile(playerId), gaugeHits);
}

void BattleController::BlessSendResult(float time, const BattleUserObject* participant)
{
    if (BattleManager* session = BattleManager::Instance())
        session->SendBlessResult(participant, time);
}

void BattleController::BlessTrainingNext(float delay)
{
    // The mode, the battle state and the top screen are examined when the delay ends, not now,
    // since the player may have left the training by then.
    Delay(delay, [this] { ShowNextTrainingScale(); });
}

void BattleController::ShowNextTrainingScale()
{
    auto* panel = BlessingPanel<ITrainingBlessingPanel>();
    const bool isTraining = GameManager::Instance()->CurrentGameMode() == EGameMode::Training && m_currentBattle
        && m_currentBattle->CurrentBattleState() != Battle::EBattleState::Unknow;
    if (panel && isTraining && !UIManager::Instance()->TopScreen()) {
        UIManager::ShowPanel(EPanelType::BlessingScale, true);
        panel->NextTrainingScale();
        return;
    }
    if (panel)
        panel->ResetData();
    UIManager::HidePanel(EPanelType::BlessingScale, true);
}

IRoundPlayer& BattleController::GetRoundPlayer(const BattleRound& round)
{
    // A null player also gives false here, which would pass for a sequential one; the next
    // condition therefore tests m_player as well.
    const bool isParallel = dynamic_cast<ParallelActionsExecutor*>(m_player.Get()) != nullptr;
    if (m_player && isParallel == round.InParallelMode)
        return *m_player;

    // Reached with no player or with one of the wrong kind. For example, a parallel round that
    // finds a RoundActionsExecutor compares false with true, so that player is closed and
    // replaced.
    RoundPlayerClose();
    if (round.InParallelMode)
        m_player = &SingletonHelpers::CreateSingletonObject<ParallelActionsExecutor>(&Object());
    else
        m_player = &SingletonHelpers::CreateSingletonObject<RoundActionsExecutor>(&Object());
    return *m_player;
}

IRoundPlayer* BattleController::GetCurrentRoundPlayer() const
{
    return m_player.Get();
}

void BattleController::RoundPlayerClose()
{
    if (m_player)
        m_player->Close();
}

GamePlayHUD& BattleController::Hud()
{
    // Callers always get a reference: without a HUD for the mode, calls go to the blank one, which
    // needs a registered controller.
    GamePlayHUD* hud = UIManager::Instance()->GamePlayHUD();
    return hud ? *hud : Instance()->m_blankHud;
}

} // namespace Skarn
