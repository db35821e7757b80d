/*
 * Joins the fighter, class and skill tables into one list, in the order of the fighter table. A
 * missing required field throws, while the two flags fall back to false. `RosterFilesAnd` lists
 * the files from the same constants that `ReadRoster` opens, so the two stay in step.
 */
#include "heroes/Roster.h"

#include "common/AssetFiles.h"
#include "heroes/Recipe.h"

namespace Skarn {
namespace {

constexpr auto FightersFile = "tables/fighters.json";
constexpr auto ClassesFile = "tables/classes.json";
constexpr auto SkillsFile = "tables/skills.json";

std::string Lookup(const Json& rows, const char* key, const std::string& value, const char* field)
{
    // The first matching row wins, and a value without a row is an error, which catches references
    // to unknown classes and skills.
    for (const Json& row : rows) {
        if (row.at(key) == value)
            return row.at(field);
    }
    throw std::runtime_error("the tables have no row for \"" + value + "\"");
}

} // namespace

std::vector<RosterEntry> ReadRoster(const std::filesystem::path& content)
{
    // Copies the rows out, because the parsed document is a temporary.
    const Json fighters = ReadJsonFile(content / FightersFile).at("fighters");
    const Json classes = ReadJsonFile(content / ClassesFile).at("classes");
    const Json skills = ReadJsonFile(content / SkillsFile).at("skills");

    std::vector<RosterEntry> roster;
    for (const Json& row : fighters) {
        RosterEntry& entry = roster.emplace_back();
        entry.id = row.at("id");
        entry.classId = row.at("class");
        entry.classColor = QColor(Lookup(classes, "id", entry.classId, "color").c_str());
        entry.cardNumber = row.at("cardNumber");
        entry.hasLegendaryForm = row.value("legendary", false);
        entry.isCollectible = row.value("collectible", false);
        for (const Json& skill : row.at("skills"))
            entry.skills.push_back({skill.at("type"), Lookup(skills, "type", skill.at("type"), "longEffect")});
    }
    return roster;
}

std::vector<std::string> RosterFilesAnd(std::vector<std::string> others)
{
    others.insert(others.begin(), {FightersFile, ClassesFile, SkillsFile});
    return others;
}

} // namespace Skarn
