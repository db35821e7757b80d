/*
 * Runs the one-tap multiplier game, alone or as a chain of training entries. Init loads one
 * fighter's settings, BlessingStart sets the arrow and the timer going, and a tap or the end of
 * the time stops both. The curve time goes out through sendResult, and SetResult later shows the
 * gift and leaves the panel. In a training, Leave asks for the next entry, and NextTrainingScale
 * moves the index on and goes through Init and BlessingStart again. The panel state decides
 * whether a tap or the timer still counts.
 */
#include "screens/hud/training/BlessingScalePanel.h"

#include "battle/BattleController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "screens/hud/blessing/BlessingFeedback.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

namespace {

constexpr float DelayAfterResult = 1.5f;
constexpr float DelayForShow = 0.4f;
constexpr float DelayForHide = 0.3f;
// A result of exactly 1 is still a miss, while 1.2 is shown as a value.
constexpr float MissValue = 1;
// GetZoneName compares with this, whereas SetResult goes by its isBlessed flag.
constexpr float BlessValue = 2;

} // namespace

BlessingScalePanel::BlessingScalePanel()
    : sendResult([](float curveTime, const BattleUserObject* participant) {
        // The controller is looked up at each call, and the result is dropped when there is none.
        if (BattleController* controller = BattleController::Instance())
            controller->BlessSendResult(curveTime, participant);
    })
    , requestNextTraining([](float delay) {
        if (BattleController* controller = BattleController::Instance())
            controller->BlessTrainingNext(delay);
    })
{
    tapButton.OnPress.Add(this, &BlessingScalePanel::OnBlessingClick);
    blessingTimer.OnTimeEnd.Add(this, &BlessingScalePanel::OnTimerEnd);
}

void BlessingScalePanel::OnShow()
{
    PlaySfx(ESfxType::BlessPanelOut);
    for (Label* gift : {&sskillGiftText, &valueGiftText, &missGiftText})
        gift->SetActive(false);
    m_blesingPanelState = EBlesingPanelState::NotInit;
}

void BlessingScalePanel::OnHide()
{
    StopAllRoutines();
    m_blessingScale.Stop();
    blessingTimer.Stop();
    PlaySfx(ESfxType::BlessPanelOut);
}

void BlessingScalePanel::Init(const std::string& fighterId, const BlessingRawData& blessingRawData)
{
    // Decoding comes before any member changes, so settings that throw leave the panel as it was.
    const auto provider = std::make_shared<BlessingDataProvider>(blessingRawData);
    const std::vector<BlessingZone> zones = provider->Zones();

    m_charId = fighterId;
    m_blesingPanelState = EBlesingPanelState::Init;
    blessingTimer.Show(0);
    // The settings must be in place before the toss below, which reads the curve's length for the
    // right border.
    m_blessingScale.SetBlessing(provider);
    m_blessingScale.Reset();
    m_blessingScale.ResetArrowPosForseRandom();
    // ShowMiss may have left the cursor shrunk, or still shrinking.
    Tween::KillAll(cursor);
    cursor.SetScale(1);
    charIcon.SetPicture(SkarnSettings::Instance()->CharactersSettings().GetCharacterIcon(fighterId));
    // The fraction is cut off, not rounded: 99.9 shows as 99.
    durabilityText.SetText(std::to_string(MathHelpers::RoundToInt(std::trunc(provider->Endurance()))));
    // Zones run from the outermost inwards, so the last one is the centre.
    centerSkillIcon.SetActive(!zones.empty() && zones.back().Type == EZoneType::Bless);
}

void BlessingScalePanel::BlessingStart(float seconds)
{
    m_isWasTap = false;
    m_blesingPanelState = EBlesingPanelState::Run;
    blessingTimer.Start(seconds);
    m_blessingScale.Run();
    if (GamePlayHUD* hud = UIManager::Instance()->GamePlayHUD())
        hud->ShowMessage(ScriptLocalization::HUD_SCALE_HINT());
}

void BlessingScalePanel::Stop()
{
    if (GamePlayHUD* hud = UIManager::Instance()->GamePlayHUD())
        hud->HideMessage();
    // The state leaves Run before the timer is touched, so a call to OnTimerEnd from here on
    // returns at once.
    m_blesingPanelState = EBlesingPanelState::Stop;
    m_blessingScale.Stop();
    blessingTimer.Stop();
    blessingTimer.Hide();
}

void BlessingScalePanel::ResetData()
{
    m_trainingBlessDataList.clear();
    m_trainingBlessIndex = 0;
}

void BlessingScalePanel::AddBlessDataTarining(
    std::string fighterId, BlessingRawData blessingRawData, Participant participant)
{
    // Only the first entry is loaded here, before its data is moved into the list;
    // NextTrainingScale loads the later ones.
    if (m_trainingBlessDataList.empty())
        Init(fighterId, blessingRawData);
    m_trainingBlessDataList.push_back({std::move(blessingRawData), std::move(fighterId), std::move(participant)});
}

