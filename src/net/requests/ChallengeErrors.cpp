#include "net/requests/ChallengeErrors.h"

#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/localization/ScriptLocalization.h"

namespace Skarn {

std::string ChallengeErrorText(const BackendError& error)
{
    using enum EBackendErrorCode;
    using namespace ScriptLocalization;
    switch (error.Code) {
    // The client's own reports: the connection failed, no answer came, or nothing could be sent.
    case GeneralError:
    case UnknownConnection:
    case HeartbeatFailed:
    case LoggedOut:
    case NetworkIssue:
        return PUP_SERVER_INTERNAL_ERROR();
    case UnknownUser:
        return PUP_DUEL_UNKNOWN_PLAYER();
    case InvalidAuth:
        return PUP_SERVER_INVALID_AUTH();
    case InternalError:
    case ExternalError:
    case GameDisabled:
    case NoServersAvailable:
        return PUP_SERVER_MAINTENANCE_ERROR();
    default:
        // The server's own words, which come from outside: one short line of plain text.
        const std::string said = PlayerName::Clean(error.Message);
        return Format(PUP_DUEL_REFUSED(), said.empty() ? error.CodeName() : said);
    }
}

} // namespace Skarn
