/*
 * Owns the AR camera, the UI camera beneath it and the tracker, and passes requests and events
 * between the tracker and the game. InitArEngine stores two callbacks, which OnArEngineInitialized
 * uses up. When the engine has started, tracking is switched off again, so recognition waits for
 * SetEnable(true). LateUpdate keeps the AR camera's lens matched to the part of the picture that
 * is visible.
 */
#include "ar/session/ArManager.h"

#include "ar/picture/CamImageFitter.h"
#include "ar/session/ArEngine.h"
#include "ar/session/CopyCameraProps.h"
#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "engine/scene/Light.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"

#include <QtMath>

namespace Skarn {
namespace {

/// What is assumed until the first frame.
constexpr QSize UsualFrameSize(1280, 720);

/// The field of view of the part of a frame that is seen in a view of that shape.
float ShownFieldOfView(QSize frameSize, float aspect)
{
    // The share applies to the tangent of the half angle, not to the angle. If half the height of
    // a 60 degree frame is shown, tan 30 = 0.577 becomes 0.289, which gives about 32 degrees, not
    // 30.
    const double shownShare = CamImageFitter::ShownPart(frameSize, aspect).height() / frameSize.height();
    const double halfAngle = std::atan(shownShare * std::tan(qDegreesToRadians(VerticalFieldOfView(frameSize)) / 2));
    return static_cast<float>(qRadiansToDegrees(2 * halfAngle));
}

} // namespace

ArManager::ArManager()
    : m_arCamera(AddChild<Skarn::Camera>("ARCamera"))
    , m_uiCamera(m_arCamera.AddChild<Skarn::Camera>("ARUICamera"))
    , m_tracker(AddChild<ArEngine>("ArEngine", m_arCamera.Object()))
{
    m_arCamera.Object().SetActive(false);
    Light::AddStudioRig(m_arCamera.Object());
    m_uiCamera.depth = m_arCamera.depth - 1;

    using enum CopyCameraProps::ECopyProps;
    auto& copier = m_uiCamera.Object().AddComponent<CopyCameraProps>();
    copier.srcCamera = &m_arCamera;
    copier.dstCamera = &m_uiCamera;
    // Position and rotation need no copying, because the UI camera is a child of the AR camera.
    copier.propsToCopy = {Projection, FOV, ClipPlanes};
}

void ArManager::Awake()
{
    RegisterInstance();
    m_tracker.OnInitialized.Add(this, &ArManager::OnArEngineInitialized);
    m_tracker.OnStarted.Add(this, &ArManager::OnArEngineStarted);
    m_tracker.OnPaused.Add(this, &ArManager::OnArEnginePaused);
}

void ArManager::LateUpdate()
{
    const QImage& frame = Picture()->Pixels();
    // A null image has a height of zero, which ShownFieldOfView would divide by, hence the assumed
    // size.
    m_arCamera.fieldOfView = ShownFieldOfView(frame.isNull() ? UsualFrameSize : frame.size(), m_arCamera.Aspect());
}

void ArManager::InitArEngine(Action onInitialized, Action onError)
{
    m_onInitialized = std::move(onInitialized);
    m_onError = std::move(onError);
    m_tracker.Initialize();
}

bool ArManager::IsInitialized() const
{
    return m_tracker.IsInitialized();
}

void ArManager::SetEnable(bool isEnable)
{
    if (m_tracker.IsTracking() != isEnable)
        m_tracker.SetTracking(isEnable);
}

void ArManager::SetMaxSimultaneousImageTargets(int maxTargets)
{
    m_tracker.SetMaxTargets(maxTargets);
}

void ArManager::CameraStart()
{
    Platform::Current().Camera().SetContinuousAutofocus();
}

CameraTexture* ArManager::Picture() const
{
    return &m_tracker.Picture();
}

void ArManager::OnArEngineInitialized(EArInitError error)
{
    // Both are taken out of the members before either runs, so a callback may call InitArEngine
    // again without its new callbacks being lost.
    const Action onInitialized = std::exchange(m_onInitialized, {});
    const Action onError = std::exchange(m_onError, {});
    if (error != EArInitError::None)
        Log::Warning(Format("[ArManager::OnArEngineInitialized] {0}", error));
    // The error callback is optional, and calling an empty std::function throws.
    if (const Action& callback = error == EArInitError::None ? onInitialized : onError)
        callback();
}

void ArManager::OnArEngineStarted()
{
    SetEnable(false);
    CameraStart();
}

void ArManager::OnArEnginePaused(bool isPaused)
{
    // The event also reports the pause itself; autofocus is requested again just on resuming.
    if (isPaused)
        return;
    Log::Info("[ArManager::OnArEnginePaused] Resumed");
    CameraStart();
}

} // namespace Skarn
