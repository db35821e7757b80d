/*
 * Treats the campaign as one long row of levels, so a place is compared with the stored count of
 * wins through LevelsBefore.
 */
#include "sandbox/battle/progress/Campaign.h"

namespace Skarn {
namespace {

constexpr const char* LevelsWonKey = "levels_won";
constexpr int NoLevelOpen = -1;

} // namespace

Campaign::Campaign(const DungeonsSettings& dungeons, DatabaseObject progress)
    : m_dungeons(dungeons)
    , m_progress(std::move(progress))
{
}

int Campaign::LevelsWon() const
{
    return m_progress.Get(LevelsWonKey, 0);
}

void Campaign::SetLevelsWon(int count)
{
    m_progress.Set(LevelsWonKey, count);
}

// With stages of 5, 4 and 3 levels, stage 1, level 2 gives 5 + 2 = 7. The stage is not checked
// here, so IsOpen tests its bounds first.
int Campaign::LevelsBefore(CampaignPlace place) const
{
    std::size_t count = place.Level;
    for (std::size_t stage = 0; stage < place.Stage; ++stage)
        count += m_dungeons.stages[stage].levels.size();
    return static_cast<int>(count);
}

bool Campaign::IsOpen(CampaignPlace place) const
{
    return place.Stage < m_dungeons.stages.size() && place.Level < m_dungeons.stages[place.Stage].levels.size()
        && LevelsBefore(place) <= LevelsWon();
}

bool Campaign::Win(CampaignPlace place)
{
    // Only the next unwon level counts; a replay lies below the count and changes nothing.
    if (LevelsBefore(place) != LevelsWon())
        return false;
    SetLevelsWon(LevelsWon() + 1);
    return true;
}

Json Campaign::ToJson() const
{
    Json stages = Json::object();
    for (std::size_t index = 0; index < m_dungeons.stages.size(); ++index) {
        const StageData& stage = m_dungeons.stages[index];
        const int count = static_cast<int>(stage.levels.size());
        const int won = LevelsWon() - LevelsBefore({index, 0});
        // With those stages and 7 wins, "p" is 4, 2 and -1: complete, open up to level 2, and
        // closed.
        const int lastOpen = won < 0 ? NoLevelOpen : std::min(won, count - 1);
        stages[stage.stageId] = {{"i", index}, {"p", lastOpen}, {"t", count}, {"o", won >= 0}, {"c", won >= count}};
    }
    return stages;
}

} // namespace Skarn
