/*
 * Fills small HUD labels and switches their widgets on and off. The plain ones appear and vanish
 * at once, while those built on FadingWidget take FadeSeconds each way. ScaleStats and
 * DamageCoefHUD start the fade first and then set their text through their public update methods.
 */
#include "screens/hud/labels/HudLabels.h"

#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Tween.h"

namespace Skarn {

namespace {

constexpr float FadeSeconds = 0.4f;

} // namespace

void RoundInfoUI::Show(int round)
{
    infoText.BindText([round] { return Format("{0} {1}", ScriptLocalization::HUD_INGAME_ROUND_TEXT(), round); });
    SetActive(true);
}

void GameLevelInfoUI::Show(int level)
{
    infoText.BindText(
        [level] { return Format(StringHelpers::DeEscape(ScriptLocalization::HUD_LEVEL_TITLE()), level); });
    SetActive(true);
}

void FightersNumberUI::Show(int number)
{
    SetActive(true);
    UpdateNumber(number);
}

void FadingWidget::FadeIn()
{
    // A Hide still fading out would end in ForceHide and switch off the widget that is being
    // shown.
    Tween::KillAll(*this);
    SetActive(true);
    SetAlpha(0);
    Tween::Fade(*this, 1, FadeSeconds).Ease(QEasingCurve::Linear);
}

void FadingWidget::Hide()
{
    // The widget stays active until the fade is over; only then does ForceHide switch it off.
    Tween::Fade(*this, 0, FadeSeconds).Ease(QEasingCurve::Linear).OnComplete([this] { ForceHide(); });
}

void FadingWidget::ForceHide()
{
    Tween::KillAll(*this);
    SetActive(false);
}

void ScaleStats::Show(int energy, float damageCoef)
{
    FadeIn();
    UpdateDamageCoef(damageCoef);
    UpdateEnergy(energy);
}

void ScaleStats::UpdateDamageCoef(float damageCoef)
{
    damageCoefText.SetText(Format("X {0:F2}", damageCoef));
}

void DamageCoefHUD::Show(float damageCoef)
{
    FadeIn();
    UpdateDamageCoef(damageCoef);
}

void DamageCoefHUD::UpdateDamageCoef(float damageCoef)
{
    damagCoefText.SetText(Format("x {0:F2}", damageCoef));
}

} // namespace Skarn
