#pragma once

namespace Skarn {

class UIManager;

/// Registers the menus, the campaign, the result of a battle, the profile and the settings.
void RegisterMenuViews(UIManager& ui);

} // namespace Skarn
