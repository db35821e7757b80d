/*
 * Reads the device's camera directly and offers its picture as 32-bit pixels. Start() settles the
 * permission first, and only then is m_webCam set; until that moment Run(), Stop() and the size
 * queries do nothing or answer zero. From then on Update() copies the newest frame to the texture
 * and restarts a camera whose picture is unusable. Once the picture is usable, it waits for size,
 * name and rotation to hold still before it raises onReady, once.
 */
#include "ar/scanning/QRWebCamera.h"

#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"

namespace Skarn {
namespace {

/// A camera that is still starting gives a tiny placeholder.
constexpr int PlaceholderWidth = 100;
constexpr int RightAngle = 90;
constexpr int MinInitFrames = 3;
/// The platform does not tell a refusal from a player who has not answered yet.
constexpr double PermissionSeconds = 5;

} // namespace

QRWebCamera::QRWebCamera()
    : QRCamera("QRWebCamera")
{
}

std::string QRWebCamera::DefaultCamName()
{
    return Platform::Current().Camera().Name();
}

bool QRWebCamera::IsReady() const
{
    // A width of exactly 100 still counts as the placeholder. The angle must be a multiple of 90,
    // so 0 and 270 pass and 45 does not.
    return m_webCam && m_texture.Pixels().width() > PlaceholderWidth && GetRotation() % RightAngle == 0;
}

bool QRWebCamera::IsPlaying() const
{
    return m_webCam && m_webCam->IsActive();
}

void QRWebCamera::Run()
{
    if (m_webCam && !m_webCam->IsActive())
        m_webCam->Start();
}

void QRWebCamera::Stop()
{
    if (IsPlaying())
        m_webCam->Stop();
}

int QRWebCamera::GetRotation() const
{
    return m_webCam ? m_webCam->RotationAngle() : 0;
}

bool QRWebCamera::IsVerticalyMirrored() const
{
    return !m_webCam || m_webCam->IsVerticallyMirrored();
}

std::vector<QRgb> QRWebCamera::GetPixels32(std::vector<QRgb> cached)
{
    const QImage& image = m_texture.Pixels();
    const auto count = static_cast<std::size_t>(Width() * Height());
    if (cached.size() != count) {
        const std::string oldLength = cached.empty() ? "null" : std::to_string(cached.size());
        Log::Info(Skarn::Format(
            "Creating ne pixels array: Old: {0}. New: {1}[{2}x{3}]", oldLength, count, Width(), Height()));
        cached.resize(count);
    }
    // The copy relies on four-byte pixels, whose rows QImage stores without gaps. A source that is
    // not ready has a count of 0, so nothing is copied.
    std::copy_n(reinterpret_cast<const QRgb*>(image.constBits()), count, cached.begin());
    return cached;
}

void QRWebCamera::CheckCamPermissions(std::function<void(bool)> callback)
{
    // Ending an earlier check first leaves one request at a time to answer.
    StopCamPermissionChecking();
    if (Platform::Current().Camera().HasPermission()) {
        Log::Info("User already has permission: Camera");
        callback(true);
    } else {
        m_permsHandler = StartRoutine(RequestCamPermissions(std::move(callback)));
    }
}

// The callback is taken by value so that it lives in the coroutine's own frame across the wait,
// after the caller has returned.
Routine QRWebCamera::RequestCamPermissions(std::function<void(bool)> callback)
{
    CameraDevice& camera = Platform::Current().Camera();
    camera.RequestPermission();
    const double deadline = Time::Now() + PermissionSeconds;
    co_await WaitUntil([&camera, deadline] { return camera.HasPermission() || Time::Now() >= deadline; });
    Log::Info(Skarn::Format("{0} permission", camera.HasPermission() ? "granted" : "denied"));
    callback(camera.HasPermission());
}

void QRWebCamera::Start()
{
    // The answer is not looked at: the device is adopted either way, and Update() keeps calling
    // Run() until a usable frame comes.
    CheckCamPermissions([this](bool) {
        m_webCam = &Platform::Current().Camera();
        Run();
    });
}

void QRWebCamera::Update()
{
    const QImage frame = m_webCam ? m_webCam->LatestFrame().image : QImage();
    if (!frame.isNull())
        m_texture.SetPixels(frame);
    if (!IsReady()) {
        Log::Warning("Camera is not yet ready.");
        if (!frame.isNull())
            Stop(); // One that has given nothing yet would never get to its first frame.
        Run();
    } else if (!m_initialized) {
        CountStableFrames();
    }
}

void QRWebCamera::CountStableFrames()
{
    // For example, 640x480 at 90 degrees gives 1120, the camera's name and 90 joined into one
    // text, so a change of rotation starts the count again.
    const std::string setting = Skarn::Format("{0}{1}{2}", Width() + Height(), m_webCam->Name(), GetRotation());
    const auto checksum = static_cast<int>(std::hash<std::string>()(setting));
    if (checksum != m_lastChecksum) {
        Log::Info(Skarn::Format("Checksum failed: {0} -> {1}", m_lastChecksum, checksum));
        m_initFrames = 0;
        // A new setting resets the count to 0. Four matching updates raise it to 4, and the fifth
        // finds it above 3 and reports ready. Updates are counted, whether or not they brought a
        // new frame.
        m_lastChecksum = checksum;
    } else if (m_initFrames > MinInitFrames) {
        m_initialized = true;
        InvokeReady();
    } else {
        ++m_initFrames;
    }
}

} // namespace Skarn
