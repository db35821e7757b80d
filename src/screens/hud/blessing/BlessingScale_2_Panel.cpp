/*
 * Runs the blessing game from its settings to its report. Init loads the settings and resets the
 * counters, BlessingStart leads to RunGame, and taps are stored as places in m_zonePlaces. The
 * last allowed tap or the end of the countdown calls Stop and then ProcessRessult, which sends the
 * places at most once per Init. SetResult closes the panel afterwards. The state decides whether
 * border and timer events count, and takesTap limits the player to one tap per sweep.
 */
#include "screens/hud/blessing/BlessingScale_2_Panel.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/FightersBlessing.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

namespace {

// Several labels let a new gift rise while earlier ones are still on their way.
constexpr int GiftLabelCount = 3;
constexpr float BaseDamageCoef = 1;
constexpr float MaxDamageCoef = 2;
constexpr float DelayAfterResult = 1;

GamePlayHUD* Hud()
{
    return UIManager::Instance() ? UIManager::Instance()->GamePlayHUD() : nullptr;
}

} // namespace

BlessingScale_2_Panel::BlessingScale_2_Panel(ResultSender sendResult)
    : m_sendResult(std::move(sendResult))
{
    // The moment of the press counts: by the release, the arrow has moved on.
    tapButton.OnPress.Add(this, &BlessingScale_2_Panel::OnBlessingClick);
    blessingScale.OnHitBorder.Add(this, &BlessingScale_2_Panel::OnHitBorder);
    blessingTimer.OnTimeEnd.Add(this, &BlessingScale_2_Panel::OnTimerEnd);
    for (int i = 0; i < GiftLabelCount; ++i)
        valuesGiftX2.Add();
}

void BlessingScale_2_Panel::OnShow()
{
    // A closing left over from the last game would otherwise hide the panel that has just been
    // shown.
    m_closing.Stop();
    m_blesingPanelState = EBlesingPanelState::NotInit;
    SetTakesTap(false);
    // A training shows the board without a game: it stands ready, and nothing of the last game stays on it.
    blessingScale.Clear();
    stopMarker.Hide();
    tapMarks.Clear();
    blessingTimer.Show();
    blessingTimer.Fill();
    blessingEnergyMeter.Reset(0);
    blessingDamageMeter.Reset(BaseDamageCoef, MaxDamageCoef);
    endurance.SetText({});
}

void BlessingScale_2_Panel::OnHide()
{
    StopAllRoutines();
    // Hiding the panel in the middle of a game stops the game, and no result is sent from here.
    if (m_blesingPanelState == EBlesingPanelState::Run)
        Stop();
}

void BlessingScale_2_Panel::Init(
    const std::string& playerId, const std::string& fighterId, std::shared_ptr<const IBlessingProvider> provider)
{
    m_closing.Stop();
    m_playerId = playerId;
    m_fighterId = fighterId;
    // Settings that cannot be played are stored as null, which BlessingStart takes as "no game".
    m_blessing = provider && provider->IsPlayable() ? std::move(provider) : nullptr;
    m_blesingPanelState = EBlesingPanelState::Init;
    m_zonePlaces.clear();
    m_step = 0;
    m_moveCount = 0;
    // Allows one result for the new game.
    m_resultIsSent = false;
    SetTakesTap(false);
    stopMarker.Hide();
    tapMarks.Clear();
    blessingScale.Stop(false);
    blessingTimer.Stop();
    if (!m_blessing)
        return;

    blessingTimer.Show(ClientDuration());
    blessingScale.SetBlessing(m_fighterId, m_blessing, 0);
    blessingScale.RandomizeDirection();
    blessingEnergyMeter.Reset(0, m_blessing->MaxEnergy());
    blessingDamageMeter.Reset(BaseDamageCoef, MaxDamageCoef);
    endurance.SetText(Format("{0}", m_blessing->Endurance()));

    // There are as many marks as the smaller of sweeps and zones, and a part of a sweep counts as
    // a whole one: 2.5 sweeps and 4 zones give 3 marks, while 2 zones would give 2. The number of
    // marks is also the limit for taps.
    const float maxTaps = std::min(m_blessing->ScaleMoveCount(), float(m_blessing->Zones().size()));
    while (float(tapMarks.Count()) < maxTaps)
        tapMarks.Add();
}

