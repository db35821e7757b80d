#pragma once

#include "platform/backend/BackendError.h"

#include <stdexcept>

namespace Skarn {

/// Thrown while a backend operation is served, to answer it with an error.
class Refusal : public std::runtime_error {
public:
    Refusal(EBackendErrorCode code, const std::string& message)
        : std::runtime_error(message)
        , m_code(code)
    {
    }

    BackendError Error() const { return {m_code, what()}; }

private:
    EBackendErrorCode m_code;
};

} // namespace Skarn
