/*
 * Supplies the list of fighter classes, the table spelling of an id, and the map from fighter id
 * to class.
 */
#include "data/stats/FighterIds.h"

#include "core/helpers/Format.h"

namespace Skarn {

// Leaves out ANYTYPE and BOSSES, so a loop over this list does not meet every class that the map
// below can give.
std::vector<std::string> ArchetypeName::AsEnumerable()
{
    return {KNIGHTS, MAGES, MECHANOIDS, SUMMONERS, ELEMENTALS, ELVES, TITANS, ORCS, JINN, BEASTS, FALLEN, VALKYRIES,
        SAMURAIS, DEFENDERS, RIDERS, SHADOWS, ETERNALS, ZARUZEDI};
}

// Changes just the one long spelling; any other id comes back as it is, known or not.
std::string FighterIds::Canonical(std::string_view fighterId)
{
    return fighterId == "vorn_promo_bot_01" ? VORN_PROMO_BOT01_ID : std::string(fighterId);
}

std::map<std::string, std::string> FighterIdToArchetypeMap::Get()
{
    using namespace ArchetypeName;
    struct Family {
        const char* Stem;
        int Count;
        const char* Archetype;
    };
    // Each stem is numbered from 1 to its count with two digits, so "titn" with 8 gives titn_01 to
    // titn_08.
    constexpr Family families[] = {{"chev", 4, KNIGHTS}, {"mage", 4, MAGES}, {"elem", 4, ELEMENTALS},
        {"mech", 4, MECHANOIDS}, {"summ", 4, SUMMONERS}, {"elf", 4, ELVES}, {"titn", 8, TITANS}, {"orc", 4, ORCS},
        {"jinn", 4, JINN}, {"beast", 4, BEASTS}, {"fallen", 4, FALLEN}, {"valkyrie", 5, VALKYRIES},
        {"samurai", 5, SAMURAIS}, {"defender", 5, DEFENDERS}, {"rider", 5, RIDERS}, {"shadow", 5, SHADOWS},
        {"eternal", 5, ETERNALS}, {"vorn_pbot", 1, ZARUZEDI}, {"boss_01_darkmaster", 3, BOSSES}};

    // The dragon's id has no trailing number for the loop to build, so it is entered by itself.
    std::map<std::string, std::string> archetypes = {{FighterIds::BOSS_01_DRAGON_ID, BOSSES}};
    for (const Family& family : families) {
        for (int number = 1; number <= family.Count; ++number)
            archetypes[Format("{0}_{1:D2}", family.Stem, number)] = family.Archetype;
    }
    return archetypes;
}

} // namespace Skarn
