/*
 * Sends gear requests to a sandbox as the player ann, then checks both the answer and the stored
 * account. The fixture logs in, creates a room and joins it with a scripted peer. Ask sends one
 * message through that peer, waits for the answer and keeps its body for closer checks. EditAnn
 * and Ann go to the sandbox's accounts directly, past the socket, so a test edits, asks and then
 * reads back.
 */
#include "core/helpers/JsonMapper.h"
#include "net/protocol/ResponseCodes.h"
#include "net/protocol/RoomTypes.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/sandbox/ScriptedPeer.h"

namespace Skarn {
namespace {

using enum EMessageType;
using namespace GearResponseCodes;

// The slot is passed as Json because requests may carry it as text or as a number, and both forms
// are tested.
Json Slot(const Json& slot, const char* gearId, const char* heroId = "chev_01")
{
    return {{"slot", slot}, {"fighter_id", heroId}, {"gear_id", gearId}};
}

Json Three(const char* gearId)
{
    return {{"gear", Json::array({gearId, gearId, gearId})}};
}

class GearRequests : public SandboxTest {
protected:
    GearRequests()
    {
        auto& rooms = m_client->Multiplayer();
        const auto create = [&](auto ok, auto fail) { rooms.CreateRoom({}, RoomTypes::SERVICE, true, {}, ok, fail); };
        const std::string roomId = Await<std::string>(create).result.value();
        Await([&](auto ok, auto fail) {
            // The peer has to exist before ok is called: ok ends the wait in Await, and from then
            // on Ask relies on m_peer.
            const auto seat = [this, ok](const std::shared_ptr<IRoomConnection>& connection) {
                m_peer.emplace("ann", connection, sandbox.Context());
                ok();
            };
            rooms.JoinRoom(roomId, {}, seat, fail);
        });
    }

    /// Gives the response code; the whole answer is left in `reply`.
    int Ask(EMessageType type, const Json& payload)
    {
        // The step is the bare type name, so an answer matches only if it carries none of the RDY,
        // RUN and FIN flags.
        const std::string step = EnumHelpers::ToString(type);
        // Counted before sending, so that an earlier answer to the same type of request is not
        // taken for the new one.
        const int answers = m_peer.value().Count(step);
        m_peer->Send(type, payload);
        EXPECT_TRUE(StepUntil([&] { return m_peer->Count(step) > answers; }));
        reply = m_peer->Last(step).Data;
        return reply.at("response_code").get<int>();
    }

    // Returns a copy. Call it again after a request to see the new state.
    Account Ann() { return sandbox.Accounts().Get("ann"); }
    void EditAnn(const std::function<void(Account&)>& change) { sandbox.Accounts().Edit("ann", change); }

