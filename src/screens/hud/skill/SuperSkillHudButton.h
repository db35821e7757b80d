#pragma once

#include "screens/hud/labels/FillTimerUI.h"
#include "ui/common/VisualEffect.h"

namespace Skarn {

/// The offer to spend energy on the super skill. It gives one answer: yes on a press, no on a skip or a time-out.
class SuperSkillHudButton : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, superSkillBtn)
    SKARN_WIDGET(Button, skipSkillButton)
    SKARN_WIDGET(Image, skillIcon)
    SKARN_WIDGET(Label, energyText)
    SKARN_WIDGET(Widget, disableImage)
    SKARN_WIDGET(FillTimerUI, timer)
    SKARN_WIDGET(VisualEffect, superSkillBtnHideVFX)

public:
    explicit SuperSkillHudButton(QObject* parent = nullptr, const char* name = "");

    void Init(const std::string& fighterId, int energyValue, float time, bool isDisabled);
    void Show(std::function<void(bool)> onActivateResult);
    /// Withdraws the offer without an answer.
    void Hide();

private:
    void OnSuperSkillBtnClick();
    void OnSkipSkillBtnclick() { Answer(false); }
    void Answer(bool isActivated);

    std::function<void(bool)> m_onActivateResult;
};

} // namespace Skarn
