#pragma once

namespace Skarn {

class UIManager;

/// Registers the collection, the inventory, the forge and the banners that lead to them.
void RegisterLibraryViews(UIManager& ui);

} // namespace Skarn
