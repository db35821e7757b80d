#pragma once

namespace Skarn {

class ServiceRoutes;

/// Fitting, removing and reforging gear. Each happens whole or not at all.
void AddGearRequests(ServiceRoutes& routes);

} // namespace Skarn
