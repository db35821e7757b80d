#pragma once

#include <QColor>

#include <filesystem>
#include <string>
#include <vector>

namespace Skarn {

/// A skill of a fighter and the effect that shows it while it lasts.
struct RosterSkill {
    std::string type;
    std::string longEffect;
};

/// What the content tables say about a fighter.
struct RosterEntry {
    std::string id;
    std::string classId;
    QColor classColor;
    int cardNumber = 0;
    bool hasLegendaryForm = false;
    bool isCollectible = false;
    std::vector<RosterSkill> skills;
};

std::vector<RosterEntry> ReadRoster(const std::filesystem::path& content);

/// The files of `content/` that the roster is read from, followed by `others`.
std::vector<std::string> RosterFilesAnd(std::vector<std::string> others);

} // namespace Skarn
