#pragma once

#include "engine/MainThread.h"
#include "platform/signin/SignIn.h"

namespace Skarn {

/// A desktop has no account to ask for: whoever has the data folder is the player that it names.
class DesktopSignIn final : public ISignIn {
public:
    explicit DesktopSignIn(std::string dataFolderId)
        : m_user{std::move(dataFolderId), "Player"}
    {
    }

    void SignIn(std::function<void(const SignInResult&)> onFinished) override
    {
        MainThread::Post(
            std::bind_front(std::move(onFinished), SignInResult{SignInResult::EOutcome::SignedIn, m_user}));
    }

private:
    SignInUser m_user;
};

} // namespace Skarn
