/*
 * Turns an account into the JSON that clients read, and takes the one change that they may write.
 * An empty CreateTime marks an account whose client has not initialised it: ForOthers and ForOwner
 * then leave out the identity, and only then does ApplyChanges accept anything. ForOwner extends
 * ForOthers, so what is added there reaches both audiences.
 */
#include "sandbox/accounts/PlayerObject.h"

#include "core/helpers/StringHelpers.h"
#include "sandbox/SandboxSettings.h"
#include "sandbox/backend/Refusal.h"

namespace Skarn::PlayerObject {
namespace {

// Counted in bytes, so a name in multi-byte UTF-8 letters reaches the limit with fewer letters.
constexpr std::size_t MAX_INITIAL_TEXT_BYTES = 64;

bool IsShortText(const std::string& text)
{
    return StringHelpers::IsValid(text) && text.size() <= MAX_INITIAL_TEXT_BYTES;
}

Json Upgrades(const Account& account)
{
    Json upgrades = Json::object();
    for (const auto& [id, hero] : account.Heroes)
        upgrades[id] = {{"fighter_lvl", hero.Level}, {"fighter_scan_count", hero.ScanCount}};
    return upgrades;
}

// Gives an entry for every slot, also for one without gear, whose "gear_id" is then empty.
Json Slots(const OwnedHero& hero, const SandboxSettings& settings)
{
    Json slots = Json::object();
    for (int slot = 0; slot < std::ssize(GEAR_SLOT_TYPES); ++slot) {
        const std::string gearId = hero.Gear.contains(slot) ? hero.Gear.at(slot) : "";
        slots[std::to_string(slot)] = {{"gear_type", GEAR_SLOT_TYPES[slot]}, {"slot", slot}, {"gear_id", gearId},
            {"remove_cost", settings.RemoveCostOf(gearId)}};
    }
    return slots;
}

Json Fighters(const Account& account, const SandboxSettings& settings)
{
    Json fighters = Json::object();
    for (const auto& [id, hero] : account.Heroes) {
        // The slots travel as JSON text inside the JSON, so a reader has to parse "gear" a second
        // time.
        fighters[id] = {{"fighter_id", id}, {"level", hero.Level}, {"xp_gain", 0}, {"total_xp", 0},
            {"gear", WriteJson(Slots(hero, settings))}};
    }
    return fighters;
}

Json Library(const Account& account)
{
    Json library = Json::object();
    for (const auto& [id, count] : account.Gear)
        library[id] = {{"item_id", id}, {"count", count}, {"used", account.UsedGear(id)}};
    return library;
}

} // namespace

Json ForOthers(const Account& account)
{
    Json object = Json::object();
    if (!account.CreateTime.empty())
        object = {{"user_id", account.UserId}, {"display_name", account.DisplayName}, {"icon", account.Icon}};
    if (const Json* rank = account.Progress.GetValue("rank"))
        object["rank"] = *rank;
    return object;
}

Json ForOwner(const Account& account)
{
    Json object = ForOthers(account);
    if (!account.CreateTime.empty())
        object["create_time"] = account.CreateTime;
    // Fragments and upgrades are present even before the first login.
    object["consumables"] = {{"fragments", account.Fragments}};
    object["upgrades"] = Upgrades(account);
    return object;
}

void ApplyChanges(Account& account, const Json& changes)
{
    const std::string name = changes.value("display_name", "");
    const std::string createTime = changes.value("create_time", "");
    // The changes must equal this object as a whole, so an additional member, a missing one or
    // another user's id is refused. nlohmann::json sorts members by key, so their order plays no
    // part in the comparison.
    const nlohmann::json firstLogin = {
        {"user_id", account.UserId}, {"display_name", name}, {"create_time", createTime}};
    if (!account.CreateTime.empty() || nlohmann::json(changes) != firstLogin)
        throw Refusal(EBackendErrorCode::AccessDenied, "A client may only set its id, name and creation time, once");
    if (!IsShortText(name) || !IsShortText(createTime))
        throw Refusal(EBackendErrorCode::ArgumentOutOfRange, "A text is blank or too long");

    // Assigned only after both checks. Setting CreateTime closes the account to further changes of
    // this kind.
    account.DisplayName = name;
    account.CreateTime = createTime;
}

Json Refresh(const Account& account, const SandboxSettings& settings)
{
    // Fragments and fighters are sent as JSON text, but gear and upgrades as nested objects.
    return {
        {"refresh", true},
        {"coins", account.Coins},
        {"fragments", WriteJson(account.Fragments)},
        {"fighters", WriteJson(Fighters(account, settings))},
        {"gear", Library(account)},
        {"upgrades", Upgrades(account)},
        {"reforge_prices", settings.ReforgePrices},
    };
}

} // namespace Skarn::PlayerObject
