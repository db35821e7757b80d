/*
 * Maps the backend credentials to and from JSON and judges whether they are complete. Parsing does
 * not validate, so a caller that needs usable credentials has to ask IsValid afterwards.
 */
#include "net/login/ServerCredentials.h"

#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"

namespace Skarn {

void ServerCredentials::MapJson(JsonMapper& json)
{
    json("ServerKey", ServerKey);
    json("PublicKey", PublicKey);
    json("Type", ConnType);
    json("ServerHost", ServerHost);
    json("ServerPort", ServerPort);
    json("SecuredAPI", SecuredAPI);
    json("UseDbgSrv", UseDbgServer);
    json("SecuredGame", SecuredGame);
    json("LoginAttempts", LoginAttempts);
}

std::string ServerCredentials::ToString() const
{
    // This text is meant for logs, so PublicKey is left out; keep it so when adding fields.
    return Format("ServerKey: {0}\nSecured: [API: {1}, Game: {2}]\nConnection: {3}\nUseDevNode: {4}[{5}:{6}]\n",
        ServerKey, SecuredAPI, SecuredGame, ConnType, UseDbgServer, ServerHost, ServerPort);
}

bool ServerCredentials::IsValid() const
{
    return StringHelpers::IsValid(ServerKey) && StringHelpers::IsValid(ConnType) && StringHelpers::IsValid(PublicKey);
}

bool StructHelper::IsValid(const ServerCredentials& credentials)
{
    const bool hasEndpoint = StringHelpers::IsValid(credentials.ServerHost) && credentials.ServerPort > 0;
    // The endpoint counts only with UseDbgServer. The default port of -1 passes without that flag
    // and fails with it.
    return credentials.IsValid() && (!credentials.UseDbgServer || hasEndpoint);
}

void StructHelper::FromJson(ServerCredentials& credentials, std::string_view json)
{
    // Empty text is no error: the credentials keep the values they had.
    if (json.empty())
        return;
    // The parser's own message quotes the text around the fault, which may be the shared key.
    const std::optional<Json> values = TryParseJson(json);
    if (!values || !values->is_object())
        throw CodecError("The server credentials are not a JSON object");
    Populate(*values, credentials);
}

} // namespace Skarn
