#pragma once

#include "net/UserProfileObject.h"

#include <deque>

namespace Skarn {

/// A match and who takes part in it.
class MatchObject final : public SerializableObject {
public:
    void MapJson(JsonMapper& json) override
    {
        json("SessionId", SessionId);
        Json profiles = Json::array();
        for (const UserProfileObject& participant : participants)
            profiles.push_back(ToJson(participant));
        const Json before = profiles;
        json("participants", profiles);
        if (profiles == before)
            return;
        // A profile cannot be moved, so each is read in its place.
        participants.clear();
        for (const Json& profile : profiles)
            ReadJson(profile, participants.emplace_back());
    }

    std::string SessionId;
    std::deque<UserProfileObject> participants;
};

} // namespace Skarn
