/*
 * Declares the frame source that owns its texture but only points to the platform's camera. Size
 * and texture queries depend on m_webCam, which is null until the permission check has ended.
 */
#pragma once

#include "ar/scanning/QRCamera.h"

namespace Skarn {

class CameraDevice;

/// Opens the device's camera by itself, for scanning where no AR tracker runs.
class QRWebCamera final : public QRCamera {
public:
    QRWebCamera();

    static std::string DefaultCamName();

    int Width() const override { return IsReady() ? m_texture.Pixels().width() : 0; }
    int Height() const override { return IsReady() ? m_texture.Pixels().height() : 0; }
    // Null before the device is adopted, so a caller has to test it.
    CameraTexture* Texture() override { return m_webCam ? &m_texture : nullptr; }
    bool IsReady() const override;
    bool IsPlaying() const override;

    void Run() override;
    void Stop() override;

    std::vector<QRgb> GetPixels32(std::vector<QRgb> cached) override;
    // The negative angle turns the preview back: a device rotation of 90 gives -90 about the z
    // axis.
    QVector3D GetEulerAngles() const override { return {0, 0, static_cast<float>(-GetRotation())}; }
    QVector3D GetScale() const override { return {1, IsVerticalyMirrored() ? -1.0f : 1.0f, 1}; }
    int GetRotation() const;
    bool IsVerticalyMirrored() const;

    void CheckCamPermissions(std::function<void(bool granted)> callback);
    void StopCamPermissionChecking() { m_permsHandler.Stop(); }

private:
    void Start() override;
    void Update() override;
    // The device belongs to the platform and outlives this component, so it is stopped here.
    void OnDestroy() override { Stop(); }

    Routine RequestCamPermissions(std::function<void(bool)> callback);
    void CountStableFrames();

    CameraDevice* m_webCam = nullptr;
    CameraTexture m_texture;
    RoutineHandle m_permsHandler;
    int m_initFrames = 0;
    int m_lastChecksum = -1;
    // Set once and not cleared, so onReady is not raised again after a later restart.
    bool m_initialized = false;
};

} // namespace Skarn
