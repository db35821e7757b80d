#pragma once

#include "platform/http/HttpClient.h"

namespace Skarn::ExceptionHelpers {

/// Whether a request failed for want of authorisation, by its status or by what the transport said of it.
inline bool IsUnauthorizedException(const HttpResponse* error)
{
    constexpr int Unauthorized = 401;
    if (!error || error->IsSuccess())
        return false;
    return error->statusCode == Unauthorized || error->message.find(std::to_string(Unauthorized)) != std::string::npos;
}

} // namespace Skarn::ExceptionHelpers
