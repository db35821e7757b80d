#include "app/Application.h"

#include "ar/stand/StandBattleField.h"
#include "ar/stand/StandTargets.h"
#include "core/helpers/SingletonHelpers.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/InputManager.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/targets/RandomCharActionsExecutor.h"
#include "presentation/text/FloatingDamageManager.h"

namespace Skarn {
namespace {

using SingletonHelpers::CreateSingletonObject;

void CreateTableScene()
{
    CreateSingletonObject<InputManager>();
    CreateSingletonObject<FloatingDamageManager>();
    CreateSingletonObject<RandomCharActionsExecutor>();
    auto& cameras = CreateSingletonObject<CameraController>();
    auto& stand = CreateSingletonObject<StandBattleField>();
    CreateSingletonObject<ArTargetsController>(nullptr, nullptr, stand.Object().AddComponent<StandTargets>(stand));

    // The menus cover the stand, so drawing it behind them would only cost battery.
    GameManager::Instance()->OnGameModeChanged.Add(&cameras, [&cameras](EGameMode mode) {
        if (mode == EGameMode::Unknow)
            cameras.StandCamera().Object().SetActive(false);
    });
}

void SwitchCamera(bool isAr)
{
    CameraController& cameras = *CameraController::Instance();
    cameras.StandCamera().Object().SetActive(!isAr);
    FloatingDamageManager::Instance()->SetUiCamera(isAr ? cameras.UiDamageArCamera() : cameras.UiDamageStandCamera());
    if (!isAr) {
        cameras.SetTrackingPoint(&StandBattleField::Instance()->TrackingPoint());
        cameras.InitStandTrackingCamera();
    }
}

} // namespace

void Application::ConnectTable()
{
    m_seams.loadArScene = [](GameSeams::Action onLoaded) {
        CreateTableScene();
        onLoaded();
    };
    m_seams.initializeTargets = [](bool isAr) { ArTargetsController::Instance()->Initialize(isAr); };
    m_seams.switchCamera = SwitchCamera;
}

} // namespace Skarn
