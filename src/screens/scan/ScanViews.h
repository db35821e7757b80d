#pragma once

namespace Skarn {

class UIManager;

/// Registers the viewfinder of the Scan mode and the popups of what cards bring.
void RegisterScanViews(UIManager& ui);

} // namespace Skarn
