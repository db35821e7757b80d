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
    CreateSingletonObject<CameraController>();
    auto& stand = CreateSingletonObject<StandBattleField>();
    CreateSingletonObject<ArTargetsController>(nullptr, nullptr, stand.Object().AddComponent<StandTargets>(stand));
}

} // namespace

void Application::ConnectTable()
{
    m_seams.loadArScene = [](GameSeams::Action onLoaded) {
        CreateTableScene();
        onLoaded();
    };
}

} // namespace Skarn
