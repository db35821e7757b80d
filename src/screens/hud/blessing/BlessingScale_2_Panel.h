#pragma once

#include "battle/BlessingPanels.h"
#include "screens/hud/blessing/BlessingFeedback.h"
#include "screens/hud/blessing/EBlesingPanelState.h"
#include "screens/hud/blessing/RoundBlessingScale.h"
#include "ui/views/PanelBase.h"

namespace Skarn {

class FighterBlessingItem;

/// The timing game before each round: one tap for each sweep of the arrow, and a hit narrows the zone.
///
/// A game lasts what its countdown shows, `ScaleMoveCount` sweeps of the arrow, wherever the arrow starts; only its
/// last tap ends it sooner. The panel reports only where the taps fell. Its meters are a forecast; the server decides
/// what the round gets.
class BlessingScale_2_Panel : public PanelBase, public IRoundBlessingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Panels are made by the UI manager")
    SKARN_WIDGET(Button, tapButton)
    SKARN_WIDGET(Scale_2::BlessingScale, blessingScale)
    SKARN_WIDGET(Scale_2::BlessingTimer, blessingTimer)
    SKARN_WIDGET(BlessingMeter, blessingEnergyMeter)
    SKARN_WIDGET(BlessingMeter, blessingDamageMeter)
    SKARN_WIDGET(StopMarker, stopMarker)
    SKARN_WIDGET(VisualEffect, markerHitVFX)
    SKARN_WIDGET(VisualEffect, markerMissVFX)
    SKARN_WIDGET(Label, endurance)
    SKARN_LIST(ValueGiftX2, valuesGiftX2)
    /// One for each tap that the game allows; a used one has the style "good" or "bad".
    SKARN_LIST(Widget, tapMarks)
    /// Whether a tap would count now.
    SKARN_PROPERTY(bool, takesTap, TakesTap, false)

public:
    /// Gets the participant, and the places of the taps from 0 at the centre to 1 at a border.
    using ResultSender = std::function<void(const std::string& playerId, std::span<const float> zonePlaces)>;

    explicit BlessingScale_2_Panel(ResultSender sendResult);

    using PanelBase::Init;
    void Init(const std::string& playerId, const std::string& fighterId,
        std::shared_ptr<const IBlessingProvider> provider) override;
    void BlessingStart(float seconds) override;
    /// Closes the panel after a moment; the HUD shows the values.
    void SetResult(float valueGain, int energy) override;
    void Stop();

    // For trying the game out without a battle.
    void ReInit() { Init(m_playerId, m_fighterId, m_blessing); }
    Routine StartScaleDelayRoutine();
    void StartIn(int seconds, const FighterBlessingItem& curveData);

    /// Raised for each accepted tap, with the damage and the energy that it added.
    Event<float, float> OnBlessingClickAction;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    float ClientDuration() const;
    void RunGame();
    void OnBlessingClick();
    void ShowTap(bool inZone, float damageAdd, float energyAdd);
    void ShowGift(bool inZone, float damageAdd, float energyAdd);
    void TryNextStep();
    void OnHitBorder();
    void OnTimerEnd();
    void ProcessRessult();

    ResultSender m_sendResult;
    /// Null until the first playable settings.
    std::shared_ptr<const IBlessingProvider> m_blessing;
    std::string m_playerId;
    std::string m_fighterId;
    EBlesingPanelState m_blesingPanelState = EBlesingPanelState::NotInit;
    std::vector<float> m_zonePlaces;
    /// The current zone, which advances with each hit.
    int m_step = 0;
    /// The sweeps of the arrow so far, each ended by a turn.
    int m_moveCount = 0;
    bool m_resultIsSent = false;
    RoutineHandle m_closing;
};

} // namespace Skarn
