#pragma once

namespace Skarn {

class UIManager;

/// Registers the views that several areas open: gear information, chests and tutorials.
void RegisterSharedViews(UIManager& ui);

} // namespace Skarn
