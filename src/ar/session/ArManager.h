#pragma once

#include "ar/picture/CameraTexture.h"
#include "ar/picture/UIARCameraDimmer.h"
#include "engine/Singleton.h"

namespace Skarn {

class ArEngine;
class Camera;
enum class EArInitError;

/// The game's handle on the image tracker and on the camera that looks through the phone's.
class ArManager : public Component, public Singleton<ArManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(Skarn::CameraTexture* picture READ Picture CONSTANT)
    SKARN_CHILD(UIARCameraDimmer, dimmer)

public:
    using Action = std::function<void()>;

    ArManager();

    /// Its object is inactive at first. Activating it shows the camera's picture behind the scene.
    Skarn::Camera& Camera() const { return m_arCamera; }
    /// The camera that floating texts face: at the AR camera's place, with its lens.
    Skarn::Camera& UiCamera() const { return m_uiCamera; }
    ArEngine& Tracker() const { return m_tracker; }

    /// One of the callbacks follows later. A second call replaces both.
    void InitArEngine(Action onInitialized, Action onError = {});
    bool IsInitialized() const;
    /// Whether there is a manager, and it is initialised.
    static bool IsRunning() { return Instance() && Instance()->IsInitialized(); }

    void StartTracking() { SetEnable(true); }
    void StopTracking() { SetEnable(false); }
    /// Switching tracking off loses every card; the picture goes on.
    void SetEnable(bool isEnable);
    void SetMaxSimultaneousImageTargets(int maxTargets);

    void CameraStart();
    /// The camera stops by itself once nothing needs it.
    void CameraStop() { }

private:
    void Awake() override;
    void LateUpdate() override;

    CameraTexture* Picture() const;
    void OnArEngineInitialized(EArInitError error);
    void OnArEngineStarted();
    void OnArEnginePaused(bool isPaused);

    Skarn::Camera& m_arCamera;
    Skarn::Camera& m_uiCamera;
    ArEngine& m_tracker;
    Action m_onInitialized;
    Action m_onError;
};

} // namespace Skarn
