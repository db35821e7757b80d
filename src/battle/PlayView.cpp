/*
 * Steers the AR side and the stand side as one table, through singletons, and keeps no state of
 * its own. Show turns one camera on and the other off, but the target registry is switched
 * separately, by UseTargets. A fighter on the stand is created in its slot, reported as found,
 * awaited in the registry and only then given its owner, after which SlotOf can find it.
 */
#include "battle/PlayView.h"

#include "ar/flyer/FlyerPreviewController.h"
#include "ar/session/ArManager.h"
#include "ar/stand/StandBattleField.h"
#include "presentation/camera/CameraController.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/text/FloatingDamageManager.h"
#include "ui/UIManager.h"

namespace Skarn::PlayView {
namespace {

StandChar& StandSlot(bool isMySide)
{
    const StandBattleField& stand = *StandBattleField::Instance();
    return isMySide ? stand.MyCharacterContainer() : stand.EnemyCharacterContainer();
}

void ShowArCamera(bool isShown)
{
    ArManager& ar = *ArManager::Instance();
    ar.Camera().Object().SetActive(isShown);
    if (isShown)
        ar.CameraStart();
    else
        ar.CameraStop();
}

void ShowStandCamera(bool isShown)
{
    CameraController& cameras = *CameraController::Instance();
    cameras.StandCamera().Object().SetActive(isShown);
    cameras.SetTrackingPoint(&StandBattleField::Instance()->TrackingPoint());
    if (isShown)
        cameras.InitStandTrackingCamera();
    else
        cameras.DeInitStandTrackingCamera();
}

} // namespace

void UseTargets(bool isAr)
{
    ArTargetsController::Instance()->Initialize(isAr);
}

CardTargets& Targets()
{
    // Fetched anew on each call, because UseTargets may have changed which registry is current.
    return *ArTargetsController::CardTargets();
}

CharacterContainer* SlotOf(const std::string& ownerId)
{
    // An empty id gives null without a lookup, since targets that have no owner yet carry an empty
    // ownerId too.
    const CardTargets::Target entry = ownerId.empty() ? nullptr : Targets().GetTargetByOwnerId(ownerId);
    return entry ? entry->character.Get() : nullptr;
}

void Assign(CardTargets::TargetData& entry, const std::string& ownerId, EPlayerTeam team)
{
    entry.ownerId = ownerId;
    entry.character->SetPlayerTeam(team);
}

void Show(bool isAr)
{
    ShowArCamera(isAr);
    ShowStandCamera(!isAr);
    const CameraController& cameras = *CameraController::Instance();
    FloatingDamageManager::Instance()->SetUiCamera(isAr ? cameras.UiDamageArCamera() : cameras.UiDamageStandCamera());
}

void Close()
{
    SetTracking(false);
    ShowArCamera(false);
    ShowStandCamera(false);
}

void SetTracking(bool isOn)
{
    ArManager::Instance()->SetEnable(isOn);
}

void SetTrackedImages(int count)
{
    ArManager::Instance()->SetMaxSimultaneousImageTargets(count);
}

void EnableFlyer(bool isEnabled)
{
    FlyerPreviewController::Instance()->EnableTargetBehaviour(isEnabled);
}

void ChooseOnStand(bool isMySide)
{
    StandChar& slot = StandSlot(isMySide);
    Targets().TargetDestroy(slot.Object(), slot);
    // The player may be looking at the team, in the very popup that picks from it.
    UIManager::HidePopup(EPopupType::YourTeamPopup);
    if (isMySide)
        StandBattleField::Instance()->SelectMyCard();
    else
        StandBattleField::Instance()->SelectEnemyCard();
}

// The owner is taken by value: the coroutine still reads it after its waits, when a caller's
// object could be gone.
Routine PlaceOnStand(BattleParticipant owner)
{
    StandChar& slot = StandSlot(owner.IsMe);
    co_await slot.CreateCharacter(owner.FighterId);
    // A failed load ends here with nothing registered, so SlotOf gives no new fighter for this
    // owner and callers must expect null.
    if (!slot.IsModelCreated())
        co_return;

    Targets().TargetFound(slot.Object(), slot);
    // The entry may not be in the registry right after TargetFound, and the next step dereferences
    // it.
    co_await WaitUntil([&slot] { return Targets().GetTarget(&slot) != nullptr; });
    Assign(*Targets().GetTarget(&slot), owner.Id, owner.Team);
}

} // namespace Skarn::PlayView
