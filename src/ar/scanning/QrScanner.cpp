/*
 * Runs the loop from camera frame to recognised text. LateUpdate() starts a decode when scanning
 * is on, the camera plays, no decode is under way and the pause is over. The frame is copied on
 * the calling thread, decoded on a pool thread, and its result dispatched back to OnDecoded().
 * m_run ties a result to the run that asked for it, so one that arrives after a stop is dropped.
 */
#include "ar/scanning/QrScanner.h"

#include "ar/scanning/QRARCamera.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/ThreadDispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "vision/QrCodec.h"

#include <QThreadPool>

namespace Skarn {
namespace {

constexpr float ScanInterval = 0.5f;

std::optional<std::string> Decode(const QImage& frame)
{
    // An exception leaving the pool thread would end the program. Turned into an empty result, it
    // still reaches OnDecoded(), which frees the scanner for the next frame.
    try {
        return DecodeQr(frame);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

} // namespace

QrScanner::QrScanner(std::string typeName)
    : m_typeName(std::move(typeName))
{
}

void QrScanner::Open(QrScanner* instance)
{
    if (SingletonHelpers::LogDuplicateAndDestroy(this, instance))
        return;
    m_camera = &Object().AddComponent<QRARCamera>();
    m_camera->Run();
    m_camera->onReady.Add(this, [this] { OnReady.Raise(); });
    m_camera->onError.Add(this, [this] { OnError.Raise("Camera error!"); });
}

void QrScanner::RunScanning()
{
    if (m_scanning || !m_camera)
        return;
    m_scanning = true;
    // Clearing comes first, because Run() redraws the latest frame and a later Clear() would black
    // it out.
    m_camera->Clear();
    m_camera->Run();
    m_pause.Stop();
    LogInfo(Format("Run qr scanning: {0}", m_camera->IsPlaying()));
}

void QrScanner::StopScanning()
{
    // Taking the flag down at once makes repeated calls harmless, such as the one from OnDestroy()
    // after Cancel().
    if (!std::exchange(m_scanning, false))
        return;
    if (m_camera)
        m_camera->Stop();
    StopRecognition();
    LogInfo(Format("Stop qr scanning: {0}", m_camera && m_camera->IsPlaying()));
}

void QrScanner::Clear()
{
    LogInfo("Clearing texture pixels");
}

void QrScanner::Cancel()
{
    LogInfo("QR scanning canceled");
    StopScanning();
    OnCancel.Raise();
    Object().Destroy();
}

void QrScanner::LogInfo(std::string_view text) const
{
    Log::Info(Format("{0}. {1}", m_typeName, text));
}

void QrScanner::LateUpdate()
{
    const bool scannerReady = !m_isDecoding && !m_pause.IsRunning();
    if (m_scanning && scannerReady && m_camera->IsReady() && m_camera->IsPlaying())
        DoRecognitionAsync(*m_camera);
}

void QrScanner::DoRecognitionAsync(IQRCamera& source)
{
    // The worker shares nothing with the scanner, which may be gone before it is done.
    const auto report = Guard([this, run = m_run](const std::optional<std::string>& text) { OnDecoded(run, text); });
    QThreadPool::globalInstance()->start([frame = TakeFrame(source), report, busy = Engine::Busy()] {
        // The capture runs Decode() here on the worker, so only the finished text crosses to the
        // other thread.
        ThreadDispatcher::Invoke([report, text = Decode(frame)] { report(text); });
    });
    m_isDecoding = true;
}

QImage QrScanner::TakeFrame(IQRCamera& source)
{
    const int width = source.Width();
    const int height = source.Height();
    if (source.OnlyBytes()) {
        const std::vector<uchar> bytes = source.GetBytes();
        // The row length is derived from the data: 640x480 in RGB888 is 921600 bytes, or 1920 a
        // row. QImage only wraps the buffer, so copy() is needed before `bytes` is freed. The
        // height must not be 0, which the IsReady() test in LateUpdate() guards.
        return QImage(bytes.data(), width, height, std::ssize(bytes) / height, source.Format()).copy();
    }
    m_pixels = source.GetPixels32(std::move(m_pixels));
    return QImage(reinterpret_cast<const uchar*>(m_pixels.data()), width, height, QImage::Format_RGB32).copy();
}

void QrScanner::OnDecoded(int run, const std::optional<std::string>& text)
{
    // This and the pause come before the test of `run`, since even a dropped result has to let the
    // next decode start.
    m_isDecoding = false;
    ++m_scans;
    m_pause = Delay(ScanInterval, [] {});
    if (!text || run != m_run)
        return;
    Log::Info(Format("Recognized QR data: {0}", *text));
    // Stopping before the event lets a handler restart scanning without having that undone.
    StopScanning();
    OnQRRecognized.Raise(*text);
}

} // namespace Skarn
