/*
 * Runs one timed offer from Init through Show to a single answer. Init sets the icon, the energy
 * and the time, and Show keeps the callback and starts the timer. Both buttons and the timer's end
 * lead to Answer, which closes the offer and then calls back.
 */
#include "screens/hud/skill/SuperSkillHudButton.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"

namespace Skarn {

SuperSkillHudButton::SuperSkillHudButton(QObject* parent, const char* name)
    : Widget(parent, name)
{
    superSkillBtn.OnClick.Add(this, &SuperSkillHudButton::OnSuperSkillBtnClick);
    skipSkillButton.OnClick.Add(this, &SuperSkillHudButton::OnSkipSkillBtnclick);
    timer.OnTimeEnd.Add(this, [this] { Answer(false); });
    Hide();
}

void SuperSkillHudButton::Init(const std::string& fighterId, int energyValue, float time, bool isDisabled)
{
    const CharactersSettings& characters = SkarnSettings::Instance()->CharactersSettings();
    skillIcon.SetPicture(characters.GetCharacterSuperSkillIcon(fighterId).SuperSkillIcon);
    energyText.SetText(std::to_string(energyValue));
    disableImage.SetActive(isDisabled);
    superSkillBtn.SetInteractable(!isDisabled);
    timer.Init(time);
}

void SuperSkillHudButton::Show(std::function<void(bool)> onActivateResult)
{
    constexpr float PulseScale = 1.08f;
    constexpr float PulseSeconds = 0.4f;

    m_onActivateResult = std::move(onActivateResult);
    SetActive(true);
    timer.Run();
    if (superSkillBtn.Interactable())
        Tween::Scale(skillIcon, PulseScale, PulseSeconds).Ease(QEasingCurve::InOutSine).Yoyo(Tween::Forever);
}

void SuperSkillHudButton::Hide()
{
    m_onActivateResult = {};
    SetActive(false);
    timer.Stop();
    Tween::KillAll(skillIcon);
    // The endless pulse may be cut off anywhere up to 1.08, so the scale is set back.
    skillIcon.SetScale(1);
    superSkillBtnHideVFX.SetActive(false);
}

void SuperSkillHudButton::OnSuperSkillBtnClick()
{
    Answer(true);
    // Comes after Answer, whose Hide switches this effect off.
    superSkillBtnHideVFX.SetActive(true);
    superSkillBtnHideVFX.Launch();
    PlaySfx(ESfxType::BlessPanelGiftSkill);
}

void SuperSkillHudButton::Answer(bool isActivated)
{
    // Taken out before Hide clears it, and called only after Hide, so a callback that shows a new
    // offer does not have it closed.
    const auto onActivateResult = std::move(m_onActivateResult);
    Hide();
    if (onActivateResult)
        onActivateResult(isActivated);
}

} // namespace Skarn
