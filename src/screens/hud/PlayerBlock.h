#pragma once

#include "presentation/hud/FighterHealth.h"
#include "screens/hud/skill/SuperSkillIconHUD.h"
#include "ui/common/FighterIcon.h"
#include "ui/common/VisualEffect.h"

namespace Skarn {

/// Everything that the battle HUD shows of one side; drawn by PlayerPanel.qml and PlayerPanelOverlay.qml.
class PlayerBlock : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a HUD")
    SKARN_WIDGET(Widget, panelBg)
    SKARN_WIDGET(FighterIcon, fighterIcon)
    SKARN_CHILD(FighterHealth, healthBar)
    SKARN_WIDGET(ScaleStats, scaleStatsBar)
    SKARN_WIDGET(FightersNumberUI, fightersNumber)
    SKARN_WIDGET(SuperSkillIconHUD, superSkillIcon)
    SKARN_WIDGET(VisualEffect, updateHUDVfx)

public:
    explicit PlayerBlock(bool isRight) { healthBar.SetRight(isRight); }

    /// Hides every part, until the battle sets it.
    void Clear()
    {
        panelBg.SetActive(false);
        fighterIcon.SetActive(false);
        healthBar.Object().SetActive(false);
        scaleStatsBar.ForceHide();
        fightersNumber.Hide();
        superSkillIcon.ForceHide();
    }
};

} // namespace Skarn
