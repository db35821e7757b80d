#pragma once

#include <QColor>

#include <string>
#include <vector>

namespace Skarn {

struct RankGradeIcon {
    std::string IconImage;
    std::string IconBack;
    QColor RankColor;
};

/// How the ranks look, and which chest each is shown to bring.
struct RankSettings {
    /// Throws TableError.
    static const RankSettings& Shipped();

    /// The colours cycle within a grade, and each cycle has the next picture. The top rank has the last of all.
    RankGradeIcon LookOf(int level, int maxRank) const;
    /// A ChestRarity number by the index of the level; the last one goes on for ever, and -1 stands for none.
    int GetChestRarityInt(int index) const;

    std::vector<QColor> rankGradeColor;
    std::vector<RankGradeIcon> rankGradeIcon;
    std::vector<int> chestRarityList;
};

} // namespace Skarn
