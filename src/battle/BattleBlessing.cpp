/*
 * Turns the server's blessing events into work for the battle, the panel and the HUD. The settings
 * event decides whether this client can play the game and keeps the verdict in
 * m_hasBlessingSettings. The run event uses that verdict up: it starts the panel, or answers at
 * once with no hits. The result event clears the flags and shows the gains. A training never reads
 * settings here and leaves the run event early.
 */
#include "battle/Battle.h"

#include "battle/BlessingPanels.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "net/protocol/MessageHelpers.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

bool IsTraining()
{
    return GameManager::Instance()->CurrentGameMode() == EGameMode::Training;
}

/// Null when no game can be played with the settings.
std::shared_ptr<BlessingDataProvider> ReadSettings(const BlessEventData& event)
{
    try {
        const auto data = FromJsonText<BlessingRawData>(MessageHelpers::DecompressData(event.Data));
        auto provider = std::make_shared<BlessingDataProvider>(data);
        // Playability is asked again after the override, so settings that it leaves unplayable
        // also end as null. An endurance of zero or less keeps the one in the data.
        if (provider->IsPlayable() && event.OverridenEndurance > 0)
            provider->TryOverrideEndurance(event.OverridenEndurance);
        return provider->IsPlayable() ? provider : nullptr;
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
        return nullptr;
    }
}

} // namespace

void Battle::OnBlessEvent(const BlessEventData& event)
{
    if (IsOutOfPlay())
        return;
    Log::Info(Format("<color=#E75B91>[Battle::OnBlessEvent]</color> {0}", event.Event));
    if (event.Event == EServerFlags::FlagRDY)
        OnBlessingSettings(event);
    else if (event.Event == EServerFlags::FlagRUN)
        OnBlessingRun(event);
    else if (event.Event == EServerFlags::FlagFIN)
        OnBlessingResult(event);
}

void Battle::OnBlessingSettings(const BlessEventData& event)
{
    UpdateOwners();
    const auto settings = IsTraining() ? nullptr : ReadSettings(event);
    const PanelBase* view = UIManager::GetPanel(EPanelType::BlessingScale);
    if ((settings || IsTraining()) && view && !view->view.IsShown())
        UIManager::ShowPanel(EPanelType::BlessingScale, true);

    auto* panel = BlessingPanel<IRoundBlessingPanel>();
    // OnBlessingRun uses the panel on the strength of this flag alone, so it must stay false
    // unless both the panel and the settings exist.
    m_hasBlessingSettings = panel && settings;
    if (m_hasBlessingSettings)
        panel->Init(event.PlayerId, event.FighterId, settings);
}

void Battle::OnBlessingRun(const BlessEventData& event)
{
    // The server is silent while the game is played, or in a training while its window runs.
    const std::chrono::duration<float> window = std::chrono::milliseconds(event.StartUTCTime.msecsTo(event.EndUTCTime));
    // Milliseconds become fractional seconds: a window of 7500 ms holds the table for 7.5.
    HoldTable(window.count());
    m_isBlessingUnderWay = true;
    if (IsTraining())
        return;
    // The exchange makes settings good for one run; a second run without new settings gets the
    // empty answer.
    if (std::exchange(m_hasBlessingSettings, false)) {
        BlessingPanel<IRoundBlessingPanel>()->BlessingStart(window.count());
    } else {
        // The server need not sit out its time-out for a game that is not played.
        m_battleManager->SendBlessResult(m_battleManager->GetProfile(event.PlayerId), std::span<const float>());
    }
}

void Battle::OnBlessingResult(const BlessEventData& event)
{
    m_hasBlessingSettings = false;
    m_isBlessingUnderWay = false;
    RegisterTeams();
    if (auto* panel = BlessingPanel<IRoundBlessingPanel>())
        panel->SetResult(event.Gain, event.Energy);
    for (const Participant& participant : SessionParticipants())
        Hud().SetScaleResult(participant->Team, participant->BlessData.Gain, participant->Energy);
}

} // namespace Skarn
