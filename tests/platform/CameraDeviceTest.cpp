#include "platform/camera/CameraDevice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace Skarn {
namespace {

void Paint(const QString& path, QColor colour, int width)
{
    QImage picture(width, 48, QImage::Format_RGB888);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
}

TEST(CameraDevice, MissingAndRefusedCamerasDoNotStart)
{
    // A missing camera differs from a refused one: permission is granted, but there is nothing to
    // start.
    EXPECT_TRUE(CreateCameraDevice("none")->HasPermission());
    EXPECT_FALSE(CreateCameraDevice("none")->Start());
    EXPECT_FALSE(CreateCameraDevice("denied")->HasPermission());
    EXPECT_FALSE(CreateCameraDevice("denied")->Start());
    EXPECT_EQ(CreateCameraDevice("/no/such/camera"), nullptr);
}

TEST(CameraDevice, PictureIsReadAgainWhenItChangesAndKeptWhileItIsBroken)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("view.png");
    Paint(path, Qt::red, 64);
    const std::unique_ptr<CameraDevice> camera = CreateCameraDevice(path.toStdString());
    EXPECT_TRUE(camera->LatestFrame().image.isNull());
    ASSERT_TRUE(camera->Start());
    const CameraFrame first = camera->LatestFrame();
    EXPECT_EQ(first.image.pixelColor(0, 0), Qt::red);

    // An empty file cannot be decoded as a picture, as when a program is still writing it. The
    // last good frame stays in use.
    QFile::resize(path, 0);
    EXPECT_EQ(camera->LatestFrame().image, first.image);

    Paint(path, Qt::blue, 80);
    const CameraFrame second = camera->LatestFrame();
    EXPECT_EQ(second.image.pixelColor(0, 0), Qt::blue);
    EXPECT_GT(second.number, first.number);
}

TEST(CameraDevice, VideoPlaysInALoop)
{
    constexpr std::uint64_t framesInFile = 6;
    const QTemporaryDir folder;
    const QString path = folder.filePath("view.webm");
    const QString arguments = "-v error -f lavfi -i color=c=blue:s=64x48:r=30:d=0.2 -c:v libvpx";
    // The path is appended after the split, so spaces in it do no harm. The test needs ffmpeg on
    // the search path.
    ASSERT_EQ(QProcess::execute("ffmpeg", arguments.split(' ') << path), 0);

    const std::unique_ptr<CameraDevice> camera = CreateCameraDevice(path.toStdString());
    ASSERT_TRUE(camera->Start());
    // 0.2 s at 30 frames per second make 6 frames, so a number above 12 means that the file has
    // been played through twice and begun again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->LatestFrame().number > 2 * framesInFile; }, 30'000));
    EXPECT_GT(camera->LatestFrame().image.pixelColor(5, 5).blue(), 200);
}

} // namespace
} // namespace Skarn
