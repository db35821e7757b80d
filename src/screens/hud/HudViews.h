#pragma once

namespace Skarn {

class UIManager;

/// Adds the HUDs of the battles and of the preview, the blessing panel, and the ways of choosing heroes for them.
void RegisterHudViews(UIManager& ui);

} // namespace Skarn
