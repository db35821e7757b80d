#pragma once

#include "data/blessing/BlessingDataProvider.h"
#include "ui/UIManager.h"

#include <memory>

// What a battle asks of the panel that is registered as EPanelType::BlessingScale. A panel derives from PanelBase and
// from one of these, and hands its taps to BattleController::BlessSendResult.

namespace Skarn {

/// The form that is played before each round.
class IRoundBlessingPanel {
public:
    virtual ~IRoundBlessingPanel() = default;

    /// The settings are always playable: the battle itself answers those that are not.
    virtual void Init(const std::string& playerId, const std::string& fighterId,
        std::shared_ptr<const IBlessingProvider> provider) = 0;
    /// `seconds` is the length of the server's window.
    virtual void BlessingStart(float seconds) = 0;
    virtual void SetResult(float valueGain, int energy) = 0;
};

/// The first form, which chains the games of a training.
class ITrainingBlessingPanel {
public:
    virtual ~ITrainingBlessingPanel() = default;

    virtual void ResetData() = 0;
    virtual void NextTrainingScale() = 0;
};

/// The registered panel; null when it is not of that form.
template <typename Form>
Form* BlessingPanel()
{
    return dynamic_cast<Form*>(UIManager::GetPanel(EPanelType::BlessingScale));
}

} // namespace Skarn
