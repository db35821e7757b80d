/*
 * Switches the device camera on and off, takes its frames and shares them between the tracker and
 * the registered readers. Initialize() checks the device a step later, creates the tracker and
 * raises OnStarted before OnInitialized. After that, each Update() settles the camera's state,
 * takes a new frame, then either tracks cards or shows the plain picture, and last tells the
 * subscribers about the frame. While cards are tracked, the background comes from the tracker's
 * result and not straight from the camera.
 */
#include "ar/session/ArEngine.h"

#include "engine/Assets.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"

namespace Skarn {
namespace {

CameraDevice& Device()
{
    return Platform::Current().Camera();
}

EArInitError CheckDevice()
{
    if (!Device().HasPermission())
        return EArInitError::PermissionDenied;
    // Without a camera the tracker runs on an empty feed, so that every mode can be played on the stand.
    if (Device().Name().empty())
        return EArInitError::None;
    if (!Device().Start())
        return EArInitError::CameraUnavailable;
    // This was only a trial start. Stopping again matches m_isCameraOn, which is still false, and
    // leaves the real start to SwitchCamera().
    Device().Stop();
    return EArInitError::None;
}

std::vector<TargetLoader> LoadersOf(const std::vector<ArPicture>& pictures)
{
    std::vector<TargetLoader> loaders;
    for (const ArPicture& picture : pictures) {
        // The key is copied into the loader, so it does not depend on `pictures` when it runs. A
        // picture without a file yields a null image.
        loaders.emplace_back([key = picture.key] {
            const std::optional<std::filesystem::path> file = Assets::FindPicture(key);
            return file ? QImage(QString::fromStdString(file->string())) : QImage();
        });
    }
    return loaders;
}

} // namespace

ArEngine::ArEngine(GameObject& arCamera)
    : m_arCamera(&arCamera)
    , m_world(arCamera)
{
}

void ArEngine::Awake()
{
    RegisterInstance();
    Platform::Current().OnPause.Add(this, &ArEngine::OnApplicationPause);
}

void ArEngine::OnDestroy()
{
    m_tracker.reset();
    if (m_isCameraOn)
        Device().Stop();
}

void ArEngine::Initialize()
{
    // Calls made while one is pending share its single answer.
    if (!m_initialization.IsRunning())
        m_initialization = Delay(0, [this] { FinishInitialization(); });
}

void ArEngine::FinishInitialization()
{
    // A repeated initialisation skips the device check, whose Stop() would cut off a running
    // camera.
    const EArInitError error = IsInitialized() ? EArInitError::None : CheckDevice();
    if (error == EArInitError::None && !m_tracker) {
        // An empty feed shows no card, so learning them would be seconds of work for nothing.
        m_tracker.emplace(Device().Name().empty() ? std::vector<TargetLoader>() : LoadersOf(m_world.Pictures()));
        OnStarted.Raise();
    }
    OnInitialized.Raise(error);
}

void ArEngine::SetTracking(bool isTracking)
{
    m_isTracking = isTracking;
    if (!isTracking)
        m_world.DropAll();
}

bool ArEngine::SetFrameReader(const Tracked& reader, bool wantsFrames)
{
    if (!IsInitialized())
        return false;
    // Readers are kept as a set of addresses, so registering twice is still undone by one release.
    if (wantsFrames)
        m_readers.insert(&reader);
    else
        m_readers.erase(&reader);
    return true;
}

void ArEngine::OnApplicationPause(bool isPaused)
{
    // Stored even before initialisation, so that an engine which starts during a pause leaves the
    // camera off.
    m_isPaused = isPaused;
    if (!IsInitialized())
        return;
    SwitchCamera(); // A paused game may get no further frame in which to release the camera.
    OnPaused.Raise(isPaused);
}

void ArEngine::Update()
{
    if (!IsInitialized())
        return;
    SwitchCamera();
    const bool hasNewFrame = TakeFrame();

    const bool isShown = m_arCamera->IsActiveInHierarchy();
    // True only in the update in which the object goes from shown to hidden, so the world is reset
    // once.
    if (std::exchange(m_wasShown, isShown) && !isShown) {
        m_world.DropAll();
        m_world.ResetCamera();
    }
    if (isShown && m_isTracking && m_tracker->IsReady()) {
        Track(hasNewFrame);
    } else {
        // Results still waiting are thrown away, or old card places would appear when tracking
        // resumes.
        m_tracker->DropResults();
        m_picture.SetPixels(isShown ? m_cameraImage : QImage());
    }
    if (hasNewFrame)
        OnStateUpdated.Raise();
}

void ArEngine::SwitchCamera()
{
    const bool isWanted = !m_isPaused && (m_arCamera->IsActiveInHierarchy() || !m_readers.empty());
    // The exchange stores the wanted state and returns the former one, so the device is touched
    // only on a change.
    if (std::exchange(m_isCameraOn, isWanted) == isWanted)
        return;
    if (isWanted) {
        Device().Start();
    } else {
        Device().Stop();
        m_cameraImage = {};
    }
}

bool ArEngine::TakeFrame()
{
    if (!m_isCameraOn)
        return false;
    const CameraFrame frame = Device().LatestFrame();
    // A repeated number means the frame was already taken. The null test lets through a first
    // frame numbered 0, equal to the initial m_frameNumber, and the same frame again after
    // SwitchCamera() emptied the image.
    if (frame.image.isNull() || (frame.number == m_frameNumber && !m_cameraImage.isNull()))
        return false;
    m_frameNumber = frame.number;
    m_cameraImage = frame.image;
    return true;
}

void ArEngine::Track(bool hasNewFrame)
{
    if (hasNewFrame)
        m_tracker->Submit(m_cameraImage, {m_maxTargets, m_world.DisabledTargets()});
    if (const std::optional<TrackedFrame> result = m_tracker->TakeResult()) {
        // Image and targets come from the same result, so cards stay aligned with the background
        // even when tracking lags behind the camera.
        m_picture.SetPixels(result->image);
        m_world.Show(result->targets);
    }
    m_world.DropMissing();
}

} // namespace Skarn
