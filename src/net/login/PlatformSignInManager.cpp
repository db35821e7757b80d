/*
 * Starts the platform's sign-in and sorts its result into success or an error text. SignIn binds
 * both handlers to OnAuthenticationFinished, which the platform calls with the result.
 */
#include "net/login/PlatformSignInManager.h"

#include "core/helpers/ActionHelpers.h"
#include "engine/Log.h"
#include "net/login/ServerSettings.h"
#include "platform/Platform.h"

namespace Skarn::PlatformSignInManager {

void SignIn(SuccessHandler onSuccess, ErrorHandler onError)
{
    ISignIn& signIn = Platform::Current().SignIn();
    // Configured only while nothing is set, so later attempts skip reading the settings file.
    // Unreadable settings give an empty client id.
    if (!signIn.Configuration) {
        const std::string webClientId = ServerSettings::Load().value_or(ServerSettings()).WebClientId;
        signIn.Configuration = {.WebClientId = webClientId, .RequestIdToken = true, .UseGameSignIn = false};
    }
    signIn.SignIn(std::bind_front(OnAuthenticationFinished, std::move(onSuccess), std::move(onError)));
}

void OnAuthenticationFinished(const SuccessHandler& onSuccess, const ErrorHandler& onError, const SignInResult& result)
{
    switch (result.Outcome) {
    case SignInResult::EOutcome::Failed:
        // An empty status selects the first wording. With the status "10" and the message "denied"
        // the text is "Got Error: 10 denied".
        ActionHelpers::SafeInvoke(onError,
            result.Status.empty() ? "Got Unexpected Exception?!?" + result.Message
                                  : "Got Error: " + result.Status + " " + result.Message);
        break;
    case SignInResult::EOutcome::Cancelled:
        ActionHelpers::SafeInvoke(onError, "Canceled");
        break;
    case SignInResult::EOutcome::SignedIn:
        Log::Info("Welcome: " + result.User.DisplayName + "!");
        ActionHelpers::SafeInvoke(onSuccess, result.User);
        break;
    }
}

} // namespace Skarn::PlatformSignInManager
