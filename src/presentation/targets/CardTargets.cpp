/*
 * Keeps the list of fighters on the table and the slots whose fighters are still loading.
 * AppendWhenLoaded adds an entry once its model has arrived, the lookups all search the list
 * through FindTarget or index it directly, and the destroy methods take entries out together with
 * their fighters. Entries are shared pointers, so one that a caller holds can still be read after
 * it has left the list, though its slot may be empty or gone.
 */
#include "presentation/targets/CardTargets.h"

#include "core/helpers/Format.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Skarn {

namespace {

bool IsLegendary(const CardTargets::TargetData& entry)
{
    return SkarnSettings::Instance()->CharactersSettings().IsCharacterLegendary(entry.charId);
}

} // namespace

void CardTargets::TargetData::MoveTo(
    GameObject& newTargetObj, Weak<ArImageTarget> newImageTarget, CharacterContainer& newSlot)
{
    CharacterContainer& oldSlot = *character;
    // Team, state and fighter are read before Clear, which empties the old slot. The entry must
    // have a slot when this is called.
    const EPlayerTeam team = oldSlot.PlayerTeam();
    const CharacterContainer::ECharState state = oldSlot.CurrentState();
    Character* fighter = oldSlot.Character();
    oldSlot.Clear();
    // A slot refuses a second fighter, which would leave this one behind with no slot to destroy it.
    newSlot.DestroyCharacter();

    targetObj = &newTargetObj;
    arImageTarget = std::move(newImageTarget);
    character = &newSlot;
    newSlot.SetCharacter(fighter, state, team);
}

int CardTargets::TargetsWithoutBotCount() const
{
    // Three entries of which one is a bot give 2. An entry whose slot is gone does not count as a
    // bot.
    return AllTargetsCount() - static_cast<int>(std::ranges::count_if(m_targets, &TargetData::IsBot));
}

CardTargets::Target CardTargets::FindTarget(const std::function<bool(const TargetData&)>& matches) const
{
    const auto found = std::ranges::find_if(m_targets, [&matches](const Target& entry) { return matches(*entry); });
    return found == m_targets.end() ? nullptr : *found;
}

CardTargets::Target CardTargets::GetTargetByOwnerId(const std::string& ownerId) const
{
    return FindTarget([&](const TargetData& entry) { return entry.ownerId == ownerId; });
}

CardTargets::Target CardTargets::GetEnemyTarget(const std::string& ownerId) const
{
    // An entry without an owner has an empty id and so also counts as an enemy of any named
    // player.
    return FindTarget([&](const TargetData& entry) { return entry.ownerId != ownerId; });
}

CardTargets::Target CardTargets::GetEnemyTarget(const CharacterContainer* slot) const
{
    return FindTarget([&](const TargetData& entry) { return entry.character != slot; });
}

CardTargets::Target CardTargets::GetTarget(const CharacterContainer* slot) const
{
    return FindTarget([&](const TargetData& entry) { return entry.character == slot; });
}

CardTargets::Target CardTargets::GetTarget(const std::string& ownerId, const std::string& charId) const
{
    return FindTarget([&](const TargetData& entry) { return entry.ownerId == ownerId && entry.charId == charId; });
}

CardTargets::Target CardTargets::GetTarget(EPlayerTeam team) const
{
    // An entry whose slot no longer exists has no team and is passed over.
    return FindTarget(
        [&](const TargetData& entry) { return entry.character && entry.character->PlayerTeam() == team; });
}

CardTargets::Target CardTargets::GetTargetOn(const GameObject& targetObj) const
{
    return FindTarget([&](const TargetData& entry) { return entry.targetObj == &targetObj; });
}

CardTargets::Target CardTargets::GetRandomTarget() const
{
    return m_targets.empty() ? nullptr : m_targets[static_cast<size_t>(Random::Range(0, AllTargetsCount()))];
}

bool CardTargets::IsLegendaryExists() const
{
    return FindTarget(IsLegendary) != nullptr;
}

