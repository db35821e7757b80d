#pragma once

#include "data/tables/ContentTables.h"
#include "platform/storage/SqlDatabase.h"
#include "sandbox/SandboxClock.h"
#include "sandbox/SandboxFaults.h"
#include "sandbox/SandboxLogger.h"
#include "sandbox/SandboxOptions.h"
#include "sandbox/SandboxSettings.h"
#include "sandbox/accounts/AccountStore.h"
#include "sandbox/battle/rules/BotSettings.h"
#include "sandbox/service/ServiceRoutes.h"

#include <random>

namespace Skarn {

/// What all services and rooms of one sandbox share.
struct SandboxContext {
    explicit SandboxContext(SandboxOptions options);

    const SandboxOptions Options;
    const SandboxSettings Settings;
    const ContentTables Tables;
    const AISettings Bots;
    SandboxLogger Logger;
    SandboxClock Clock;
    /// The only source of chance, so that a seed repeats a run.
    std::mt19937 Random;
    SandboxFaults Faults;
    SqlDatabase Database;
    AccountStore Accounts;
    ServiceRoutes Service;
};

} // namespace Skarn
