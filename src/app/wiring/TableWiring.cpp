/*
 * Connects the camera permission, the AR engine and the scene on the table. ConnectTable creates
 * the managers at once but only stores the way to build the scene; CreateTableScene runs when the
 * game controller calls loadArScene after the login. The card targets then learn about the battle
 * through ReadBattleState.
 */
#include "app/Application.h"

#include "ar/flyer/FlyerPreviewController.h"
#include "ar/permission/Permissions.h"
#include "ar/session/ArEngine.h"
#include "ar/session/ArManager.h"
#include "ar/stand/StandBattleField.h"
#include "ar/stand/StandTargets.h"
#include "ar/targets/ArCardTargets.h"
#include "ar/targets/ArTargets.h"
#include "battle/BattleController.h"
#include "core/helpers/SingletonHelpers.h"
#include "engine/scene/Camera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/InputManager.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/targets/RandomCharActionsExecutor.h"
#include "presentation/text/FloatingDamageManager.h"

namespace Skarn {
namespace {

using SingletonHelpers::CreateSingletonObject;

ArBattleState ReadBattleState()
{
    const Battle* battle = BattleController::CurrentBattle();
    // Without a battle the targets get a default state.
    if (!battle)
        return {};
    // The state is cast by its number, so EPhase has to keep the same values as the battle's own
    // states. The second value is true only from the request for the player's fighter until it is
    // sent.
    return {ArBattleState::EPhase(battle->CurrentBattleState()),
        battle->IsMyFighterRequested() && !battle->IsFighterSended()};
}

void CreateTableScene()
{
    CreateSingletonObject<InputManager>();
    CreateSingletonObject<FloatingDamageManager>();
    CreateSingletonObject<RandomCharActionsExecutor>();
    // Needs the ArManager, which ConnectTable has created before the scene can be loaded.
    CreateSingletonObject<CameraController>().SetUiDamageArCamera(&ArManager::Instance()->UiCamera());

    // The cards' objects are top-level ones, like the bots that stand beside them.
    ArWorld& world = ArManager::Instance()->Tracker().World();
    AddCardPictures(world, Engine::Current().Root());
    FlyerPreviewController::Create(world, Engine::Current().Root());
    auto& cards = CreateSingletonObject<ArTargets>();
    // Handed over as a function, so that the targets read the battle of the moment and not the one
    // at load time.
    cards.ReadBattleState = ReadBattleState;

    auto& stand = CreateSingletonObject<StandBattleField>();
    // Created last, since it takes both the card targets and the stand's targets, which live on
    // the stand's own object.
    CreateSingletonObject<ArTargetsController>(nullptr, &cards, stand.Object().AddComponent<StandTargets>(stand));
}

} // namespace

void Application::ConnectTable()
{
    auto& ar = CreateSingletonObject<ArManager>();
    // The Permissions singleton is created here, while the check itself runs only when the
    // callback is called.
    m_seams.checkCameraPermission =
        std::bind_front(&Permissions::CameraPermissionCheck, &CreateSingletonObject<Permissions>());
    m_seams.isArInitialized = ArManager::IsRunning;
    m_seams.initArEngine = std::bind_front(&ArManager::InitArEngine, &ar);
    // The scene is built within the call, so onLoaded has already run when loadArScene returns.
    m_seams.loadArScene = [](GameSeams::Action onLoaded) {
        CreateTableScene();
        onLoaded();
    };
}

} // namespace Skarn
