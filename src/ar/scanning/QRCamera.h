#pragma once

#include "ar/picture/CameraTexture.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Skarn {

/// Where a QR scanner gets its frames, and a QR screen its preview.
class IQRCamera {
public:
    virtual ~IQRCamera() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual CameraTexture* Texture() = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsPlaying() const = 0;
    /// Whether frames come from GetBytes() rather than from GetPixels32().
    virtual bool OnlyBytes() const = 0;
    virtual QImage::Format Format() const = 0;

    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void TakeScreenshot() = 0;

    /// Fills `cached` and gives it back when it has the right length.
    virtual std::vector<QRgb> GetPixels32(std::vector<QRgb> cached) = 0;
    /// Width() by Height() pixels in Format(), row after row without gaps.
    virtual std::vector<uchar> GetBytes() = 0;
    /// How to turn, in degrees, and to scale a preview.
    virtual QVector3D GetEulerAngles() const = 0;
    virtual QVector3D GetScale() const = 0;

    Event<> onReady;
    Event<> onChanged;
    Event<> onError;
};

/// The base of the frame sources: one that has nothing to give.
class QRCamera : public Component, public IQRCamera {
public:
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    bool IsReady() const override { return false; }
    bool IsPlaying() const override { return false; }
    bool OnlyBytes() const override { return false; }
    QImage::Format Format() const override { return QImage::Format_RGBA8888; }

    void Run() override { }
    void Stop() override { }
    void Clear() override { }
    void TakeScreenshot() override { }
    /// Throws std::logic_error.
    std::vector<uchar> GetBytes() override;

protected:
    explicit QRCamera(std::string typeName);

    void InvokeReady();
    void InvokeChanged();
    void InvokeError();

private:
    std::string m_typeName;
};

} // namespace Skarn
