#pragma once

#include "platform/signin/SignIn.h"

/// Turns the outcome of the platform's sign-in into one of two callbacks.
namespace Skarn::PlatformSignInManager {

using SuccessHandler = std::function<void(const SignInUser&)>;
using ErrorHandler = std::function<void(const std::string&)>;

void SignIn(SuccessHandler onSuccess, ErrorHandler onError);
void OnAuthenticationFinished(const SuccessHandler& onSuccess, const ErrorHandler& onError, const SignInResult& result);

} // namespace Skarn::PlatformSignInManager
