#include "data/player/RankOwner.h"

namespace Skarn {

void SetOwner(PlayerRankObject& rank, const IRankOwner* owner)
{
    if (!owner)
        return;
    // The counters carry over, as the defaults of absent keys; the former settings do not.
    PlayerRankObject next;
    next.Update(rank);
    if (IPlayerConfig* settings = owner->PlayerSettings())
        next.SetSettings(*settings);
    next.SetObject(owner->PlayerObject());
    rank = std::move(next);
}

} // namespace Skarn
