/*
 * Builds the flyer's target and plays a scripted fight of two mechs on it. The tracking handler
 * calls CreateFlyerPreview, which starts one load per mech; the load that finishes last starts the
 * fight. StartFight turns the mechs to each other and wires up the hits, then PlayScript plays one
 * randomly chosen script with its pauses. DestroyFlyerPreview stops the routines and removes the
 * models, so the next sighting starts afresh.
 */
#include "ar/flyer/FlyerPreviewController.h"

#include "ar/session/ArWorld.h"
#include "core/GameManager.h"
#include "data/tables/SkarnSettings.h"
#include "data/tables/TableRow.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "presentation/fighters/CharacterModel.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/fighters/Placement.h"

namespace Skarn {
namespace {

/// In world units; the mechs stand a quarter of it to each side of the centre.
constexpr float FlyerWidth = 4.4f;
// Seconds from the start of the fight to the script's first action.
constexpr float ScriptDelay = 4;

std::vector<FlyerPreviewController::FlyerPreviewActions> ReadScripts()
{
    std::vector<FlyerPreviewController::FlyerPreviewActions> scripts;
    for (const TableRow& script : TableRow::Open(Assets::ContentFolder() / "tables" / "flyer.json").Rows("scripts")) {
        auto& actions = scripts.emplace_back().flyerBattleActions;
        for (const TableRow& row : script.Rows("actions"))
            actions.push_back({row.Text("actionId"), row.Get<int>("modelIndex"), row.Get<float>("duration")});
    }
    return scripts;
}

} // namespace

FlyerPreviewController& FlyerPreviewController::Create(ArWorld& world, GameObject& parent)
{
    auto& target = GameObject::Create("Flyer", &parent).AddComponent<ArImageTarget>();
    target.Object().AddComponent<FlyerTrackableEventHandler>();
    world.AddPicture({"cards/flyer", FlyerWidth, [&target](int copy) { return copy == 0 ? &target : nullptr; }});
    return target.AddChild<FlyerPreviewController>("FlyerPreview", &target, ReadScripts());
}

FlyerPreviewController::FlyerPreviewController(
    ArImageTarget* flyerTargetBehaviour, std::vector<FlyerPreviewActions> flyerBattleActionsList)
    : m_flyerTargetBehaviour(flyerTargetBehaviour)
    , m_flyerBattleActionsList(std::move(flyerBattleActionsList))
{
    // With a width of 4.4 the mechs stand at -1.1 and 1.1, which is 2.2 apart.
    m_mechs[0].modelRoot.SetLocalPosition({-FlyerWidth / 4, 0, 0});
    m_mechs[1].modelRoot.SetLocalPosition({FlyerWidth / 4, 0, 0});
}

void FlyerPreviewController::EnableTargetBehaviour(bool isEnable)
{
    if (m_flyerTargetBehaviour)
        m_flyerTargetBehaviour->SetEnabled(isEnable);
    else
        Log::Warning("[FlyerPreviewController::EnableTargetBehaviour] flyerTargetBehaviour=null");
}

void FlyerPreviewController::CreateFlyerPreview()
{
    if (GameManager::Instance()->CurrentGameMode() != EGameMode::Preview)
        return;
    // A second sighting without a loss in between would otherwise stand new models beside the old
    // ones.
    DestroyFlyerPreview();
    for (Mech& mech : m_mechs)
        StartRoutine(CreateModel(&mech));
}

void FlyerPreviewController::DestroyFlyerPreview()
{
    StopAllRoutines(); // The script, and the loads that are still under way.
    for (const Mech& mech : m_mechs)
        mech.modelRoot.DestroyChildren();
}

Routine FlyerPreviewController::CreateModel(Mech* mech)
{
    const std::string key = SkarnSettings::Instance()->CharactersSettings().GetCharacterModel(mech->charId);
    const Async<FighterTemplate> load = FighterTemplate::Load(key, *this);
    co_await load;
    // If one model fails to load, the other stands alone and no fight starts.
    if (!load.Succeeded())
        co_return;

    mech->characterModel = &load.Result().InstantiateModel(mech->modelRoot);
    mech->characterModel->SetCharId(mech->charId);
    mech->characterModel->StartSpawn();
    // The loads can finish in either order; the first to finish finds the other model null and
    // leaves the start to the second.
    if (m_mechs[0].characterModel && m_mechs[1].characterModel)
        StartFight();
}

void FlyerPreviewController::StartFight()
{
    for (const auto& [mech, enemy] : {std::tie(m_mechs[0], m_mechs[1]), std::tie(m_mechs[1], m_mechs[0])}) {
        Placement::Face(mech.characterModel->ModelsRoot(), enemy.modelRoot.Position());
        mech.characterModel->SetFacedEnemy(&enemy.characterModel->ModelsRoot());
        // A plain pointer for the lambda to copy; the Guard belongs to the model that is hit,
        // since that is the one the lambda uses.
        CharacterModel* target = enemy.characterModel;
        mech.characterModel->OnHit = target->Guard([target] { target->StartGotDamage(); });
    }
    if (!m_flyerBattleActionsList.empty())
        StartRoutine(PlayScript());
}

Routine FlyerPreviewController::PlayScript()
{
    // Relies on Range leaving out its upper bound: three scripts have to give 0 to 2.
    const int choice = Random::Range(0, static_cast<int>(m_flyerBattleActionsList.size()));
    co_await WaitSeconds(ScriptDelay);
    // With durations of 1.5 and 2, the actions start 4 and 5.5 seconds after the fight begins.
    for (const FlyerPreviewAction& action : m_flyerBattleActionsList[choice].flyerBattleActions) {
        PlayAction(action, *m_mechs[action.modelIndex == 0 ? 0 : 1].characterModel);
        co_await WaitSeconds(action.duration);
    }
}

// An unknown id moves nothing, but PlayScript still waits for its duration, so such a row works as
// a pause.
void FlyerPreviewController::PlayAction(const FlyerPreviewAction& action, CharacterModel& model)
{
    if (action.actionId == "attack_1" || action.actionId == "attack_3")
        model.StartAttack("attack_1");
    else if (action.actionId == "attack_2")
        model.StartAttack("attack_2");
    else if (action.actionId == "death")
        model.StartDeath();
}

void FlyerTrackableEventHandler::Start()
{
    // Set before the base class starts, because the tracking callbacks use it unchecked. front()
    // needs the preview to be below this object by now, which Create sees to.
    m_flyerPreview = Object().GetComponentsInChildren<FlyerPreviewController>().front();
    TrackableEventHandler::Start();
}

} // namespace Skarn
