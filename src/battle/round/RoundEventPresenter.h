#pragma once

#include "data/tables/RoundEventSettings.h"
#include "engine/GameObject.h"

#include <map>

namespace Skarn {

class CharacterContainer;

/// An effect event and the slots that it concerns. A side that is neither fighter exactly has no slot.
struct RoundEventInfo {
    /// `self` is the acting fighter's slot.
    RoundEventInfo(const RoundEvent& event, CharacterContainer& self, CharacterContainer& enemy);

    RoundEvent RawData;
    CharacterContainer* Source = nullptr;
    CharacterContainer* Target = nullptr;
};

/// Shows effect events as the round-event table says: a floating text, effects on the model, and sounds.
class RoundEventPresenter {
public:
    /// The events of one phase of an action: evasion first, then what reduces the blow, the blow, and what follows it.
    static std::vector<RoundEvent> InShowingOrder(std::vector<RoundEvent> events, EEffectPhase phase);

    void Play(const RoundEventInfo& info);

private:
    void PlaySide(CharacterContainer& slot, EEventSpawnType side, const RoundEventInfo& info);

    /// The effects that each row spawned last; they give way when the row is shown again.
    std::map<const RoundEventData*, std::vector<Weak<GameObject>>> m_instances;
};

} // namespace Skarn
