#pragma once

#include "core/helpers/SingletonHelpers.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

namespace Skarn {

/// One request for a runtime permission. It reports exactly once: the answer, or false when it times out, is replaced
/// or is destroyed first.
class PermissionObject : public Component, private Singleton<PermissionObject> {
public:
    using Callback = std::function<void(bool granted)>;

    /// The current request; made when there is none.
    static PermissionObject* Instance() { return CurrentOrNew<PermissionObject>(); }

    /// A timeout of 0 or less runs no timer.
    virtual void SetCallback(Callback callback, float timeout);
    void NotifyAndClear(bool result, bool finish);
    void RunTimeoutTimer(float timeout);
    void StopTimeoutTimer() { m_timeoutHandler.Stop(); }
    void Finish() { Object().Destroy(); }

protected:
    /// Null when the current request is of another kind.
    template <typename Request>
    static Request* CurrentOrNew()
    {
        PermissionObject* current = Singleton::Instance();
        return current ? dynamic_cast<Request*>(current) : &SingletonHelpers::CreateSingletonObject<Request>();
    }

private:
    friend class Singleton<PermissionObject>;

    void Awake() override { RegisterInstance(); }
    void OnDestroy() override { NotifyAndClear(false, false); }

    Callback m_callback;
    RoutineHandle m_timeoutHandler;
};

/// A request for the use of the camera.
class CameraPermissionObject final : public PermissionObject {
public:
    static CameraPermissionObject* Instance() { return CurrentOrNew<CameraPermissionObject>(); }
    static void CheckPermission(Callback callback);

    void RunPermissionCheck();
    /// Takes an answer that the platform gives as text.
    void CamPermissionCallback(const std::string& text);

private:
    Routine Check();

    RoutineHandle m_handler;
};

} // namespace Skarn
