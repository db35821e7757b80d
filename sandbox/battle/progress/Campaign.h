#pragma once

#include "data/tables/DungeonsSettings.h"
#include "platform/backend/DatabaseObject.h"

namespace Skarn {

/// A level of the campaign; both numbers count from 0.
struct CampaignPlace {
    std::size_t Stage = 0;
    std::size_t Level = 0;
};

/// How far an account has come. Levels open one after another, so that is a single number: the levels won.
class Campaign {
public:
    /// Reads and writes an account's `Progress`.
    Campaign(const DungeonsSettings& dungeons, DatabaseObject progress);

    int LevelsWon() const;
    void SetLevelsWon(int count);

    /// False also for a level that does not exist.
    bool IsOpen(CampaignPlace place) const;
    /// Returns whether this was the level's first win.
    bool Win(CampaignPlace place);

    /// The progress object that clients read.
    Json ToJson() const;

private:
    int LevelsBefore(CampaignPlace place) const;

    const DungeonsSettings& m_dungeons;
    DatabaseObject m_progress;
};

} // namespace Skarn
