/*
 * Gives the client a camera that is an image file: the constructor names the file in the options,
 * ahead of any launch, and each new view replaces its content.
 */
#include "tests/support/journey/CameraJourney.h"

#include "engine/Assets.h"
#include "vision/QrCodec.h"

#include <QPainter>
#include <QSaveFile>
#include <QThread>

namespace Skarn {

CameraJourney::CameraJourney()
{
    options.platform.camera = m_cameraFile.toStdString();
    LayOnTable("empty");
}

void CameraJourney::LayOnTable(const std::string& view)
{
    Film(QImage(QString::fromStdString(Assets::ShareFolder() / "print" / "tables" / (view + ".png"))));
}

void CameraJourney::HoldUpCode(const std::string& text)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    QPainter(&frame).drawImage(QRect(440, 160, 400, 400), EncodeQr(text, 400));
    Film(frame);
}

void CameraJourney::Watch(const std::string& what, const std::function<bool()>& condition)
{
    const auto look = [&] {
        QThread::msleep(10);
        return condition();
    };
    Require(what, look, 120);
}

void CameraJourney::WatchFor(EPopupType popup)
{
    Watch("a popup", [popup] { return UIManager::IsPopupShow(popup); });
    LayOnTable("empty");
    // True on the 61st call; with 10 ms of sleep before each, the empty table is filmed for at
    // least 0.6 s.
    Watch("the camera to settle", [frames = 0]() mutable { return ++frames > 60; });
}

void CameraJourney::Film(const QImage& frame)
{
    // QSaveFile puts the new image in place only on commit, so the camera does not read a
    // half-written one.
    QSaveFile file(m_cameraFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && frame.save(&file, "BMP") && file.commit());
}

} // namespace Skarn
