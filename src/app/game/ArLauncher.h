#pragma once

#include "app/GameSeams.h"

namespace Skarn {

/// Obtains the camera permission and starts the AR tracker behind the waiting screen. When the tracker is of no use,
/// it switches AR mode off, so that battles are fought on the stand.
class ArLauncher final : public Component {
public:
    using Action = GameSeams::Action;

    explicit ArLauncher(const GameSeams& seams);

    /// The check of the start-up chain. `onAnswered` follows the player's answer and does not wait for the tracker.
    void StartPermissionCheck(Action onAnswered);

    /// The check before a mode that needs the camera. `onUsable` may find the waiting screen still up.
    void CheckCamPermissionBeforeArMode(Action onUsable, Action onUnusable);

private:
    void OnCamCheckedBeforeArMode(bool granted, Action onUsable, Action onUnusable);
    Routine InitArEngine(Action onInitialized, Action onError);
    void OnArEngineInitialized();

    const GameSeams& m_seams;
    std::chrono::system_clock::time_point m_debugStartTime;
};

} // namespace Skarn
