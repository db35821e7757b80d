#pragma once

#include "ar/session/ArImageTarget.h"

namespace Skarn {

class ARBooster;
class ARChar;
class ArWorld;

/// In world units. The same-position rule of ArTargets and the heroes' size are made for it.
inline constexpr float CardWidth = 1.4f;

/// Tells the current registry when a hero's card is found and lost.
class ArCharTrackableEventHandler final : public TrackableEventHandler {
private:
    void Start() override;
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    Weak<ARChar> m_character;
};

/// A booster's card is recognised, but brings nothing onto the table.
class ArBoosterTrackableEventHandler final : public TrackableEventHandler {
public:
    ARBooster* Booster() const { return m_booster; }

private:
    void Start() override;

    Weak<ARBooster> m_booster;
};

/// Teaches the tracker every hero's and booster's card. A card's objects are made under `parent` when it is first seen.
void AddCardPictures(ArWorld& world, GameObject& parent);

} // namespace Skarn
