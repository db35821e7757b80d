/*
 * Hands device identities to a login manager through its Android provider and checks which of them
 * complete a login. The provider is moved into the manager, so each test takes a reference to it
 * first.
 */
#include "net/login/LogInManager.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

using DeviceIdentity = PlatformTest;

TEST_F(DeviceIdentity, AReadyIdentityCompletesAnAttemptButStartsNone)
{
    auto owned = std::make_unique<LogInAndroid>();
    const LogInAndroid& provider = *owned;
    auto& manager = Spawn<LogInManager>(std::move(owned));
    provider.OnGetUserSuccess("early");
    EXPECT_FALSE(LogInManager::LoggedIn());

    // StartDisabled opens the attempt that the next identity completes; the same callback before
    // it left the client logged out.
    manager.StartDisabled();
    provider.OnGetUserSuccess("ready");
    EXPECT_TRUE(LogInManager::LoggedIn());
    EXPECT_EQ(LogInManager::DeviceUID(), "ready");
}

TEST_F(DeviceIdentity, AnIdentityThatNoDeviceCouldHaveIsNeverTaken)
{
    auto owned = std::make_unique<LogInAndroid>();
    const LogInAndroid& provider = *owned;
    auto& manager = Spawn<LogInManager>(std::move(owned));
    manager.StartDisabled();
    provider.OnGetUserSuccess(std::string(32, '\0'));
    EXPECT_FALSE(LogInManager::LoggedIn());
    EXPECT_EQ(loggedErrors.size(), 1u);
}

} // namespace
} // namespace Skarn
