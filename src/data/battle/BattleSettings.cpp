/*
 * Keeps the client's capability switches in one shared component, and turns a version text into a
 * number.
 */
#include "data/battle/BattleSettings.h"

#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Log.h"

namespace Skarn {

BattleSettings* BattleSettings::Instance()
{
    // The base class has to be named, or this function would call itself.
    BattleSettings* instance = Singleton::Instance();
    return instance ? instance : &SingletonHelpers::CreateSingletonObject<BattleSettings>();
}

unsigned BattleSettings::GetClientVersion(std::string_view version)
{
    std::string digits(version);
    std::erase_if(digits, [](char symbol) { return symbol < '0' || symbol > '9'; });
    const std::optional<unsigned> number = StringHelpers::TryParse<unsigned>(digits);
    // No digits at all, or too large a number such as "9999999999", leads here and returns 0.
    if (!number)
        Log::Error(Format("The version '{0}' does not give a 32-bit number", version));
    return number.value_or(0);
}

void BattleSettings::PrintPermits() const
{
    Log::Info(
        Format("Client supports:\nParallelActions: {0}.\nCompactRound: {1}.\nDataCompression:{2}.\nServerPings:{3}.",
            AllowParallelActions(), AllowCompactRound(), AllowCompression(), AllowServerPings()));
}

} // namespace Skarn