float BlessingScale_2_Panel::ClientDuration() const
{
    // Sweeps times curve length, divided by speed: 4 sweeps over a length of 2 at speed 4 last 2
    // seconds. Needs m_blessing, so callers test it first.
    return m_blessing->ScaleMoveCount() * m_blessing->Curve().Length() / m_blessing->Speed();
}

void BlessingScale_2_Panel::BlessingStart(float seconds)
{
    constexpr std::string_view Report =
        "<color=#E75B91>[BlessingScale_2_Panel::BlessingStart]</color> {0}: {1} ScaleMoveCount: {2}";

    if (!m_blessing) {
        // Without playable settings the empty list is sent at once, so the sender still gets an
        // answer for this participant.
        ProcessRessult();
        return;
    }
    // The given seconds are only logged; the countdown runs for ClientDuration.
    Log::Info(Format(Report, "ServerTime", seconds, m_blessing->ScaleMoveCount()));
    Log::Info(Format(Report, "ClientTime", ClientDuration(), m_blessing->ScaleMoveCount()));
    if (GamePlayHUD* hud = Hud())
        hud->ShowMessage(ScriptLocalization::HUD_SCALE_HINT());
    RunGame();
}

Routine BlessingScale_2_Panel::StartScaleDelayRoutine()
{
    constexpr float StartScaleDelay = 2;

    SetTakesTap(false);
    co_await WaitSeconds(StartScaleDelay);
    // Tested after the wait, because another Init may have cleared the settings meanwhile.
    if (m_blessing)
        RunGame();
}

void BlessingScale_2_Panel::StartIn(int seconds, const FighterBlessingItem& curveData)
{
    constexpr float TrialWindowSeconds = 30;

    // The lambda holds its own copy of the settings, so the caller's object need not outlive the
    // delay.
    Delay(float(seconds), [this, settings = std::make_shared<FighterBlessingItem>(curveData)] {
        Init({}, settings->FighterId(), settings);
        BlessingStart(TrialWindowSeconds);
    });
}

void BlessingScale_2_Panel::RunGame()
{
    // Set before the timer and the scale start, since their events are ignored in any other state.
    m_blesingPanelState = EBlesingPanelState::Run;
    SetTakesTap(true);
    blessingTimer.Show(ClientDuration());
    blessingTimer.Run();
    blessingScale.Run();
}

void BlessingScale_2_Panel::Stop()
{
    if (GamePlayHUD* hud = Hud())
        hud->HideMessage();
    // Leaving Run first means that an event raised while scale and timer stop cannot end the game
    // a second time.
    m_blesingPanelState = EBlesingPanelState::Stop;
    SetTakesTap(false);
    blessingScale.Stop(true);
    blessingTimer.Stop();
    blessingTimer.Hide();
}

void BlessingScale_2_Panel::SetResult(float, int)
{
    // A repeated call while the closing is pending does not restart the wait. Both values are
    // ignored here.
    if (view.IsShown() && !m_closing.IsRunning())
        m_closing = Delay(DelayAfterResult, [] { UIManager::HidePanel(EPanelType::BlessingScale); });
}

void BlessingScale_2_Panel::OnBlessingClick()
{
    // Taps are only taken after RunGame, so past this test m_blessing is set. The count keeps the
    // index of the tap mark within range.
    if (!TakesTap() || std::ssize(m_zonePlaces) >= tapMarks.Count())
        return;

    // Read before m_step advances, so the tap is judged by the zone that was on the scale.
    const BlessingZone zone = m_blessing->GetZone(m_step);
    const float zonePlace = blessingScale.GetMiddleAbsCurvePos();
    // The edge itself is a miss: with a width of 0.2, a place of 0.15 hits and 0.2 does not.
    const bool inZone = zonePlace < zone.Width;
    const float damageAdd = inZone ? zone.DamageAdd : 0;
    const float energyAdd = inZone ? zone.EnergyAdd : 0;

    m_zonePlaces.push_back(zonePlace);
    // Only the next turn at a border opens the tap again, which gives one tap per sweep.
    SetTakesTap(false);
    if (inZone) {
        ++m_step;
        TryNextStep();
    }
    ShowTap(inZone, damageAdd, energyAdd);
    OnBlessingClickAction.Raise(damageAdd, energyAdd);

    if (std::ssize(m_zonePlaces) >= tapMarks.Count()) {
        Stop();
        ProcessRessult();
    }
}

