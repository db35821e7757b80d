/*
 * Maps accounts and their heroes to and from JSON, with one list of keys for both directions, and
 * counts worn gear.
 */
#include "sandbox/accounts/Account.h"

#include "core/helpers/JsonMapper.h"

namespace Skarn {

void OwnedHero::MapJson(JsonMapper& json)
{
    json("level", Level);
    json("scans", ScanCount);
    json("gear", Gear);
}

void Account::MapJson(JsonMapper& json)
{
    json("user_id", UserId);
    json("display_name", DisplayName);
    json("icon", Icon);
    json("create_time", CreateTime);
    json("coins", Coins);
    json("fragments", Fragments);
    json("heroes", Heroes);
    json("gear", Gear);
    json("granted_cards", GrantedCards);

    // Progress is mapped through a copy of its values, which replaces the object only when
    // reading.
    Json progress = Progress.Values();
    json("progress", progress);
    if (json.IsReading())
        Progress = DatabaseObject(std::move(progress));
}

int Account::UsedGear(const std::string& gearId) const
{
    int used = 0;
    // Each slot counts: one hero wearing the piece twice and another wearing it once give 3.
    for (const auto& [heroId, hero] : Heroes) {
        for (const auto& [slot, worn] : hero.Gear)
            used += worn == gearId ? 1 : 0;
    }
    return used;
}

} // namespace Skarn