    Json reply;

private:
    // Runs before the constructor body, which needs the client to make the room. The peer is
    // optional since its connection comes only with the join.
    std::shared_ptr<IBackendClient> m_client = LogIn("ann");
    std::optional<ScriptedPeer> m_peer;
};

TEST_F(GearRequests, APieceGoesOnForFreeAndComesOffAtItsCostWithTheSlotAsTextOrNumber)
{
    for (const Json& slot : {Json("1"), Json(1)}) {
        SCOPED_TRACE(slot.dump());
        // Refilled on each pass, because taking the piece off spends the whole 50.
        EditAnn([](Account& account) { account.Coins = 50; });

        EXPECT_EQ(Ask(BindGear, Slot(slot, "armor_01_common")), GRC_BINDING_SUCCESS);
        EXPECT_EQ(Ann().Heroes.at("chev_01").Gear, (std::map<int, std::string>{{1, "armor_01_common"}}));
        EXPECT_EQ(Ann().Coins, 50);
        EXPECT_TRUE(reply.contains("refresh"));

        EXPECT_EQ(Ask(UnbindGear, Slot(slot, "armor_01_common")), GRC_UNBINDING_SUCCESS);
        EXPECT_TRUE(Ann().Heroes.at("chev_01").Gear.empty());
        // The piece is back among the free ones: the count is 1 after it comes off, and the second
        // pass can put it on again.
        EXPECT_EQ(Ann().Gear.at("armor_01_common"), 1);
        EXPECT_EQ(Ann().Coins, 0);
    }
}

TEST_F(GearRequests, AReforgeTradesThreePiecesAndTheirPriceForOneAndAnswersWithTheLibrary)
{
    // Exactly the price, so the balance must end at 0. A wrong price would either leave coins over
    // or have the reforge refused.
    EditAnn([](Account& account) { account.Coins = 300; });

    EXPECT_EQ(Ask(ReforgeGear, Three("weapon_01_common")), GRC_REFORGING_SUCCESS);

    // The entry stays in the map with a count of 0; at() would throw if it were erased.
    EXPECT_EQ(Ann().Gear.at("weapon_01_common"), 0);
    EXPECT_EQ(Ann().Gear.at("weapon_01_rare"), 1);
    EXPECT_EQ(Ann().Coins, 0);
    EXPECT_TRUE(reply.contains("refresh"));
    // An echo of the request's list would take the place of the library, which has the same key.
    EXPECT_NE(reply.at("gear").dump().find("weapon_01_rare"), std::string::npos);
}

TEST_F(GearRequests, ARefusalNamesItsReasonAndChangesNothing)
{
    EditAnn([](Account& account) {
        // One coin short of the 50 that taking a piece off costs, and far below the 300 of a
        // reforge, so both price refusals can be reached with one account.
        account.Coins = 49;
        account.Gear = {{"weapon_01_common", 3}, {"weapon_02_common", 3}, {"weapon_01_legendary", 3},
            {"armor_01_common", 1}, {"armor_02_common", 1}};
        // The mage wears one of the three weapon_01_common, which leaves two free and makes that
        // reforge fail, and the single armor_01_common, which leaves none for another hero.
        account.Heroes.at("mage_01").Gear = {{0, "weapon_01_common"}, {1, "armor_01_common"}};
    });
    // Three pieces as required, but of two kinds, so that the refusal is due to the mix and not to
    // the length of the list.
    const Json mixed = {{"gear", Json::array({"weapon_02_common", "weapon_02_common", "weapon_01_common"})}};
    const struct {
        const char* what;
        EMessageType type;
        Json payload;
        int code;
    } cases[] = {
        {"a hero not owned", BindGear, Slot("0", "weapon_02_common", "mage_03"), GRC_GET_FIGHTER_ERROR},
        {"a piece not owned", BindGear, Slot("0", "weapon_02_epic"), GRC_GET_GEAR_ERROR},
        {"a piece that another wears", BindGear, Slot("1", "armor_01_common"), GRC_GET_GEAR_ERROR},
        {"a slot of another kind", BindGear, Slot("0", "armor_02_common"), GRC_NO_GEAR_SLOT},
        {"a filled slot", BindGear, Slot("0", "weapon_02_common", "mage_01"), GRC_NO_GEAR_SLOT},
        {"a slot past the last", BindGear, Slot(4, "weapon_02_common"), GRC_NO_GEAR_SLOT},
        {"a negative slot", BindGear, Slot("-1", "weapon_02_common"), GRC_NO_GEAR_SLOT},
        {"a slot that is no number", BindGear, Slot("first", "weapon_02_common"), GRC_NO_GEAR_SLOT},
        {"off a hero not owned", UnbindGear, Slot("0", "weapon_01_common", "mage_03"), GRC_GET_FIGHTER_ERROR},
        {"out of an empty slot", UnbindGear, Slot("0", "weapon_01_common"), GRC_NO_BINDED_GEAR},
        {"another piece than is worn", UnbindGear, Slot("0", "weapon_02_common", "mage_01"), GRC_NO_BINDED_GEAR},
        {"a coin short of the cost", UnbindGear, Slot("0", "weapon_01_common", "mage_01"), GRC_NOT_ENOUGH_COINS},
        {"no list", ReforgeGear, {{"gear", "weapon_02_common"}}, GRC_CANT_GET_GEAR_LIST},
        {"too short a list", ReforgeGear, {{"gear", Json::array({"weapon_02_common"})}}, GRC_WRONG_ITEMS_TO_REFORGE},
        {"unequal pieces", ReforgeGear, mixed, GRC_WRONG_ITEMS_TO_REFORGE},
        {"one of the three is worn", ReforgeGear, Three("weapon_01_common"), GRC_WRONG_ITEMS_TO_REFORGE},
        {"the top rarity", ReforgeGear, Three("weapon_01_legendary"), GRC_WRONG_ITEMS_TO_REFORGE},
        {"short of the price", ReforgeGear, Three("weapon_02_common"), GRC_NOT_ENOUGH_COINS},
    };

    // Taken after the edit and compared as a whole, so a change to any field that ToJson writes
    // shows up. As no case may change the account, the cases don't depend on their order.
    const Json before = ToJson(Ann());
    for (const auto& [what, type, payload, code] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Ask(type, payload), code);
        EXPECT_EQ(ToJson(Ann()), before);
    }
}

} // namespace
} // namespace Skarn
