/*
 * Copies, exports and maps a single effect of an action.
 */
#include "data/battle/RoundEvent.h"

namespace Skarn {

RoundEvent RoundEvent::Clone() const
{
    // Only Origin is reset and ValueOrigin stays, so the copy of an event with a known origin
    // compares unequal to it.
    RoundEvent copy = *this;
    copy.Origin = EEffectOrigin::Unknown;
    return copy;
}

Json RoundEvent::Serialize() const
{
    using EnumHelpers::ToString;
    // Origin and ValueOrigin are left out.
    return {{"phase", ToString(Phase)}, {"type", ToString(Type)}, {"source", ToString(Source)},
        {"target", ToString(Target)}, {"value", Value}, {"factor", Factor}};
}

void RoundEvent::MapJson(JsonMapper& json)
{
    // Set before the first field, so that it holds for all of them.
    json.IgnoreCase();
    json("phase", Phase);
    json("type", Type);
    json("origin", Origin);
    json("source", Source);
    json("target", Target);
    json("valueorigin", ValueOrigin);
    json("value", Value);
    json("factor", Factor);
}

} // namespace Skarn
