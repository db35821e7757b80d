#pragma once

#include "battle/BlessingPanels.h"
#include "screens/hud/blessing/EBlesingPanelState.h"
#include "screens/hud/training/BlessingTapIndicator.h"
#include "ui/common/VisualEffect.h"
#include "ui/views/PanelBase.h"

namespace Skarn {

class BattleUserObject;

/// The first form of the blessing: one tap stops the arrow on a multiplier. A training chains one game for each side.
///
/// The game registers BlessingScale_2_Panel in its place.
class BlessingScalePanel : public PanelBase, public ITrainingBlessingPanel {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, tapButton)
    SKARN_WIDGET(BlessingTapGaugeHUD, gauge)
    Q_PROPERTY(Skarn::BlessingScale* blessingScale READ Arrow CONSTANT)
    SKARN_WIDGET(BlessingTimer, blessingTimer)
    SKARN_WIDGET(Widget, cursor)
    SKARN_WIDGET(Image, charIcon)
    SKARN_WIDGET(Label, durabilityText)
    /// Shown when the centre of the gauge gives the super skill.
    SKARN_WIDGET(Widget, centerSkillIcon)
    SKARN_WIDGET(Label, sskillGiftText)
    SKARN_WIDGET(Label, valueGiftText)
    SKARN_WIDGET(Label, missGiftText)
    SKARN_WIDGET(VisualEffect, skillActivationParticle)
    SKARN_WIDGET(VisualEffect, blessingGiftParticle)

public:
    using Participant = std::shared_ptr<BattleUserObject>;

    BlessingScalePanel();

    using PanelBase::Init;
    /// Throws `CodecError` when the settings are malformed.
    void Init(const std::string& fighterId, const BlessingRawData& blessingRawData);
    void BlessingStart(float seconds);
    void Stop();
    void SetResult(bool isBlessed, float value);
    /// Stops the arrow half a unit along its curve, as if it had been tapped there.
    void OnTestX2BtnClick();
    /// What the analytics call the zone that gives this multiplier.
    std::string GetZoneName(float value) const;

    void ResetData() override;
    void AddBlessDataTarining(std::string fighterId, BlessingRawData blessingRawData, Participant participant);
    /// Shares the time among the entries, and starts the current one.
    void TrainingBlessingStart(float seconds);
    void NextTrainingScale() override;

    // Both lead to the battle controller unless they are replaced.
    std::function<void(float curveTime, const BattleUserObject*)> sendResult;
    std::function<void(float delay)> requestNextTraining;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    struct BlessingScaleData {
        BlessingRawData blessingRawData;
        std::string fighterId;
        Participant battleUserObject;
        float time = 0;
    };

    BlessingScale* Arrow() { return &m_blessingScale; }
    bool IsRunning() const { return m_blesingPanelState == EBlesingPanelState::Run; }
    bool HasNextEntry() const { return m_trainingBlessIndex + 1 < m_trainingBlessDataList.size(); }
    void OnBlessingClick();
    void OnTimerEnd();
    void Send(float curveTime);
    void ShowSuperSkillGift(float value);
    void ShowValueGift(float value);
    void ShowMiss();
    void Leave();

    BlessingScale m_blessingScale{this, "blessingScale", gauge};
    std::vector<BlessingScaleData> m_trainingBlessDataList;
    std::size_t m_trainingBlessIndex = 0;
    std::string m_charId;
    EBlesingPanelState m_blesingPanelState = EBlesingPanelState::NotInit;
    bool m_isWasTap = false;
};

} // namespace Skarn
