/*
 * Delays a camera check by 0.4 seconds, runs it behind the waiting screen and passes the result to
 * the latest callback.
 */
#include "ar/permission/Permissions.h"

#include "ar/permission/PermissionObject.h"
#include "engine/Log.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr float CheckDelay = 0.4f;

} // namespace

void Permissions::CameraPermissionCheck(std::function<void(bool)> onCameraPermissionChecked)
{
    Log::Info("Run camera permission check");
    m_onCameraPermissionChecked = std::move(onCameraPermissionChecked);
    // Two calls within the delay thus lead to one check.
    m_permChecker.Stop();
    m_permChecker = Delay(CheckDelay, [this] {
        UIManager::ShowWaitingScreen();
        CameraPermissionObject::CheckPermission(Guard([this](bool result) { OnCamPermissionChecked(result); }));
    });
}

void Permissions::OnCamPermissionChecked(bool result)
{
    UIManager::HideWaitingScreen();
    Log::Info(
        result ? "<color=green>Camera permission granted</color>" : "<color=red>Camera permission denied</color>");
    // A copy, so the callback may call CameraPermissionCheck and replace the member while it runs.
    if (const auto callback = m_onCameraPermissionChecked)
        callback(result);
}

} // namespace Skarn
