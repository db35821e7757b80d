#pragma once

#include "core/helpers/JsonMapper.h"
#include "platform/backend/Backend.h"

namespace Skarn {

enum class ERequestType { Unknown = -1, Invite = 1, Join = 2, Reject = 3 };
SKARN_ENUM_NAMES(ERequestType, Unknown, Invite, Join, Reject);

/// What an invitation shows of the player who sent it.
struct ProfileData {
    std::string UserId;
    int IconId = 0;
    std::string DisplayName;

    bool operator==(const ProfileData&) const = default;
    void MapJson(JsonMapper& json);
};

/// One received duel invitation, or an answer to one.
struct GameRequestData {
    static constexpr char DURATION_KEY[] = "duration";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char PROFILE_KEY[] = "profile";

    GameRequestData() = default;
    /// Throws CodecError when the request's "profile" is malformed.
    explicit GameRequestData(const GameRequest& request);

    bool operator==(const GameRequestData&) const = default;
    bool IsValid() const { return Request && RequestType != ERequestType::Unknown; }
    /// The JSON text of the request's data.
    std::string ToString() const;
    /// Takes this out of the manager's active requests.
    void Consume() const;

    std::optional<GameRequest> Request;
    ERequestType RequestType = ERequestType::Unknown;
    QDateTime Created;
    /// The end of the year 9999 for a request without a duration.
    QDateTime Expired;
    /// Its `UserId` is always the sender that the backend names, whatever the request claims.
    ProfileData SenderProfile;
};

using GameRequestResult = std::vector<GameRequestData>;

} // namespace Skarn
