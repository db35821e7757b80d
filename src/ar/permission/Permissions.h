#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"

namespace Skarn {

/// The one place to learn whether the camera may be used.
class Permissions final : public Component, public Singleton<Permissions> {
public:
    /// Asks behind the waiting screen, after a moment. A later call replaces the callback.
    void CameraPermissionCheck(std::function<void(bool granted)> onCameraPermissionChecked);

private:
    void Awake() override { RegisterInstance(); }
    void OnCamPermissionChecked(bool result);

    RoutineHandle m_permChecker;
    std::function<void(bool)> m_onCameraPermissionChecked;
};

} // namespace Skarn
