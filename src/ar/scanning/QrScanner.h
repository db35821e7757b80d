#pragma once

#include "ar/scanning/QRCamera.h"

namespace Skarn {

/// Hands the camera's frames to the QR decoder, one at a time and off the main thread, until one holds a code; then
/// stops and reports its text. A handler may cancel or restart the scanner.
class QrScanner : public Component {
public:
    IQRCamera& Camera() const { return *m_camera; }
    /// The preview; it stands still while the scanner is stopped.
    CameraTexture* ScannerTex() const { return m_camera ? m_camera->Texture() : nullptr; }
    bool IsScanning() const { return m_scanning; }
    int Scans() const { return m_scans; }

    void RunScanning();
    void StopScanning();
    /// Drops the result of the decode that is under way.
    void StopRecognition() { ++m_run; }
    void Clear();
    /// Ends the scanner.
    void Cancel();

    Event<> OnCancel;
    Event<const std::string&> OnError;
    Event<> OnReady;
    Event<const std::string&> OnQRRecognized;

protected:
    explicit QrScanner(std::string typeName);

    /// Opens the camera, unless `instance`, the registered scanner of this kind, is another one.
    void Open(QrScanner* instance);
    void LogInfo(std::string_view text) const;

private:
    void LateUpdate() override;
    void OnDestroy() override { StopScanning(); }

    void DoRecognitionAsync(IQRCamera& source);
    QImage TakeFrame(IQRCamera& source);
    void OnDecoded(int run, const std::optional<std::string>& text);

    std::string m_typeName;
    Weak<QRCamera> m_camera;
    std::vector<QRgb> m_pixels;
    RoutineHandle m_pause;
    /// Changes whenever results asked for so far are no longer wanted.
    int m_run = 0;
    int m_scans = 0;
    bool m_scanning = false;
    bool m_isDecoding = false;
};

} // namespace Skarn
