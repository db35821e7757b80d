#pragma once

#include "tests/support/FighterTest.h"

namespace Skarn {

/// The registry's base with no rules of its own.
class PlainTargets final : public CardTargets {
public:
    using CardTargets::AppendWhenLoaded;

    void CleanAllTargets() override { DestroyAllTargets(); }

private:
    Async<Target> CreateBot(const std::string&) override { return {}; }
    Async<Target> CreateDuelBot(const std::string&, const std::string&, EPlayerTeam) override { return {}; }
    void TargetFound(GameObject&, CharacterContainer&) override { }
    void TargetDestroy(GameObject&, CharacterContainer&) override { }
};

/// Two cards on a table, each with a slot: "me" plays on `mine` and "foe" on `theirs`.
class TableTest : public FighterTest {
protected:
    TableTest() { Spawn<ArTargetsController>(&registry, registry); }

    /// Replaces both fighters and lets them finish spawning.
    void Field(const std::string& myId, const std::string& theirId = "orc_01")
    {
        registry.CleanAllTargets();
        Put(mine, myId, battle.participants[0]);
        Put(theirs, theirId, battle.participants[1]);
        mine.SetFollowObject(theirs.Character());
        theirs.SetFollowObject(mine.Character());
        StepSeconds(mine.SpawnLength());
    }

    PlainTargets& registry = Spawn<PlainTargets>();
    ARChar& mine = GameObject::Create("Slot", &GameObject::Create("My card")).AddComponent<ARChar>();
    ARChar& theirs = GameObject::Create("Slot", &GameObject::Create("Their card")).AddComponent<ARChar>();

private:
    void Put(ARChar& slot, const std::string& charId, const BattleParticipant& owner)
    {
        slot.SetCharId(charId);
        Finish(registry.AppendWhenLoaded(*slot.Object().Parent(), slot)).Result()->ownerId = owner.Id;
        slot.SetPlayerTeam(owner.Team);
        slot.DoSpawnEffects();
    }
};

} // namespace Skarn
