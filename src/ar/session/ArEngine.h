#pragma once

#include "ar/picture/CameraTexture.h"
#include "ar/session/ArWorld.h"
#include "core/helpers/EnumHelpers.h"
#include "engine/ReadyEvent.h"
#include "engine/Singleton.h"
#include "vision/TrackingThread.h"

namespace Skarn {

enum class EArInitError { None, PermissionDenied, CameraUnavailable };
SKARN_ENUM_NAMES(EArInitError, None, PermissionDenied, CameraUnavailable);

/// Feeds the device's camera to the image tracker and to whoever else reads frames.
///
/// The camera runs only while the AR camera's object is active or a reader is registered. Cards are tracked only
/// while that object is active and tracking is on.
class ArEngine final : public Component, public Singleton<ArEngine> {
public:
    explicit ArEngine(GameObject& arCamera);

    /// Answers through OnInitialized in the next frame; the pictures are learnt in the background afterwards.
    void Initialize();
    bool IsInitialized() const { return OnStarted.IsReady(); }

    bool IsTracking() const { return m_isTracking; }
    void SetTracking(bool isTracking);
    int MaxTargets() const { return m_maxTargets; }
    void SetMaxTargets(int maxTargets) { m_maxTargets = maxTargets; }

    /// Asks for frames, or gives them up, as a reader must before it ends. False when there is no camera to deliver
    /// them.
    bool SetFrameReader(const Tracked& reader, bool wantsFrames);
    /// The camera's newest frame; null when it has none.
    const QImage& CameraImage() const { return m_cameraImage; }
    /// The frame to draw behind the scene: the one in which the cards' places were measured.
    CameraTexture& Picture() { return m_picture; }
    /// Pictures must be added before the initialisation.
    ArWorld& World() { return m_world; }

    Event<EArInitError> OnInitialized;
    ReadyEvent OnStarted;
    Event<bool> OnPaused;
    /// Raised for each new frame of the camera.
    Event<> OnStateUpdated;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void FinishInitialization();
    void OnApplicationPause(bool isPaused);
    void SwitchCamera();
    bool TakeFrame();
    void Track(bool hasNewFrame);

    Weak<GameObject> m_arCamera;
    ArWorld m_world;
    CameraTexture m_picture;
    std::optional<TrackingThread> m_tracker;
    std::set<const Tracked*> m_readers;
    RoutineHandle m_initialization;
    QImage m_cameraImage;
    std::uint64_t m_frameNumber = 0;
    int m_maxTargets = 1;
    bool m_isTracking = true;
    bool m_isPaused = false;
    bool m_isCameraOn = false;
    bool m_wasShown = false;
};

} // namespace Skarn
