/*
 * Handles the three gear requests as functions that check everything first, then change the
 * account and return a response code. Serve wraps each of them into a route that sends the code
 * back together with a refresh. The account counts the pieces owned of each gear id, while each
 * hero records which id sits in which slot; FreePieces brings the two together.
 */
#include "sandbox/service/GearRequests.h"

#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"
#include "net/protocol/ResponseCodes.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/service/ServiceRoutes.h"

namespace Skarn {
namespace {

using namespace GearResponseCodes;
using DictionaryHelpers::GetIntValue;
using DictionaryHelpers::GetStringValue;

// Reforge compares the pieces one by one, so a change of this number needs a change there too.
constexpr int PiecesToReforge = 3;

int FreePieces(const Account& account, const std::string& gearId)
{
    const auto owned = account.Gear.find(gearId);
    // The owned count includes worn pieces, as Bind and Unbind leave it alone. With 5 owned and 3
    // in use, 2 are free.
    return owned == account.Gear.end() ? 0 : owned->second - account.UsedGear(gearId);
}

OwnedHero* HeroOf(ServiceRequest& request)
{
    // The pointer leads into the account being edited, so changes through it are stored. Null
    // means the player does not own that hero.
    const auto hero = request.Player.Heroes.find(GetStringValue(request.Data, JSONFields::FIGHTER_ID));
    return hero == request.Player.Heroes.end() ? nullptr : &hero->second;
}

int Bind(ServiceRequest& request)
{
    const GearsSettings& gears = request.Context.Tables.GearsSettings();
    const std::string gearId = GetStringValue(request.Data, JSONFields::GEAR_ID);
    const int slot = GetIntValue(request.Data, JSONFields::GEAR_SLOT, -1);
    OwnedHero* hero = HeroOf(request);
    if (!hero)
        return GRC_GET_FIGHTER_ERROR;
    // A gear id the player does not own has 0 free pieces and stops here, before its type is
    // looked up.
    if (FreePieces(request.Player, gearId) <= 0)
        return GRC_GET_GEAR_ERROR;
    // The range is checked before the slot is used as an index. A slot in use is refused, not
    // overwritten: the piece in it has to come off through Unbind, which charges for that.
    if (slot < 0 || slot >= std::ssize(GEAR_SLOT_TYPES) || hero->Gear.contains(slot)
        || gears.GetGearTypeByGearTypeId(GEAR_SLOT_TYPES[slot]) != gears.GetGearTypeByGearId(gearId))
        return GRC_NO_GEAR_SLOT;

    hero->Gear[slot] = gearId;
    return GRC_BINDING_SUCCESS;
}

int Unbind(ServiceRequest& request)
{
    OwnedHero* hero = HeroOf(request);
    if (!hero)
        return GRC_GET_FIGHTER_ERROR;
    // A missing slot becomes -1, which Bind never stores.
    const auto worn = hero->Gear.find(GetIntValue(request.Data, JSONFields::GEAR_SLOT, -1));
    // The debug panel names only the slot.
    const std::string gearId = GetStringValue(request.Data, JSONFields::GEAR_ID);
    if (worn == hero->Gear.end() || (!gearId.empty() && worn->second != gearId))
        return GRC_NO_BINDED_GEAR;
    // The cost follows the piece actually worn, not the id in the request. It has to be read
    // before the erase, which ends the iterator.
    const int cost = request.Context.Settings.RemoveCostOf(worn->second);
    if (request.Player.Coins < cost)
        return GRC_NOT_ENOUGH_COINS;

    request.Player.Coins -= cost;
    hero->Gear.erase(worn);
    return GRC_UNBINDING_SUCCESS;
}

int Reforge(ServiceRequest& request)
{
    const Json pieces = request.Data.value(JSONFields::GEAR, Json());
    if (!pieces.is_array())
        return GRC_CANT_GET_GEAR_LIST;
    // The size comes first, so that the three positions exist. Only the first piece is checked for
    // being a string, since the others must equal it.
    if (pieces.size() != PiecesToReforge || !pieces[0].is_string() || pieces[0] != pieces[1] || pieces[0] != pieces[2])
        return GRC_WRONG_ITEMS_TO_REFORGE;

    const GearsSettings& gears = request.Context.Tables.GearsSettings();
    const auto gearId = pieces[0].get<std::string>();
    const std::string resultId = gears.GetReforgedGearId(gearId);
    // Worn pieces cannot be used up: with 4 owned and 2 worn, only 2 are free and the request is
    // refused.
    if (resultId.empty() || FreePieces(request.Player, gearId) < PiecesToReforge)
        return GRC_WRONG_ITEMS_TO_REFORGE;
    const auto& prices = request.Context.Settings.ReforgePrices;
    // The price goes by the rarity of the pieces given, not of the result. A rarity without a
    // price is refused, not reforged for nothing.
    const auto price = prices.find(gears.GetRarityId(gears.GetRarityType(gearId)));
    if (price == prices.end())
        return GRC_CANT_GET_COST;
    if (request.Player.Coins < price->second)
        return GRC_NOT_ENOUGH_COINS;

    request.Player.Coins -= price->second;
    request.Player.Gear[gearId] -= PiecesToReforge;
    // Creates the entry at 0 first if the player has none of the result yet.
    ++request.Player.Gear[resultId];
    return GRC_REFORGING_SUCCESS;
}

void Serve(ServiceRoutes& routes, EMessageType type, int (*change)(ServiceRequest&))
{
    // A refusal carries the refresh too, which corrects a client that asked on outdated figures.
    routes.Handle(type, [type, change](ServiceRequest& request) {
        // The change runs before its reply is queued, and the refresh is built after the handler
        // has returned, so it shows the coins and gear that result.
        request.ReplyWithRefresh(type, {{JSONFields::RESPONSE_CODE, change(request)}});
    });
}

} // namespace

void AddGearRequests(ServiceRoutes& routes)
{
    Serve(routes, EMessageType::BindGear, Bind);
    Serve(routes, EMessageType::UnbindGear, Unbind);
    Serve(routes, EMessageType::ReforgeGear, Reforge);
}

} // namespace Skarn
