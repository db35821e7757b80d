#include "sandbox/SandboxContext.h"

namespace Skarn {
namespace {

    Account MakeStarterAccount(const StarterKit& kit)
    {
        Account account;
        account.Coins = kit.Coins;
        account.Fragments.assign(19, kit.FragmentsOfEachClass);
        account.Gear = kit.Gear;
        return account;
    }

} // namespace

SandboxContext::SandboxContext(SandboxOptions options)
    : Options(std::move(options))
    , Settings(SandboxSettings::Load(Options.ContentFolder()))
    , Logger(Options.IsVerbose)
    , Clock(Options.StartTime)
    , Random(Options.Seed)
    , Database(Options.DataFolder.empty() ? ":memory:" : Options.DataFolder / "sandbox.sqlite")
    , Accounts(Database, MakeStarterAccount(Settings.Starter))
{
}

} // namespace Skarn
