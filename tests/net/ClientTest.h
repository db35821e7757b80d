#pragma once

#include "net/ServerManager.h"
#include "net/service/ServiceManager.h"
#include "sandbox/Sandbox.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Skarn {

/// The real network layer against a real sandbox, over a socket, with both on the stepped clock.
class ClientTest : public PlatformTest {
protected:
    ClientTest();

    /// Starts the client's managers as a launch does, ending those of an earlier launch.
    void Launch();
    /// Launches, logs in and lets everything that follows come to rest.
    void LogIn();
    void RestartSandbox();
    ServiceManager& OpenSession();

    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 5);
    void Play(float seconds);
    /// Waits for the next service message of that type, and gives its payload.
    Json AwaitReply(EMessageType type);

    static ServerManager& Server() { return *ServerManager::Instance(); }
    static UserProfileObject& Profile() { return *Server().UserProfile(); }
    static int Coins() { return Profile().Consumables().PlayerCoins().Coins(); }
    static bool Owns(const std::string& heroId);
    Account ServerAccount() { return sandbox->Accounts().Get(ServerManager::UserId()); }
    int CountLogged(std::string_view text) const;

    std::optional<Sandbox> sandbox;
    FakeNetwork* network = nullptr;
    std::vector<std::string> logged;
    /// Owns the handlers that a test adds to events.
    struct Listener final : Tracked {
    } listener;
};

} // namespace Skarn
