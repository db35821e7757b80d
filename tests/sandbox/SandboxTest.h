#pragma once

#include "net/protocol/MessageHelpers.h"
#include "platform/backend/BackendFrames.h"
#include "platform/backend/WebSocketBackend.h"
#include "sandbox/Sandbox.h"
#include "tests/support/EngineTest.h"

namespace Skarn {

/// A sandbox in this process, and the real backend client to talk to it over a socket.
class SandboxTest : public EngineTest {
protected:
    /// How one backend request ended.
    template <typename Result>
    struct Outcome {
        std::optional<Result> result;
        std::optional<EBackendErrorCode> error;
    };

    /// Calls `start` with a success and an error handler, and waits for one of them.
    template <typename Result = std::monostate>
    Outcome<Result> Await(const auto& start)
    {
        Outcome<Result> outcome;
        start([&](const auto&... result) { outcome.result.emplace(result...); },
            [&](const BackendError& error) { outcome.error = error.Code; });
        EXPECT_TRUE(StepUntil([&] { return outcome.result || outcome.error; }));
        return outcome;
    }

    Outcome<std::shared_ptr<IBackendClient>> Authenticate(const std::string& userId, const std::string& key)
    {
        const SandboxSettings& settings = sandbox.Context().Settings;
        const TextMap proof = {{"userId", userId}, {"auth", BackendFrames::CalcAuth(userId, key)}};
        return Await<std::shared_ptr<IBackendClient>>([&](auto onSuccess, auto onError) {
            backend.Authenticate(settings.GameId, settings.ConnectionId, proof, onSuccess, onError);
        });
    }

    std::shared_ptr<IBackendClient> LogIn(const std::string& userId)
    {
        return Authenticate(userId, sandbox.Context().Settings.SharedKey).result.value();
    }

    Sandbox sandbox;
    WebSocketBackend backend{QUrl(QString::fromStdString(sandbox.Url()))};
};

} // namespace Skarn
