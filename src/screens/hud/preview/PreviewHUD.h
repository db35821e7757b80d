#pragma once

#include "data/records/FighterData.h"
#include "presentation/targets/CardTargets.h"
#include "screens/hud/TableHUD.h"
#include "ui/common/SimpleButton.h"

namespace Skarn {

/// The HUD for looking at heroes without a battle.
class PreviewHUD : public TableHUD {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HUDs are made by the UI manager")
    SKARN_WIDGET(Button, legendaryViewButton)
    SKARN_WIDGET(Button, selectCharButton)
    SKARN_WIDGET(Button, matchmakingButton)
    /// Tells that the player does not own the hero.
    SKARN_WIDGET(Widget, charBlockedPanel)
    /// Each of these buttons commands every fighter on the table.
    SKARN_LIST(SimpleButton, debugTools)

public:
    PreviewHUD();

    void ToggleDebugTools() override { debugTools.SetActive(!debugTools.Active()); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnHelpBtnClick() override;
    void BeforeExit() override;

private:
    void AddDebugTool(const std::string& name, std::function<void(CharacterContainer&)> command);
    void OnCharacterAdded(const CardTargets::Target& target);
    void OnCharacterDestroyed(const std::string& charId);
    void OnLegendaryBtnClick();
    void OnSelectCharBtnClick();
    void OnMatchmakingBtnClick();

    FightersData<> m_fightersCache;
    /// The registry that was current when the HUD was shown; null while it is hidden.
    Weak<CardTargets> m_targets;
    bool m_wasShown = false;
};

} // namespace Skarn
