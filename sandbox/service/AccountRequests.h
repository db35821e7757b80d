#pragma once

namespace Skarn {

class ServiceRoutes;

/// Serves the full refresh, hero level-ups, and changes of nickname and avatar.
void AddAccountRequests(ServiceRoutes& routes);

} // namespace Skarn
