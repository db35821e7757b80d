/*
 * Connects battle code to the sandbox: room types get a factory, and two service keys get a
 * handler that answers from the player's stored progress. The handlers only read that progress, so
 * a client may ask as often as it likes.
 */
#include "sandbox/battle/BattleServices.h"

#include "net/protocol/JSONFields.h"
#include "net/protocol/RoomTypes.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/battle/progress/DailyReward.h"
#include "sandbox/battle/rooms/DuelRoom.h"
#include "sandbox/battle/rooms/DungeonRoom.h"
#include "sandbox/battle/rooms/TrainingRoom.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "sandbox/service/ServiceRoutes.h"

namespace Skarn {
namespace {

constexpr const char* DailyRewardKey = "daily_reward";

// Gives every kind of room a factory of the same signature, which is what lets Register take them
// alike.
template <typename Kind>
std::unique_ptr<Room> MakeRoom(RoomSetup setup)
{
    return std::make_unique<Kind>(std::move(setup));
}

void SendCampaign(ServiceRequest& request)
{
    const Campaign campaign(request.Context.Tables.DungeonsSettings(), request.Player.Progress);
    // The reply carries the key of the service as a member, with the progress beside it as JSON
    // text.
    request.Reply(
        EMessageType::Service, {{JSONFields::DUNGEON_INDEX, ""}, {JSONFields::DATA, WriteJson(campaign.ToJson())}});
}

void SendDailyReward(ServiceRequest& request)
{
    const Json reward = DailyReward::ToJson(request.Player.Progress, request.Context.Clock.UtcNow());
    request.Reply(EMessageType::Service, {{DailyRewardKey, WriteJson(reward)}});
}

} // namespace

void AddBattleServices(RoomDirectory& rooms, ServiceRoutes& routes)
{
    rooms.Register(RoomTypes::SOLO, MakeRoom<DungeonRoom>);
    rooms.Register(RoomTypes::DUO, MakeRoom<DuelRoom>);
    rooms.Register(RoomTypes::TRAINING, MakeRoom<TrainingRoom>);
    routes.HandleService(JSONFields::DUNGEON_INDEX, SendCampaign);
    routes.HandleService(DailyRewardKey, SendDailyReward);
}

} // namespace Skarn
