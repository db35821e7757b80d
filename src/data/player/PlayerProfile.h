#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// How a player appears to others: the own profile, or a friend.
struct PlayerProfile {
    int Icon = 0;
    std::string Nickname = "Player";
    /// The backend user id.
    std::string Id{};

    bool operator==(const PlayerProfile&) const = default;

    void MapJson(JsonMapper& json)
    {
        json("Icon", Icon);
        json.AsName("Nickname", Nickname);
        json("Id", Id);
    }
};

} // namespace Skarn
