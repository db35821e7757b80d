/*
 * Two sources of the identity: one waits for the platform's sign-in, the other answers at once
 * from the device.
 */
#include "net/login/LogInProviders.h"

#include "core/helpers/ActionHelpers.h"
#include "engine/Log.h"
#include "net/login/PlatformSignInManager.h"
#include "platform/Platform.h"

namespace Skarn {

void LogInAndroid::LogIn(TextHandler onSuccess, TextHandler onError)
{
    Log::Info("<color=lime>LogInAndroid</color>");
    // Copied before the parameter is moved into the lambda below, so that OnGetUserSuccess has a
    // handler to call.
    m_onSuccess = onSuccess;
    PlatformSignInManager::SignIn([onSuccess = std::move(onSuccess)](
                                      const SignInUser& user) { ActionHelpers::SafeInvoke(onSuccess, user.UserId); },
        std::move(onError));
}

void LogInAndroid::OnGetUserSuccess(const std::string& deviceUid) const
{
    ActionHelpers::SafeInvoke(m_onSuccess, deviceUid);
}

void LogInOther::LogIn(TextHandler onSuccess, TextHandler)
{
    Log::Info("<color=lime>LogInOther</color>");
    // Runs the handler before LogIn returns; there is no failure to report.
    ActionHelpers::SafeInvoke(onSuccess, Platform::Current().Device().uniqueId);
}

} // namespace Skarn
