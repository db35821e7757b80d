/*
 * Lays out the two halves of the arena as mirror images and fills the fighter slots from popups. A
 * choice runs from SelectCard through the popup's callback to PutOnSlot, which hands the slot to
 * the current registry. The scenery loads on its own and does not hold up the slots; LateUpdate
 * shows it while the stand camera is active.
 */
#include "ar/stand/StandBattleField.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/scene/ModelRenderer.h"
#include "engine/scene/SceneLibrary.h"
#include "presentation/camera/CameraController.h"
#include "presentation/targets/ArTargetsController.h"
#include "ui/UIManager.h"

namespace Skarn {

namespace {

// The places that models/stand.glb is built around, on the opponent's side.
constexpr QVector3D SlotPlace(1.5f, 0, 0);
constexpr QVector3D BoosterPlace(2.9f, -0.1f, 0.9f);
// Multiplying by this flips X alone, so the booster place (2.9, -0.1, 0.9) becomes (-2.9, -0.1,
// 0.9) on the player's side.
constexpr QVector3D Mirror(-1, 1, 1);
constexpr QVector3D TrackingPlace(0, 0.9f, 0);
constexpr float QuarterTurn = 90;
/// Dimmer than the fighters, who then stand in the limelight.
constexpr float SceneryBrightness = 0.5f;

// The order matters: the stand's registry logs and announces a destroyed fighter by the slot's id,
// so the corpse has to go while the slot still carries the old one. TargetFound comes last, as it
// loads whatever the slot then names.
void PutOnSlot(StandChar& slot, const std::string& charId)
{
    // The corpse would otherwise stay, under the new id.
    CardTargets* registry = ArTargetsController::CardTargets();
    if (slot.CurrentState() == CharacterContainer::ECharState::Dead)
        registry->TargetDestroy(slot.Object(), slot);
    slot.SetCharId(charId);
    registry->TargetFound(slot.Object(), slot);
}

} // namespace

StandBattleField::StandBattleField()
{
    m_myCharacterContainer.Object().SetLocalPosition(SlotPlace * Mirror);
    // Opposite quarter turns about Y make the fighters look at each other across the middle.
    m_myCharacterContainer.Object().SetLocalRotation(QQuaternion::fromEulerAngles(0, QuarterTurn, 0));
    m_enemyCharacterContainer.Object().SetLocalPosition(SlotPlace);
    m_enemyCharacterContainer.Object().SetLocalRotation(QQuaternion::fromEulerAngles(0, -QuarterTurn, 0));
    m_myBoosterContainer.Object().SetLocalPosition(BoosterPlace * Mirror);
    m_enemyBoosterContainer.Object().SetLocalPosition(BoosterPlace);
    m_trackingPoint.SetLocalPosition(TrackingPlace);
    // Hidden until LateUpdate finds the stand camera active.
    m_scenery.SetActive(false);
    ParticleSystem::Create("motes", m_scenery).Play();
    LoadScenery();
}

void StandBattleField::LoadScenery()
{
    SceneLibrary::LoadModel("models/stand.glb").Then(this, [this](const Async<SharedModel>& load) {
        // The model arrives after construction. If loading fails, the error is logged and the
        // slots go on working without the scenery.
        if (load.Succeeded())
            m_scenery.AddComponent<ModelRenderer>(load.Result()).brightness = SceneryBrightness;
        else
            Log::Error(load.Error());
    });
}

void StandBattleField::LateUpdate()
{
    const CameraController* cameras = CameraController::Instance();
    // Without a camera controller the scenery is hidden as well.
    m_scenery.SetActive(cameras && cameras->StandCamera().IsActive());
}

void StandBattleField::SelectMyCard(CharacterCheck checkCanAddingCharacter)
{
    SelectCard(m_myCharacterContainer, std::move(checkCanAddingCharacter));
}

void StandBattleField::SelectEnemyCard(CharacterCheck checkCanAddingCharacter)
{
    SelectCard(m_enemyCharacterContainer, std::move(checkCanAddingCharacter));
}

void StandBattleField::SelectCard(StandChar& slot, CharacterCheck check)
{
    // A missing game manager counts as an unknown mode and therefore leads to the team popup.
    const EGameMode mode = GameManager::Instance() ? GameManager::Instance()->CurrentGameMode() : EGameMode::Unknow;
    if (mode != EGameMode::Preview && mode != EGameMode::Training) {
        // Outside a battle the popup opens with an empty list.
        const ICurrentBattle* battle = ICurrentBattle::Get();
        UIManager::ShowYourTeamPopup(battle ? battle->TeamPool() : std::vector<TeamPoolFighter>(), false,
            Guard([&slot](const TeamPoolFighter& fighter) {
                // Hiding the popup may free the record.
                const std::string charId = fighter.CharId;
                UIManager::HidePopup(EPopupType::YourTeamPopup);
                PutOnSlot(slot, charId);
            }));
    } else if (auto* popup =
                   dynamic_cast<ICharacterSelector*>(UIManager::ShowPopup(EPopupType::SelectCharacterPopup))) {
        popup->OnSelectCharacter = Guard([&slot, check = std::move(check)](std::string charId) {
            // A refused hero leaves the popup open for another choice. Without a check any hero is
            // accepted.
            if (check && !check(charId))
                return;
            UIManager::HidePopup(EPopupType::SelectCharacterPopup);
            PutOnSlot(slot, charId);
        });
    }
}

} // namespace Skarn
