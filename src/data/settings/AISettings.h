#pragma once

#include "data/settings/ProbabilityList.h"
#include "data/stats/MinMax.h"

namespace Skarn {

using BoosterDropInfo = ProbabilityInfo;

/// A booster that a bot may use.
struct AIBoosterInfo {
    std::string BoosterId{};
    float DropChance = 0;

    bool IsValid() const;
};

/// How a bot fields one fighter.
struct AIFighterInfo {
    float DropChance = 1;
    MinMaxData BlessRange{0, 1, false};
    ProbabilityList<BoosterDropInfo> Boosters;

    AIFighterInfo() = default;
    /// A fighter with boosters of its own also gets those of its band. Throws `CodecError`.
    AIFighterInfo(const DatabaseObject& dbo, const ProbabilityList<BoosterDropInfo>& bandBoosters);

    bool HasExtraBoosters() const { return !Boosters.Items().empty(); }
    bool IsValid() const;

private:
    void MergeBoosters(const ProbabilityList<BoosterDropInfo>& bandBoosters);
};

/// A fighter as a weighted choice.
struct FighterDropInfo : ProbabilityInfo {
    AIFighterInfo Info;

    FighterDropInfo(std::string id, AIFighterInfo info);
};

/// The bots' fighters and boosters for one band of player levels.
struct AILevelInfo {
    int FromLevel = 0;
    int TillLevel = 0;
    ProbabilityList<FighterDropInfo> Fighters;
    ProbabilityList<BoosterDropInfo> Boosters;

    /// At a malformed value, logs an error and keeps what was read before it.
    void Deserialize(const DatabaseObject& dbo);
    const FighterDropInfo* GetFighterInfo(std::string_view fighterId) const { return Fighters.Find(fighterId); }
};

/// The configuration of bot opponents.
struct AISettings {
    bool EnableLevels = false;
    std::vector<std::string> AllowedAIFighters;
    std::vector<AILevelInfo> Levels;

    /// Reads bands, fighters and the switch in turn; a malformed one logs an error and the next is still read.
    void Deserialize(const DatabaseObject& dbo);
    /// The first band that holds the level, else the last; null without bands.
    const AILevelInfo* GetLevelInfo(int level) const;
};

} // namespace Skarn