void CardTargets::TransformToLegendaryAll()
{
    for (const Target& entry : m_targets) {
        if (entry->character && IsLegendary(*entry))
            entry->character->DoLegendary();
    }
}

void CardTargets::LogTargets() const
{
    Log::Info("<color=#6D00C3>--------Char targets-------------</color>");
    for (const Target& entry : m_targets) {
        Log::Info(Format("<color=#6D00C3>{0} {1} \"{2}\"</color>", entry->targetObj ? entry->targetObj->Name() : "",
            entry->charId, entry->ownerId));
        Log::Info("<color=#6D00C3>---------------------</color>");
    }
}

void CardTargets::CleanDeadTarget(const std::string& playerId, bool withBot)
{
    DestroyTargets(
        [&](const TargetData& entry) {
            // All conditions must hold: a living fighter of this player stays, and so does a dead
            // bot unless `withBot` is set.
            return entry.ownerId == playerId && entry.IsDead() && (withBot || !entry.IsBot());
        },
        "<color=#6D00C3>[ArTargetsController::CleanDeadTarget]</color> Clean dead target: ", " PlayerId: " + playerId);
}

void CardTargets::InvokeCharacterAdded(const Target& entry)
{
    if (entry && entry->character && entry->character->IsModelCreated())
        onCharacterAdded.Raise(entry);
}

Async<CardTargets::Target> CardTargets::AppendWhenLoaded(GameObject& targetObj, CharacterContainer& slot)
{
    // The entry is filled in now but kept out of the list, so lookups cannot find a fighter that
    // is still loading. The callback holds it until then.
    const auto entry = std::make_shared<TargetData>();
    entry->charId = slot.CharId();
    entry->targetObj = &targetObj;
    entry->character = &slot;

    const Async<Target> appended;
    const auto load = slot.CreateCharacter();
    // Noted before the callback is attached, so that the callback finds the slot to remove even if
    // the load has already ended.
    m_loadingSlots.emplace_back(&slot);
    load.Then(this, [this, entry, appended](const CharacterContainer::CharacterLoad& done) {
        std::erase(m_loadingSlots, entry->character.Get());
        if (!done.Succeeded())
            return appended.Fail(done.Error());
        // Entries line up by the end of their loads, not by the order of the calls: if A is
        // requested before B but B loads first, B stands ahead of A. The entry is in the list
        // before `appended` resolves, so whoever waits can look it up.
        m_targets.push_back(entry);
        appended.Resolve(entry);
    });
    return appended;
}

void CardTargets::DestroyTarget(const Target& entry)
{
    // `entry` may refer into the list.
    const Target removed = entry;
    // The entry leaves the list first, so the registry no longer offers a fighter that is being
    // destroyed.
    std::erase(m_targets, removed);
    if (removed->character)
        removed->character->DestroyCharacter();
}

void CardTargets::DestroyTargets(
    const std::function<bool(const TargetData&)>& matches, const std::string& logPrefix, const std::string& logSuffix)
{
    // Chosen first: destroying a fighter changes the state of its slot, which another entry may share.
    std::vector<Target> chosen = m_targets;
    std::erase_if(chosen, [&matches](const Target& entry) { return !matches(*entry); });
    for (const Target& entry : chosen) {
        DestroyTarget(entry);
        // The id can still be read here because `chosen` holds its own reference to the entry.
        Log::Info(logPrefix + entry->charId + logSuffix);
    }
}

void CardTargets::DestroyAllTargets()
{
    // The list is emptied before the loop, because dropping a load can run the callback of
    // AppendWhenLoaded, which erases from m_loadingSlots. Loads go first so that none of them can
    // add an entry afterwards.
    for (CharacterContainer* slot : std::exchange(m_loadingSlots, {})) {
        if (slot)
            slot->DestroyCharacter();
    }
    // Each pass removes the front entry, and the list is read afresh every time, so no iterator is
    // held across a removal.
    while (!m_targets.empty())
        DestroyTarget(m_targets.front());
}

} // namespace Skarn
