#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Skarn {

struct SignInConfiguration {
    std::string WebClientId;
    bool RequestIdToken = false;
    bool UseGameSignIn = true;
};

struct SignInUser {
    std::string UserId;
    std::string DisplayName;
};

/// How a sign-in ended.
struct SignInResult {
    enum class EOutcome { SignedIn, Cancelled, Failed };

    EOutcome Outcome = EOutcome::Failed;
    SignInUser User = {};
    /// The name of the platform's status code; empty for a failure that did not come from the sign-in itself.
    std::string Status = {};
    std::string Message = {};
};

/// The platform's sign-in, which names the player with an id that stays the same from run to run.
class ISignIn {
public:
    virtual ~ISignIn() = default;

    /// The result arrives on the main thread, in a later frame.
    virtual void SignIn(std::function<void(const SignInResult&)> onFinished) = 0;

    std::optional<SignInConfiguration> Configuration;
};

} // namespace Skarn
