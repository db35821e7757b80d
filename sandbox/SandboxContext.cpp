/*
 * Loads everything that the services of one sandbox share and prepares the account that new
 * players start from. Members are initialised in the order of their declaration, which matters
 * here: the settings and tables need Options, the bots need the tables, and the accounts need the
 * database, settings and tables.
 */
#include "sandbox/SandboxContext.h"

namespace Skarn {
namespace {

Account MakeStarterAccount(const StarterKit& kit, const ContentTables& tables)
{
    Account account;
    account.Coins = kit.Coins;
    account.Fragments.assign(FragmentsTypeCount, kit.FragmentsOfEachClass);
    account.Gear = kit.Gear;
    for (const CharacterModelInfo& character : tables.CharactersSettings().characters) {
        if (character.isStarter)
            account.Heroes[character.id].ScanCount = 1; // As if its card had come with the game.
    }
    return account;
}

} // namespace

// The argument is moved from at once, so the later initialisers must read the member Options.
SandboxContext::SandboxContext(SandboxOptions options)
    : Options(std::move(options))
    , Settings(SandboxSettings::Load(Options.ContentFolder()))
    , Tables(Options.ContentFolder())
    , Bots(BotSettings::Load(Options.ContentFolder(), Tables.CharactersSettings()))
    , Logger(Options.IsVerbose)
    , Clock(Options.StartTime)
    , Random(Options.Seed)
    , Database(Options.DataFolder.empty() ? ":memory:" : Options.DataFolder / "sandbox.sqlite")
    , Accounts(Database, MakeStarterAccount(Settings.Starter, Tables))
{
}

} // namespace Skarn
