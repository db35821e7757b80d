/*
 * Fetches the campaign progress, leaving the request, the timeout and the answers to the callers
 * to ServiceFetch and adding only the key and the reading of the reply.
 */
#pragma once

#include "data/records/DungeonState.h"
#include "net/battle/ServiceFetch.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {

using DungeonStateHanler = ServiceFetch<DungeonState>::Callback;

/// Fetches the player's campaign progress: `ServiceManager::GetOrCreate().GetModule<DungeonDataManager>()`.
class DungeonDataManager final : public ServiceFetch<DungeonState> {
public:
    DungeonDataManager(IMessenger& messenger, ITimedCallbackProvider& timer, SessionOpener openSession)
        : ServiceFetch(JSONFields::DUNGEON_INDEX, messenger, timer, std::move(openSession))
    {
    }

private:
    DungeonState ReadReply(const Json& payload) const override
    {
        // DUNGEON_INDEX only marks the message as the reply; the state is read from the entry
        // DATA.
        return DungeonState::Read(payload.at(JSONFields::DATA));
    }
};

} // namespace Skarn
