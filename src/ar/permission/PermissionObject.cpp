/*
 * Asks for a permission and reports the answer once. CheckPermission stores the callback with a
 * limit of five seconds and starts Check, which asks the camera if needed, waits half a second and
 * looks again. Answer, time-out, replacement and destruction all pass through NotifyAndClear.
 */
#include "ar/permission/PermissionObject.h"

#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"

namespace Skarn {
namespace {

constexpr float CameraTimeout = 5;
constexpr float AnswerSeconds = 0.5f;

} // namespace

void PermissionObject::SetCallback(Callback callback, float timeout)
{
    // A request that is being replaced still gets its answer, false.
    NotifyAndClear(false, false);
    m_callback = std::move(callback);
    RunTimeoutTimer(timeout);
}

void PermissionObject::NotifyAndClear(bool result, bool finish)
{
    // Emptied before the call, so the destruction that follows finds no callback to report to a
    // second time.
    if (const Callback callback = std::exchange(m_callback, {}))
        callback(result);
    if (finish)
        Finish();
}

void PermissionObject::RunTimeoutTimer(float timeout)
{
    StopTimeoutTimer();
    if (timeout > 0)
        m_timeoutHandler = Delay(timeout, [this] { NotifyAndClear(false, true); });
}

void CameraPermissionObject::CheckPermission(Callback callback)
{
    CameraPermissionObject* request = Instance();
    // Null means that a request of another kind is current, so this one is refused at once.
    if (!request)
        return callback(false);
    request->SetCallback(std::move(callback), CameraTimeout);
    request->RunPermissionCheck();
}

void CameraPermissionObject::RunPermissionCheck()
{
    m_handler.Stop();
    m_handler = StartRoutine(Check());
}

void CameraPermissionObject::CamPermissionCallback(const std::string& text)
{
    NotifyAndClear(QString::fromStdString(text).trimmed().toLower() == "true", true);
}

Routine CameraPermissionObject::Check()
{
    CameraDevice& camera = Platform::Current().Camera();
    if (!camera.HasPermission()) {
        camera.RequestPermission();
        co_await WaitSeconds(AnswerSeconds);
    }
    NotifyAndClear(camera.HasPermission(), true);
}

} // namespace Skarn
