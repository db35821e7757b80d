/*
 * Reads the entry of a user id under the "users" node and, when there is none, writes this
 * device's id there. The work goes on in the callback of the read, so the caller gets its answer
 * through one of two handlers and not from the return.
 */
#include "net/login/CloudDatabaseManager.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "platform/Platform.h"
#include "platform/backend/BackendFrames.h"
#include "platform/database/CloudDatabase.h"

namespace Skarn {
namespace {

/// The proof that the backend login sends; without a server manager there is none, and the database refuses.
CloudCredentials Credentials()
{
    const ServerManager* server = ServerManager::Instance();
    if (!server)
        return {};
    const std::string deviceUid = ServerManager::DeviceUID();
    return {deviceUid, BackendFrames::CalcAuth(deviceUid, server->Creds().PublicKey)};
}

} // namespace

void CloudDatabaseManager::GetUserUid(
    const std::string& userId, std::function<void(const std::string&)> onSuccess, std::function<void()> onError)
{
    static constexpr char UsersNode[] = "users";

    Platform& platform = Platform::Current();
    const CloudDatabase database(platform.Http(), platform.Options().serverUrl, Credentials());
    // Everything is captured by value, the database included, since the locals are gone if the
    // value arrives after the return.
    const auto onValue = [database, userId, onSuccess, ownId = platform.Device().uniqueId](const std::string& stored) {
        if (stored.empty()) {
            // An empty value stands for a user id without an entry.
            database.UpdateChildren(UsersNode, {{userId, ownId}});
            Log::Info(Format("<color=lime>Adding user {0}:{1}</color>", userId, ownId));
        } else {
            Log::Info(Format("<color=lime>Got user {0}:{1}</color>", userId, stored));
        }
        // A new user's answer does not wait for the write above, whose outcome is not looked at
        // here.
        ActionHelpers::SafeInvoke(onSuccess, stored.empty() ? ownId : stored);
    };
    database.ReadOnce(UsersNode, userId, onValue, [onError] {
        Log::Error("Can't get value");
        ActionHelpers::SafeInvoke(onError);
    });
}

} // namespace Skarn
