#pragma once

#include "engine/Component.h"

namespace Skarn {

/// Switches for developers; all are off in a released game.
struct DeveloperSwitches {
    bool disableLoadSceneFromBudnle = false;
    bool disableRandomActionsExecutor = false;
    bool enableDebugButtonsHUD = false;
    bool isPreviewWithoutAr = false;
};

/// Offers the developer switches to the rest of the game.
class GameSettings final : public Component {
public:
    explicit GameSettings(DeveloperSwitches switches = {})
        : m_switches(switches)
    {
        s_instance = this;
    }

    /// The one created last.
    static GameSettings* Instance() { return s_instance; }

    bool DisableLoadSceneFromBudnle() const { return m_switches.disableLoadSceneFromBudnle; }
    bool DisableRandomActionsExecutor() const { return m_switches.disableRandomActionsExecutor; }
    bool EnableDebugButtonsHUD() const { return m_switches.enableDebugButtonsHUD; }
    bool IsPreviewWithoutAr() const { return m_switches.isPreviewWithoutAr; }

private:
    static inline Weak<GameSettings> s_instance;

    DeveloperSwitches m_switches;
};

} // namespace Skarn
