/*
 * Checks how the AR camera source turns device frames into a preview texture and into ready, error
 * and changed events. The fixture hands a StillCamera to the platform and brings up the AR engine
 * before a test runs the source. The tests then change the held picture or the screen orientation,
 * step time, and compare heard with the pixels and the scale.
 */
#include "ar/scanning/QRARCamera.h"
#include "ar/session/ArEngine.h"
#include "platform/camera/CameraDevice.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

/// A camera before which the test holds one picture at a time.
struct StillCamera final : CameraDevice {
    std::string Name() const override { return "still"; }
    bool Start() override { return isActive = true; }
    void Stop() override { isActive = false; }
    bool IsActive() const override { return isActive; }
    CameraFrame LatestFrame() override { return isActive ? frame : CameraFrame(); }

    void Show(Qt::GlobalColor colour)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        // The number rises with each picture, so a reader can tell a new frame from one it has
        // already taken.
        frame = {image, frame.number + 1};
    }

    CameraFrame frame;
    bool isActive = false;
};

class ArFrameSource : public PlatformTest {
protected:
    ArFrameSource()
    {
        auto device = std::make_unique<StillCamera>();
        // The raw pointer is taken before ownership moves to the platform, and is valid only while
        // the platform keeps the device.
        camera = device.get();
        platform->SetCamera(std::move(device));
        GameObject& arCamera = GameObject::Create("ARCamera");
        arCamera.SetActive(false);
        Spawn<ArEngine>(arCamera).Initialize();
        EXPECT_TRUE(StepUntil([] { return ArEngine::Instance()->IsInitialized(); }));
        source.onReady.Add(&source, [this] { heard += "ready "; });
        source.onError.Add(&source, [this] { heard += "error "; });
        source.onChanged.Add(&source, [this] { heard += "changed "; });
    }

    QRgb ShownColour() const { return source.Texture()->Pixels().pixel(0, 0); }

    StillCamera* camera = nullptr;
    Qt::ScreenOrientation orientation = Qt::LandscapeOrientation;
    QRARCamera& source = Spawn<QRARCamera>([this] { return orientation; });
    std::string heard;
};

TEST_F(ArFrameSource, ALateFirstFrameIsAnErrorOnceAndThenReady)
{
    source.Run();
    // No picture is held yet, so four seconds pass without a frame and must bring a single error.
    StepSeconds(4);
    EXPECT_EQ(heard, "error ");
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Width(), 0);

    camera->Show(Qt::red);
    StepSeconds(1);
    EXPECT_EQ(heard, "error ready ");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetBytes().size(), std::size_t(source.Width() * source.Height() * 3));
    EXPECT_EQ(ShownColour(), qRgb(255, 0, 0));
}

TEST_F(ArFrameSource, AStillPictureIsShownAgainWhenPlayingResumes)
{
    camera->Show(Qt::red);
    source.Run();
    ASSERT_TRUE(StepUntil([this] { return source.IsPlaying(); }));
    StepFrames(2);
    source.Stop();
    source.Clear();
    EXPECT_EQ(ShownColour(), qRgb(0, 0, 0));

    // The held frame keeps its number across the stop, so a source that skipped a number it had
    // seen would stay black here.
    source.Run();
    StepFrames(2);
    EXPECT_EQ(ShownColour(), qRgb(255, 0, 0));
}

TEST_F(ArFrameSource, OnlyTheFirstTurnOfTheScreenMirrorsThePreview)
{
    StepFrames(2);
    EXPECT_EQ(source.GetScale(), QVector3D(1, 1, 1));
    orientation = Qt::InvertedLandscapeOrientation;
    StepFrames(2);
    // Turning back brings no second event, and the scale of -1 on y remains.
    orientation = Qt::LandscapeOrientation;
    StepFrames(2);
    EXPECT_EQ(heard, "changed ");
    EXPECT_EQ(source.GetScale(), QVector3D(1, -1, 1));
}

} // namespace
} // namespace Skarn
