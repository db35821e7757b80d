#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// What the client needs to authenticate with the backend. It is configuration, never built in.
struct ServerCredentials {
    /// The game's id on the backend.
    std::string ServerKey;
    /// The shared key behind the authentication value: a secret that is never logged.
    std::string PublicKey;
    std::string ConnType;
    std::string ServerHost;
    int ServerPort = -1;
    bool SecuredAPI = false;
    bool UseDbgServer = false;
    bool SecuredGame = false;
    /// The limit of scheduled relogins; negative for none.
    int LoginAttempts = -1;

    void MapJson(JsonMapper& json);
    std::string ToJSON() const { return ToJsonText(*this); }
    std::string ToString() const;
    bool IsValid() const;
};

namespace StructHelper {

/// Stricter than the record's own test: a development server needs a host and a port.
bool IsValid(const ServerCredentials& credentials);
/// Overwrites the fields that the text names. Throws CodecError, whose message never quotes the text.
void FromJson(ServerCredentials& credentials, std::string_view json);

} // namespace StructHelper
} // namespace Skarn
