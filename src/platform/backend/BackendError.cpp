/*
 * Turns a backend error code into its name through a fixed table, or into its decimal number when
 * the table has no entry.
 */
#include "platform/backend/BackendError.h"

#include <map>

namespace Skarn {

std::string ToString(EBackendErrorCode code)
{
    using enum EBackendErrorCode;
    // Built on the first call and kept for later ones. The names are written out by hand, so a new
    // enumerator needs a row here as well; without one it is reported as a number.
    static const std::map<EBackendErrorCode, std::string> names = {
        {GeneralError, "GeneralError"},
        {InternalError, "InternalError"},
        {AccessDenied, "AccessDenied"},
        {InvalidMessageFormat, "InvalidMessageFormat"},
        {MissingValue, "MissingValue"},
        {GameRequired, "GameRequired"},
        {ExternalError, "ExternalError"},
        {ArgumentOutOfRange, "ArgumentOutOfRange"},
        {GameDisabled, "GameDisabled"},
        {UnknownGame, "UnknownGame"},
        {UnknownConnection, "UnknownConnection"},
        {InvalidAuth, "InvalidAuth"},
        {NoServersAvailable, "NoServersAvailable"},
        {RoomDataTooLarge, "RoomDataTooLarge"},
        {UnknownRoomType, "UnknownRoomType"},
        {UnknownRoom, "UnknownRoom"},
        {MissingRoomId, "MissingRoomId"},
        {RoomIsFull, "RoomIsFull"},
        {UnknownUser, "UnknownUser"},
        {CircularReference, "CircularReference"},
        {HeartbeatFailed, "HeartbeatFailed"},
        {IndexOutOfBounds, "IndexOutOfBounds"},
        {LoggedOut, "LoggedOut"},
        {NetworkIssue, "NetworkIssue"},
    };
    // find leaves the constant table untouched on a miss. Code 130 gives "NetworkIssue", while 15,
    // which falls in a gap of the enum, gives "15".
    const auto found = names.find(code);
    return found != names.end() ? found->second : std::to_string(static_cast<int>(code));
}

} // namespace Skarn
