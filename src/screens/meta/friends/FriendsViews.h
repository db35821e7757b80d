#pragma once

namespace Skarn {

class UIManager;

/// Adds the friends list, and the popups and QR screens through which two players meet.
void RegisterFriendsViews(UIManager& ui);

} // namespace Skarn
