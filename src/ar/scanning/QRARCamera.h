/*
 * Declares the frame source that borrows the AR engine's camera and hands out bytes, never 32-bit
 * pixels. Its answers depend on a few flags: m_isReady opens the size and playing queries,
 * m_isPlaying gates the preview, and m_wasFlipped mirrors it.
 */
#pragma once

#include "ar/scanning/QRCamera.h"

namespace Skarn {

/// Takes the frames that the AR tracker captures, so that scanning works while the AR camera runs.
class QRARCamera final : public QRCamera {
public:
    using OrientationReader = std::function<Qt::ScreenOrientation()>;

    explicit QRARCamera(OrientationReader readOrientation = PrimaryScreenOrientation);

    // The size is that of the newest frame, not of the texture, which starts as a black square and
    // keeps its old picture while stopped.
    int Width() const override { return m_isReady ? m_img.width() : 0; }
    int Height() const override { return m_isReady ? m_img.height() : 0; }
    CameraTexture* Texture() override { return &m_tex; }
    bool IsReady() const override { return m_isReady; }
    bool IsPlaying() const override { return m_isReady && m_isPlaying; }
    bool OnlyBytes() const override { return true; }
    // GetBytes() converts to this format, so both must change together, along with the three bytes
    // per pixel it counts.
    QImage::Format Format() const override { return QImage::Format_RGB888; }

    void Run() override;
    void Stop() override { m_isPlaying = false; }
    void Clear() override;
    void TakeScreenshot() override;

    std::vector<QRgb> GetPixels32(std::vector<QRgb>) override { return {}; }
    std::vector<uchar> GetBytes() override;
    QVector3D GetEulerAngles() const override { return {}; }
    QVector3D GetScale() const override { return {1, m_wasFlipped ? -1.0f : 1.0f, 1}; }

private:
    static Qt::ScreenOrientation PrimaryScreenOrientation();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnArEngineStarted();
    void OnArEnginePaused(bool isPaused);
    void OnArFrameUpdated();
    void ShowLatestFrame();
    void SetFormatRegistered(bool isRegistered);
    QImage GetImage() const;
    void AwaitFirstFrame();
    void WatchOrientation();

    CameraTexture m_tex;
    QImage m_img;
    OrientationReader m_readOrientation;
    Qt::ScreenOrientation m_orientation;
    float m_readyTimer = 0;
    // Run() may set this before the first frame; IsPlaying() still answers false until m_isReady
    // is set too.
    bool m_isPlaying = false;
    bool m_isReady = false;
    bool m_isError = false;
    bool m_wasFlipped = false;
    // True while the engine holds a pointer to this object as a reader.
    bool m_isFormatRegistered = false;
};

} // namespace Skarn
