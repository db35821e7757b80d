/*
 * Keeps the stand's list of fighters, with the slots themselves serving as target objects. A
 * chosen fighter enters through TargetFound, is appended by AddTarget once loaded, plays its spawn
 * effects and is then announced. Bots use the same AddTarget but first clear the enemy slot.
 * Follow-up work hangs on the returned Async, so it is skipped when loading fails.
 */
#include "ar/stand/StandTargets.h"

#include "ar/stand/StandBattleField.h"
#include "engine/Log.h"

namespace Skarn {

StandTargets::StandTargets(StandBattleField& battleField)
    : m_battleField(battleField)
{
}

Async<CardTargets::Target> StandTargets::AddTarget(GameObject& targetObj, CharacterContainer& slot)
{
    const Async<Target> added = AppendWhenLoaded(targetObj, slot);
    added.Then(this, [](const Async<Target>& entry) {
        if (!entry.Succeeded())
            return;
        Log::Info(
            "<color=#6D00C3>[StandTargets::AddTarget]</color> Target added: " + entry.Result()->targetObj->Name());
        entry.Result()->character->DoSpawnEffects();
    });
    return added;
}

void StandTargets::TargetFound(GameObject& targetObj, CharacterContainer& slot)
{
    // Choices made outside a battle, and slots that are not the stand's, are ignored.
    if (!ICurrentBattle::Get() || !dynamic_cast<StandChar*>(&slot))
        return;
    AddTarget(targetObj, slot).Then(this, [this](const Async<Target>& entry) {
        if (entry.Succeeded())
            InvokeCharacterAdded(entry.Result());
    });
}

void StandTargets::TargetDestroy(GameObject& targetObj, CharacterContainer& slot)
{
    const Target entry = GetTargetOn(targetObj);
    const bool isDead = slot.CurrentState() == CharacterContainer::ECharState::Dead;
    // A dead fighter goes in any case, a living one just when its entry has no owner. A living one
    // without an entry, such as one still loading, stays too.
    if (!isDead && !(entry && entry->ownerId.empty()))
        return;

    slot.DestroyCharacter();
    if (entry) {
        Log::Info("<color=#6D00C3>[StandTargets::TargetDestroy] Target destroy</color> " + targetObj.Name() + " "
            + slot.CharId());
        std::erase(m_targets, entry);
    }
    // This is announced even if a dead fighter had no entry. The id is read from the slot, which
    // must not be renamed before.
    InvokeCharacterDestroyed(slot.CharId());
}

Async<CardTargets::Target> StandTargets::CreateBot(const std::string& charId)
{
    StandChar& slot = m_battleField.EnemyCharacterContainer();
    slot.SetCharId(charId);
    slot.DestroyCharacter();
    // Whatever stood in the enemy slot is taken off the list without a destroyed event, so the bot
    // does not end up beside an older entry for the same slot.
    std::erase_if(m_targets, [&slot](const Target& entry) { return entry->character == &slot; });
    return AddTarget(slot.Object(), slot);
}

Async<CardTargets::Target> StandTargets::CreateDuelBot(
    const std::string& charId, const std::string& playerId, EPlayerTeam playerTeam)
{
    const Async<Target> created = CreateBot(charId);
    // There is no entry to give an owner and a team until the load has succeeded.
    created.Then(this, [playerId, playerTeam](const Async<Target>& entry) {
        if (!entry.Succeeded())
            return;
        entry.Result()->ownerId = playerId;
        entry.Result()->character->SetPlayerTeam(playerTeam);
    });
    return created;
}

void StandTargets::CleanAllTargets()
{
    Log::Info("<color=#6D00C3>[StandTargets::CleanAllTargets] Destroy all targets</color>");
    DestroyAllTargets();
}

void StandTargets::DestroyBotCharacterModel()
{
    // The list is not touched here, so the bot's entry remains.
    m_battleField.EnemyCharacterContainer().DestroyCharacter();
}

} // namespace Skarn
