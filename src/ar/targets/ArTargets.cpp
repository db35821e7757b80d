/*
 * Keeps the list of fighters on the AR table and decides what becomes of one when its card goes.
 * Cards and bots both enter through AddTarget, while UpdateOwners and SetEnemyOwner match entries
 * to the battle's participants by hero id. Ownership decides a fighter's fate: without an owner it
 * leaves with its card, with one it usually stays. Bots stand on roots of their own, and SpawnBot
 * carries them from loading through the spawn effects to the added event.
 */
#include "ar/targets/ArTargets.h"

#include "ar/session/ArImageTarget.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "presentation/targets/BotDuel.h"

namespace Skarn {
namespace {

/// Where a bot waits until there is a card to stand beside.
constexpr QVector3D BotWaitingPlace(1.5f, 0, 0);

} // namespace

// The root has to be initialised before m_botCharacter, whose object is created beneath it.
ArTargets::ArTargets()
    : m_botCharacter(GameObject::Create("BotCharacter", &m_botRoot).AddComponent<ARChar>())
    , m_botDuel(AddChild<BotDuel>("BotDuel"))
{
    m_botCharacter.SetIsBot(true);
    m_botRoot.SetActive(false);
}

std::vector<BattleParticipant> ArTargets::Participants()
{
    return ICurrentBattle::Get() ? ICurrentBattle::Get()->Participants() : std::vector<BattleParticipant>();
}

Async<CardTargets::Target> ArTargets::AddTarget(GameObject& targetObj, CharacterContainer& slot)
{
    const Async<Target> added = AppendWhenLoaded(targetObj, slot);
    added.Then(this, [this](const Async<Target>& load) {
        if (!load.Succeeded())
            return;
        TargetData& entry = *load.Result();
        entry.arImageTarget = entry.targetObj->GetComponent<ArImageTarget>();
        // The first entry finds itself at the front and follows nobody. A second one and the first
        // are given each other's models; a third would take over the first one's attention, while
        // the second keeps following the first.
        if (const TargetData& first = *m_targets.front(); &first != &entry) {
            entry.character->SetFollowObject(first.character->Character());
            first.character->SetFollowObject(entry.character->Character());
        }
        Log::Info("<color=#6D00C3>[ArTargetsController::AddTarget]</color> Target added: " + entry.targetObj->Name());
        LogTargets();
    });
    return added;
}

// A dead or ownerless fighter is removed. In a duel, a living one of another player is handed to
// m_botDuel. Otherwise an owned, living fighter stays, unless a fallen copy of the same hero can
// take its place.
void ArTargets::TargetDestroy(GameObject& targetObj, CharacterContainer& slot)
{
    DropArrival(targetObj);
    const Target lost = GetTargetOn(targetObj);
    const bool isDead = slot.CurrentState() == CharacterContainer::ECharState::Dead;
    // The slot's state is consulted as well as the list, so a dead character is cleared away even
    // without an entry.
    if (isDead || (lost && lost->ownerId.empty()))
        return RemoveLost(
            targetObj, slot, "<color=#6D00C3>[ArTargetsController::TargetDestroy] Target destroy</color> ");
    if (!lost)
        return;
    if (GameManager::Instance()->CurrentGameMode() == EGameMode::Duel && lost->ownerId != ServerManager::UserId()) {
        // The root is moved to the card's last place before the entry is handed over.
        m_botDuel.BotRoot().SetPosition(targetObj.Position());
        return m_botDuel.SetupCharacter(*lost);
    }

    // Both players fielded this card, and the one that was taken away is the survivor's.
    const Target fallenCopy = FindTarget([&](const TargetData& entry) {
        return entry.IsDead() && entry.charId == lost->charId && entry.targetObj != &targetObj
            && !entry.ownerId.empty();
    });
    if (fallenCopy) {
        // Suppose player A's "flyer" lies dead on card 1 and B's lives on card 2. When card 2 is
        // taken away, the entry of card 1 passes to B and is revived, and that of card 2 is
        // removed. B's fighter thus lives on where a card still has an entry.
        fallenCopy->ownerId = lost->ownerId;
        fallenCopy->character->DoUnDeath();
        RemoveLost(
            targetObj, slot, "<color=#6D00C3>[ArTargetsController::TargetDestroy] Targets swap and destroy</color> ");
    }
}

void ArTargets::RemoveLost(GameObject& targetObj, CharacterContainer& slot, const std::string& logPrefix)
{
    // The entry may be missing, in which case the model is still destroyed and the event still
    // raised.
    slot.DestroyCharacter();
    if (const Target entry = GetTargetOn(targetObj)) {
        Log::Info(logPrefix + targetObj.Name() + " " + slot.CharId());
        std::erase(m_targets, entry);
    }
    InvokeCharacterDestroyed(slot.CharId());
}

void ArTargets::CleanTargets()
{
    const auto isAbandoned = [](const TargetData& entry) {
        // An entry without an image target is treated as having no pose. An ownerless fighter goes
        // when its status is ExtendedTracked but stays when it is Limited; an owned, living one
        // stays whatever its status.
        const ETargetStatus status = entry.arImageTarget ? entry.arImageTarget->Status() : ETargetStatus::NoPose;
        return !entry.IsBot() && (status == ETargetStatus::NoPose || status == ETargetStatus::ExtendedTracked)
            && (entry.ownerId.empty() || entry.IsDead());
    };
    DestroyTargets(isAbandoned, "<color=#6D00C3>[ArTargetsController::CleanTargets]</color> Clean target: ");
}

void ArTargets::CleanUnassignedTargets()
{
    // Unlike CleanTargets this ignores the tracking status, so ownerless fighters go even while
    // their cards are in view.
    DestroyTargets([](const TargetData& entry) { return !entry.IsBot() && entry.ownerId.empty(); },
        "<color=#6D00C3>[ArTargetsController::CleanUnassignedTargets]</color> Clean unassigned target: ");
}

void ArTargets::CleanAllDeadTargets()
{
    // Here neither owner nor tracking status counts.
    DestroyTargets([](const TargetData& entry) { return !entry.IsBot() && entry.IsDead(); },
        "<color=#6D00C3>[ArTargetsController::CleanAllDeadTargets]</color> Clean dead target: ");
}

void ArTargets::CleanAllTargets()
{
    Log::Info("<color=#6D00C3>[ArTargetsController::CleanAllTargets] Destroy all targets</color>");
    // Handlings still under way are stopped before the list is emptied, so that they do not carry
    // on over a cleared table.
    for (auto& [card, handling] : m_found)
        handling.Stop();
    m_botDuel.DestroyCharacter();
    DestroyAllTargets();
    // Being inactive also makes the next CreateBot begin at the waiting place.
    m_botRoot.SetActive(false);
}

// Gives the entry to another participant who fields this hero and returns true. It returns false
// and changes nothing if there is no such player, or if GetTarget already finds an entry for that
// player and hero.
bool ArTargets::SetEnemyOwner(const Target& entry, const std::vector<BattleParticipant>& participants)
{
    const auto enemy = std::ranges::find_if(participants, [&](const BattleParticipant& player) {
        return player.FighterId == entry->charId && player.Id != ServerManager::UserId();
    });
    if (enemy == participants.end() || GetTarget(enemy->Id, entry->charId))
        return false;
    entry->ownerId = enemy->Id;
    return true;
}

void ArTargets::UpdateOwners(const std::vector<BattleParticipant>& participants)
{
    // No more than the first two entries are given owners, and an owner once set is kept.
    for (std::size_t i = 0; i < std::min<std::size_t>(m_targets.size(), 2); ++i) {
        TargetData& entry = *m_targets[i];
        auto player = std::ranges::find(participants, entry.charId, &BattleParticipant::FighterId);
        if (!entry.ownerId.empty() || player == participants.end())
            continue;
        // Handles two players with the same hero. If A and B both field "flyer", the first entry
        // goes to A; for the second the search finds A again, sees that A has an entry and goes on
        // to B. If nobody is left, the entry stays without an owner.
        if (GetTargetByOwnerId(player->Id))
            player = std::ranges::find(player + 1, participants.end(), entry.charId, &BattleParticipant::FighterId);
        if (player != participants.end())
            entry.ownerId = player->Id;
    }
    // A second pass, so that owners assigned just above get their teams too. Participants without
    // an entry are passed over.
    for (const BattleParticipant& player : participants) {
        if (const Target entry = GetTargetByOwnerId(player.Id))
            entry->character->SetPlayerTeam(player.Team);
    }
}

Async<CardTargets::Target> ArTargets::CreateBot(const std::string& charId)
{
    const Async<Target> result;
    // A living bot of the same hero is kept and announced again. The result then succeeds with
    // null, so callers must not take success to mean there is an entry.
    if (const Target bot = GetBotTarget(); bot && !bot->IsDead() && bot->charId == charId) {
        Log::Info("<color=red>CREATE BOT IF BOT IS EXISTS</color>");
        InvokeCharacterAdded(bot);
        result.Resolve(nullptr);
        return result;
    } else if (bot) {
        DestroyTarget(bot);
    }

    // A root that is already active keeps its place, so a replacement bot appears where the root
    // stands now.
    if (!m_botRoot.IsActiveSelf())
        m_botRoot.SetPosition(BotWaitingPlace);
    m_botRoot.SetActive(true);
    StartRoutine(SpawnBot(charId, &m_botRoot, &m_botCharacter, {}, result));
    return result;
}

Async<CardTargets::Target> ArTargets::CreateDuelBot(
    const std::string& charId, const std::string& playerId, EPlayerTeam playerTeam)
{
    // A duel's bot is replaced even if it is the same hero, since the owner or team may differ.
    if (const Target bot = GetBotTarget())
        DestroyTarget(bot);

    const Async<Target> result;
    m_botDuel.BotRoot().SetPosition(BotWaitingPlace);
    m_botDuel.ArCharBot().Object().SetActive(true);
    StartRoutine(
        SpawnBot(charId, &m_botDuel.BotRoot(), &m_botDuel.ArCharBot(), {playerId, playerTeam, charId}, result));
    return result;
}

// The id and owner are taken by value, because the routine outlives the call that started it and
// references to the caller's arguments would dangle after the first wait. The result is settled
// after the spawn effects, not when the model has loaded.
Routine ArTargets::SpawnBot(
    std::string charId, GameObject* root, ARChar* slot, BattleParticipant owner, Async<Target> result)
{
    slot->DestroyCharacter();
    slot->SetCharId(charId);
    const Async<Target> added = AddTarget(*root, *slot);
    co_await added;
    // A failed load is passed on to the caller, and no added event is raised.
    if (!added.Succeeded()) {
        result.Fail(added.Error());
        co_return;
    }

    const Target entry = added.Result();
    // CreateBot passes an empty participant, which leaves its bot without an owner.
    if (!owner.Id.empty()) {
        entry->ownerId = owner.Id;
        slot->SetPlayerTeam(owner.Team);
    }
    slot->DoSpawnEffects();
    co_await WaitSeconds(slot->SpawnLength());
    // During the wait the table may have been cleared or the bot replaced. Comparing the entry
    // itself, not just its presence, catches both cases, so a fighter that is gone is never
    // announced.
    if (GetTargetOn(*root) != entry) {
        result.Fail("The table was cleared");
        co_return;
    }
    InvokeCharacterAdded(entry);
    result.Resolve(entry);
}

} // namespace Skarn