void BlessingScalePanel::TrainingBlessingStart(float seconds)
{
    if (m_trainingBlessDataList.empty())
        return;
    // Ten seconds over two entries give 5 each. The check above keeps an empty list from the
    // division.
    const float share = seconds / float(m_trainingBlessDataList.size());
    for (BlessingScaleData& entry : m_trainingBlessDataList)
        entry.time = share;
    BlessingStart(share);
}

void BlessingScalePanel::NextTrainingScale()
{
    if (!HasNextEntry())
        return;
    const BlessingScaleData& entry = m_trainingBlessDataList[++m_trainingBlessIndex];
    Init(entry.fighterId, entry.blessingRawData);
    // The time is copied because a reference into the list would dangle if ResetData cleared it
    // during the delay.
    Delay(DelayForShow, [this, time = entry.time] { BlessingStart(time); });
}

void BlessingScalePanel::OnBlessingClick()
{
    if (!IsRunning())
        return;
    m_isWasTap = true;
    Stop();
    blessingGiftParticle.Launch();
    PlaySfx(ESfxType::BlessPanelTap);
    // Stopping the arrow keeps its curve time, so this still reads the moment of the tap.
    Send(m_blessingScale.CurveTime());
}

void BlessingScalePanel::OnTestX2BtnClick()
{
    constexpr float TestCurveTime = 0.5f;

    if (!IsRunning())
        return;
    Stop();
    Send(TestCurveTime);
}

void BlessingScalePanel::OnTimerEnd()
{
    if (!IsRunning())
        return;
    Stop();
    // Only the last entry of a training reports a timeout, as curve time 0; in other cases nothing
    // is sent.
    if (!m_trainingBlessDataList.empty() && !HasNextEntry())
        Send(0);
}

void BlessingScalePanel::Send(float curveTime)
{
    const bool isTraining = !m_trainingBlessDataList.empty();
    sendResult(curveTime, isTraining ? m_trainingBlessDataList[m_trainingBlessIndex].battleUserObject.get() : nullptr);
}

// A zone takes the values above its outer neighbour's, up to and including its own, and is named
// by its position from 1. With zone values 1, 1.2 and 1.5, a value of 1.2 gives "2" and 1.3 gives
// "3", while 1.6 fits none and gives "miss".
std::string BlessingScalePanel::GetZoneName(float value) const
{
    if (value >= BlessValue)
        return "bless";
    if (value > MissValue && m_blessingScale.Blessing()) {
        const std::vector<BlessingZone> zones = m_blessingScale.Blessing()->Zones();
        for (std::size_t i = 1; i < zones.size(); ++i) {
            if (zones[i - 1].Value < value && value <= zones[i].Value)
                return std::to_string(i + 1);
        }
    }
    return "miss";
}

void BlessingScalePanel::SetResult(bool isBlessed, float value)
{
    Stop();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->ScaleZone(GetZoneName(value), m_charId);

    if (isBlessed)
        ShowSuperSkillGift(value);
    else if (value > MissValue)
        ShowValueGift(value);
    else
        ShowMiss();
    Delay(DelayAfterResult, [this] { Leave(); });
}

void BlessingScalePanel::ShowSuperSkillGift(float value)
{
    constexpr float FadeDelay = 1;
    constexpr float FadeSeconds = 0.1f;
    constexpr float ValueDelay = 0.5f;

    const std::string term = StringHelpers::ToUpper(m_charId) + "_SKILL";
    // A fighter "abc" gets the term "ABC_SKILL" if the translations have it, or else the general
    // one.
    sskillGiftText.SetTerm(Translator::Current().Find(term) ? term : "HUD_SUPER_SKILL");
    FloatAway(sskillGiftText, FadeDelay, FadeSeconds);
    skillActivationParticle.Launch();
    PlaySfx(ESfxType::BlessPanelGiftSkill);
    // The value follows after half a second, well before SetResult's delay of 1.5 seconds closes
    // the panel.
    Delay(ValueDelay, [this, value] { ShowValueGift(value); });
}

void BlessingScalePanel::ShowValueGift(float value)
{
    valueGiftText.SetText(Format("{0:F2}", value));
    FloatAway(valueGiftText);
}

void BlessingScalePanel::ShowMiss()
{
    constexpr float ShrinkSeconds = 0.4f;

    missGiftText.SetText(m_isWasTap ? ScriptLocalization::HUD_SCALE_MISS() : ScriptLocalization::HUD_SCALE_TIMEOUT());
    FloatAway(missGiftText);
    Tween::Scale(cursor, 0, ShrinkSeconds).Ease(QEasingCurve::Linear);
}

void BlessingScalePanel::Leave()
{
    UIManager::HidePanel(EPanelType::BlessingScale);
    if (HasNextEntry())
        requestNextTraining(DelayForHide);
}

} // namespace Skarn