void BlessingScale_2_Panel::ShowTap(bool inZone, float damageAdd, float energyAdd)
{
    constexpr float ShakeStrength = 9;
    constexpr float ShakeSeconds = 0.3f;

    // The meters are raised before ShowGift, which asks them whether they are full.
    blessingEnergyMeter.Add(energyAdd);
    blessingDamageMeter.Add(damageAdd);
    stopMarker.SetPlace(blessingScale.ArrowPos());
    stopMarker.Set(damageAdd, inZone);
    // The place of this tap is already stored, so the third tap has size 3 and marks index 2. The
    // mark copies the style that the marker has just received.
    tapMarks.At(int(m_zonePlaces.size()) - 1).SetStyle(stopMarker.Style());
    (inZone ? markerHitVFX : markerMissVFX).Launch();
    if (!inZone)
        Tween::Shake(blessingScale, ShakeStrength, ShakeSeconds);
    PlaySfx(inZone ? ESfxType::BlessPanelHit : ESfxType::BlessPanelMiss);
    ShowGift(inZone, damageAdd, energyAdd);
}

void BlessingScale_2_Panel::ShowGift(bool inZone, float damageAdd, float energyAdd)
{
    const std::vector<ValueGiftX2*> gifts = valuesGiftX2.Items();
    const auto free = std::ranges::find_if(gifts, &ValueGiftX2::IsFreeToUse);
    // When every label is still rising, this tap gets none; its meters and marks have been updated
    // all the same.
    if (free == gifts.end())
        return;

    ValueGiftX2& gift = **free;
    gift.SetPlace(blessingScale.ArrowPos());
    gift.SetDamage(damageAdd);
    gift.SetEnergy(energyAdd);
    if (!inZone)
        gift.SetMiss();
    // The full text replaces the gained number. The test looks at the meter and not at this tap,
    // so later taps show it again, misses included.
    if (blessingDamageMeter.IsMaxed()) {
        gift.SetDamageFull();
        PlaySfx(ESfxType::BlessPanelFullDamage);
    }
    // Comes after SetMiss on purpose of order: both write to the energy slot, and the later text
    // stays.
    if (blessingEnergyMeter.IsMaxed()) {
        gift.SetEnergyFull();
        PlaySfx(ESfxType::BlessPanelFullEnergy);
    }
    gift.StartMove();
}

void BlessingScale_2_Panel::TryNextStep()
{
    const float sweeps = m_blessing->ScaleMoveCount();
    // After a hit in the last zone there is no next one: with 3 zones, m_step becomes 3 and the
    // scale keeps its zone.
    if (m_step < std::ssize(m_blessing->Zones()) && sweeps >= float(m_step) && sweeps >= float(m_moveCount))
        blessingScale.SetBlessing(m_fighterId, m_blessing, m_step);
}

// Counts the turns of the arrow and opens the tap for the next sweep. With a ScaleMoveCount of 3,
// the first and second turn open it and the third does not.
void BlessingScale_2_Panel::OnHitBorder()
{
    if (m_blesingPanelState != EBlesingPanelState::Run)
        return;

    stopMarker.Hide();
    // No tap counts after the last sweep: the countdown ends the game as it ends.
    if (float(++m_moveCount) < m_blessing->ScaleMoveCount())
        SetTakesTap(true);
}

void BlessingScale_2_Panel::OnTimerEnd()
{
    // A game that its last tap has already ended must not be ended again by the timer.
    if (m_blesingPanelState != EBlesingPanelState::Run)
        return;

    Stop();
    ProcessRessult();
}

void BlessingScale_2_Panel::ProcessRessult()
{
    // The flag is only set when the panel is shown, so a call on a hidden panel does not use up
    // the one result.
    if (view.IsShown() && !std::exchange(m_resultIsSent, true))
        m_sendResult(m_playerId, m_zonePlaces);
}

} // namespace Skarn
