#pragma once

#include "data/battle/RoundEvent.h"

#include <string>
#include <vector>

namespace Skarn {

class TableRow;

/// How one kind of effect event is shown. The battle plays the row and owns the effects that it spawns.
struct RoundEventData {
    EEventEffects DrawType = EEventEffects::None;
    EEffectType Type = EEffectType::Unknown;
    EEventSpawnType SpawnOn = EEventSpawnType::Self | EEventSpawnType::Target;
    /// Names in `content/effects/`.
    std::vector<std::string> VFXTemplates;
    std::vector<std::string> Sounds;

    std::string ToString() const;
};

/// The round-event presentation table.
struct RoundEventSettings {
    /// One fighter's own rows, which come before the shared ones.
    struct PersonalConfigData {
        std::string FighterId;
        std::vector<RoundEventData> Overrides;

        const RoundEventData* Get(EEffectType type, EEventSpawnType side) const;
        bool HasEventData(EEffectType type, EEventSpawnType side) const { return Get(type, side) != nullptr; }
    };

    /// The fallback, which draws nothing.
    RoundEventData DummyConfig;
    std::vector<RoundEventData> SharedConfig;
    std::vector<PersonalConfigData> PersonalConfig;

    static RoundEventSettings Read(const TableRow& table);

    const RoundEventData& Get(const std::string& fighterId, EEffectType type, EEventSpawnType side) const;
};

} // namespace Skarn
