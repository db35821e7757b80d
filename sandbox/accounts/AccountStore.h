#pragma once

#include "sandbox/accounts/Account.h"

#include <functional>

namespace Skarn {

class SqlDatabase;

/// The player database. Accounts are handed out as copies and changed through Edit, so a change is stored whole or
/// not at all.
class AccountStore {
public:
    /// Every new account begins as a copy of `starter`.
    AccountStore(SqlDatabase& database, const Account& starter);

    /// Does nothing when the account exists.
    void Create(const std::string& userId);
    std::optional<Account> Find(const std::string& userId) const;
    /// Throws Refusal when there is no such account.
    Account Get(const std::string& userId) const;
    /// Stores what `change` makes of the account, unless it throws, and returns the result.
    Account Edit(const std::string& userId, const std::function<void(Account&)>& change);
    /// Changes every account, and what new ones begin with.
    void EditAll(const std::function<void(Account&)>& change);
    /// The oldest first.
    std::vector<std::string> UserIds() const;

private:
    SqlDatabase& m_database;
    std::string m_starterRecord;
};

} // namespace Skarn
