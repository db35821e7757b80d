#pragma once

#include <functional>
#include <string>

namespace Skarn {

/// A source of the device identity.
class IBaseLogIn {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~IBaseLogIn() = default;

    /// Whether the identity is to be kept in the preferences.
    virtual bool NeedCaching() const = 0;
    virtual void LogIn(TextHandler onSuccess, TextHandler onError) = 0;
};

/// Takes the user id of the platform's sign-in.
class LogInAndroid final : public IBaseLogIn {
public:
    bool NeedCaching() const override { return false; }
    void LogIn(TextHandler onSuccess, TextHandler onError) override;
    /// Hands an identity that was obtained elsewhere to the latest attempt, if there was one.
    void OnGetUserSuccess(const std::string& deviceUid) const;

private:
    TextHandler m_onSuccess;
};

/// Takes the device's unique id, for platforms without a sign-in.
class LogInOther final : public IBaseLogIn {
public:
    bool NeedCaching() const override { return false; }
    void LogIn(TextHandler onSuccess, TextHandler onError) override;
};

} // namespace Skarn
