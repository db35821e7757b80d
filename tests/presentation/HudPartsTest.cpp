/*
 * Checks the health bar, the chest effect and the stand camera by acting on them, stepping
 * simulated time and reading back fills, scales and positions. The bar has two fills that reach a
 * new value at different times, and which one lags depends on the direction of the change. The
 * camera tests feed touches into the shared input and depend on whether a screen or popup is open.
 */
#include "engine/Input.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/InputManager.h"
#include "presentation/hud/FighterHealth.h"
#include "presentation/hud/ScreenVfx.h"
#include "tests/support/EngineTest.h"
#include "ui/UIManager.h"

#include <QtMath>

namespace Skarn {
namespace {

class HealthBar : public EngineTest {
protected:
    FighterHealth& bar = Spawn<FighterHealth>();
};

TEST_F(HealthBar, BackFillTrailsAHitAfterAPause)
{
    bar.Set(100, 100, Qt::red, true);
    bar.GotDamage(30);
    // Negative damage is ignored: the text stays at 70 instead of climbing back.
    bar.GotDamage(-50);
    EXPECT_EQ(bar.healthText.Text(), "70/100");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar.FgValue(), 0.7f);
    EXPECT_EQ(bar.BgValue(), 1);
    StepSeconds(0.5f);
    // One second after the hit the back fill has covered about 0.18 of the 0.3 between full and
    // 0.7.
    EXPECT_NEAR(bar.BgValue(), 0.82, 0.02);
    StepSeconds(3);
    EXPECT_EQ(bar.BgValue(), bar.FgValue());

    bar.GotDamage(500);
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(HealthBar, FrontFillJoinsARefillWhenItIsDone)
{
    bar.Set(50, 100, Qt::red, true);
    // On a refill the roles swap: the back fill runs ahead towards 0.8 while the front fill waits
    // at 0.5 until it is done.
    bar.Set(80, 100, Qt::red, false);
    StepSeconds(0.3f);
    EXPECT_EQ(bar.FgValue(), 0.5f);
    EXPECT_GT(bar.BgValue(), 0.55f);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(bar.FgValue(), 0.8f);

    // A maximum of zero must give an empty bar rather than a division by zero, and 2.5 is shown as
    // 2.
    bar.Set(2.5f, 0, Qt::red, true);
    EXPECT_EQ(bar.healthText.Text(), "2/0");
    EXPECT_EQ(bar.FgValue(), 0);
}

TEST_F(HealthBar, OnlyAChangedRangeSparks)
{
    bar.SetDamage(3, 5);
    bar.UpdateDamage(3, 5);
    EXPECT_FALSE(bar.updateDamageVfx.IsPlaying());
    bar.UpdateDamage(3, 6);
    EXPECT_TRUE(bar.updateDamageVfx.IsPlaying());
    EXPECT_EQ(bar.damagText.Text(), "3-6");
}

using ChestEffects = EngineTest;

TEST_F(ChestEffects, FollowTheAspectOfTheMainCamera)
{
    Spawn<Camera>().SetAspect(4.0f / 3);
    auto& chest = Spawn<ChestOpeningVFX>();
    chest.ToggleDefaultVfxs(true);
    StepFrames();
    EXPECT_TRUE(chest.IsPlaying());
    EXPECT_NEAR(chest.Object().Find("chest_idle")->LocalScale().x(), 0.749, 1e-3);
}

class StandCamera : public EngineTest {
protected:
    StandCamera()
    {
        Spawn<UIManager>().AddScreen<ScreenBase>(EScreenType::MainMenuScreen);
        Spawn<InputManager>();
        cameras.SetTrackingPoint(&GameObject::Create("Centre"));
    }

    QVector3D Place() const { return cameras.StandCamera().Object().Position(); }
    // The bearing around the vertical axis through the world origin, measured from +z towards +x,
    // so 0 means straight in front.
    float Angle() const { return qRadiansToDegrees(std::atan2(Place().x(), Place().z())); }

    static void Drag(qreal distance)
    {
        Input::Current().world.press({0, 0});
        Input::Current().world.move({distance, 0});
        Input::Current().world.release();
    }

    // Member initialisers run before the constructor body, so the controller exists before the
    // UIManager and InputManager are spawned.
    CameraController& cameras = Spawn<CameraController>();
};

TEST_F(StandCamera, IsPlacedUnderAScreenAndDragsAlikeInEveryBattle)
{
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    cameras.InitStandTrackingCamera();
    const QVector3D start = Place();
    EXPECT_GT(start.z(), 1);
    Drag(100);
    EXPECT_EQ(Place(), start);

    UIManager::HideAllScreens();
    Drag(100);
    const float firstAngle = Angle();
    EXPECT_LT(firstAngle, 0);
    cameras.InitStandTrackingCamera();
    Drag(100);
    // Initialising again resets the angle; otherwise the second equal drag would add to the first.
    EXPECT_FLOAT_EQ(Angle(), firstAngle);
}

TEST_F(StandCamera, KeepsWithinItsLimitsAndRestsUnderAPopup)
{
    cameras.InitStandTrackingCamera();
    const float startDistance = Place().length();
    // Dragging left turns towards positive angles, and this long drag stops at the 70 degree
    // limit.
    Drag(-5000);
    EXPECT_NEAR(Angle(), 70, 1e-3);
    Input::Current().world.pinch(5000);
    const QVector3D closest = Place();
    EXPECT_LT(closest.length(), startDistance);
    Input::Current().world.pinch(100);
    EXPECT_EQ(Place(), closest);

    UIManager::ShowOneButtonPopup("Hello", {}, "OK");
    // Pinching outwards again would move the camera off its closest point, so an unchanged place
    // proves that the popup blocks the input.
    Input::Current().world.pinch(-100);
    EXPECT_EQ(Place(), closest);
}

} // namespace
} // namespace Skarn
