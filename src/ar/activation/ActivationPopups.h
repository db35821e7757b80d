#pragma once

#include "data/records/ChestData.h"

namespace Skarn {

/// A popup that presents the hero of an activated card.
class IScannedHeroPopup {
public:
    virtual ~IScannedHeroPopup() = default;
    /// The card of a new hero brings no fragments.
    virtual void Init(const std::string& charId, unsigned fragmentsAmount) = 0;
};

/// The popup that opens chests one after another.
class IOpenChestPopup {
public:
    virtual ~IOpenChestPopup() = default;
    virtual void Init(const std::vector<ChestData>& chests) = 0;
};

/// Reports what a card has brought to analytics and shows it in the popup that suits it.
/// False when there is no such popup, or nothing that it could show.
bool ShowCardRewards(const std::string& cardType, const std::vector<ChestData>& chests, std::function<void()> onHide);

} // namespace Skarn
