#pragma once

#include "sandbox/accounts/Account.h"

namespace Skarn {

struct SandboxSettings;

/// The forms in which clients see and change an account.
namespace PlayerObject {

/// The object of the table "PlayerObjects". It has no "user_id" until its client has initialised it.
Json ForOwner(const Account& account);
Json ForOthers(const Account& account);
/// Takes what a client writes at its first login. Throws Refusal for anything else.
void ApplyChanges(Account& account, const Json& changes);

/// A payload that is a full refresh. Further members may be added, and it may travel in a message of any type.
Json Refresh(const Account& account, const SandboxSettings& settings);

} // namespace PlayerObject
} // namespace Skarn
