#pragma once

#include <functional>
#include <string>

namespace Skarn {

/// The reasons for which the backend refuses or fails a request. The names appear in analytics events.
enum class EBackendErrorCode {
    GeneralError = 1,
    InternalError = 2,
    AccessDenied = 3,
    InvalidMessageFormat = 4,
    MissingValue = 5,
    GameRequired = 6,
    ExternalError = 7,
    ArgumentOutOfRange = 8,
    GameDisabled = 9,
    UnknownGame = 10,
    UnknownConnection = 11,
    InvalidAuth = 12,
    NoServersAvailable = 13,
    RoomDataTooLarge = 14,
    UnknownRoomType = 16,
    UnknownRoom = 17,
    MissingRoomId = 18,
    RoomIsFull = 19,
    UnknownUser = 22,
    CircularReference = 34,
    HeartbeatFailed = 40,
    IndexOutOfBounds = 81,
    LoggedOut = 84,
    NetworkIssue = 130,
};

/// The member's name, or the number of a code that has none.
std::string ToString(EBackendErrorCode code);

/// A failure reported by the backend, or by the client on its behalf.
struct BackendError {
    EBackendErrorCode Code = EBackendErrorCode::GeneralError;
    std::string Message;
    std::string StackTrace = {};

    std::string CodeName() const { return Skarn::ToString(Code); }
    std::string ToString() const { return CodeName() + ": " + Message; }
};

using BackendErrorHandler = std::function<void(const BackendError&)>;

} // namespace Skarn
