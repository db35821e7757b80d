/*
 * Keeps each account as one JSON text in an SQLite table, keyed by user id. Get builds on Find and
 * Edit on Get, so a missing row comes out of both as a Refusal, while Find alone reports it as an
 * empty optional. The starter is held in the same JSON form, which makes creating an account a
 * plain insert of that text.
 */
#include "sandbox/accounts/AccountStore.h"

#include "core/helpers/JsonMapper.h"
#include "platform/storage/SqlDatabase.h"
#include "sandbox/backend/Refusal.h"

namespace Skarn {

AccountStore::AccountStore(SqlDatabase& database, const Account& starter)
    : m_database(database)
    , m_starterRecord(ToJsonText(starter))
{
    m_database.Execute("CREATE TABLE IF NOT EXISTS Accounts (UserId TEXT PRIMARY KEY, Record TEXT NOT NULL)");
}

void AccountStore::Create(const std::string& userId)
{
    m_database.Execute("INSERT OR IGNORE INTO Accounts VALUES (?, ?)", {userId, m_starterRecord});
}

std::optional<Account> AccountStore::Find(const std::string& userId) const
{
    const auto row = m_database.QueryFirst("SELECT Record FROM Accounts WHERE UserId = ?", {userId});
    if (!row)
        return std::nullopt;
    auto account = FromJsonText<Account>(std::get<std::string>(row->front()));
    // Create stores the same starter text for everyone, so the id has to come from the key and not
    // from the record.
    account.UserId = userId;
    return account;
}

Account AccountStore::Get(const std::string& userId) const
{
    std::optional<Account> account = Find(userId);
    if (!account)
        throw Refusal(EBackendErrorCode::UnknownUser, "There is no such player");
    return std::move(*account);
}

Account AccountStore::Edit(const std::string& userId, const std::function<void(Account&)>& change)
{
    Account account = Get(userId);
    change(account);
    // The second condition skips the write when the change left the text as it was.
    m_database.Execute(
        "UPDATE Accounts SET Record = ?1 WHERE UserId = ?2 AND Record <> ?1", {ToJsonText(account), userId});
    return account;
}

void AccountStore::EditAll(const std::function<void(Account&)>& change)
{
    // The starter goes first, so a change that throws on it has touched no stored account.
    auto starter = FromJsonText<Account>(m_starterRecord);
    change(starter);
    m_starterRecord = ToJsonText(starter);
    for (const std::string& userId : UserIds())
        Edit(userId, change);
}

std::vector<std::string> AccountStore::UserIds() const
{
    std::vector<std::string> ids;
    for (const SqlRow& row : m_database.Query("SELECT UserId FROM Accounts ORDER BY rowid"))
        ids.push_back(std::get<std::string>(row.front()));
    return ids;
}

} // namespace Skarn
