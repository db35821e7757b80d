#pragma once

namespace Skarn {

class RoomDirectory;
class ServiceRoutes;

/// Plugs in the three kinds of battle room, and the requests for campaign progress and the daily reward.
void AddBattleServices(RoomDirectory& rooms, ServiceRoutes& routes);

} // namespace Skarn
