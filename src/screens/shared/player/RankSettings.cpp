/*
 * Reads the look of the ranks and their chest rarities from a JSON table and picks entries by
 * level. Shipped reads the table on first use and keeps it.
 */
#include "screens/shared/player/RankSettings.h"

#include "data/tables/TableRow.h"
#include "engine/Assets.h"

namespace Skarn {
namespace {

RankSettings Read(const TableRow& table)
{
    RankSettings settings;
    for (const std::string& name : table.Get<std::vector<std::string>>("gradeColors"))
        settings.rankGradeColor.emplace_back(QString::fromStdString(name));
    settings.rankGradeIcon = table.ReadRows("grades", [](const TableRow& row) {
        return RankGradeIcon{row.Text("icon"), row.Text("back"), row.Color("color")};
    });
    settings.chestRarityList = table.Get<std::vector<int>>("chestRarities");
    return settings;
}

} // namespace

const RankSettings& RankSettings::Shipped()
{
    static const RankSettings settings = Read(TableRow::Open(Assets::ContentFolder() / "tables" / "ranks.json"));
    return settings;
}

RankGradeIcon RankSettings::LookOf(int level, int maxRank) const
{
    // Besides giving a blank look, this keeps the division and remainder below from using a size
    // of zero.
    if (rankGradeColor.empty() || rankGradeIcon.empty())
        return {};
    if (level >= maxRank)
        return rankGradeIcon.back();

    // With three colours, level 5 is step 4: picture 1 and colour 1, both counted from 0. Levels
    // below 1 count as 1, and past the last picture only the colours go on cycling.
    const std::size_t step = std::max(level, 1) - 1;
    RankGradeIcon look = rankGradeIcon[std::min(step / rankGradeColor.size(), rankGradeIcon.size() - 1)];
    look.RankColor = rankGradeColor[step % rankGradeColor.size()];
    return look;
}

int RankSettings::GetChestRarityInt(int index) const
{
    return chestRarityList.empty() ? -1 : chestRarityList[std::min<std::size_t>(index, chestRarityList.size() - 1)];
}

} // namespace Skarn
