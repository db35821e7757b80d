#pragma once

#include "battle/Battle.h"
#include "core/localization/ScriptLocalization.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

/// Heroes on their cards without a server: the preview HUD drives them, and this only lets them onto the table.
class BattlePreview final : public Battle {
public:
    void Initialize() override
    {
        Object().SetActive(true);
        MakeCurrent();
        m_currentBattleState = EBattleState::BattleReady;
        Hud().ShowMessage(ScriptLocalization::HUD_SCAN_CARD());
    }

private:
    void OnCharacterAdded(const Target&) override { }
};

} // namespace Skarn
