/*
 * Maps the sandbox's settings file to its structs and looks up what removing a piece of gear
 * costs.
 */
#include "sandbox/SandboxSettings.h"

#include "core/helpers/JsonMapper.h"
#include "platform/storage/Files.h"

namespace Skarn {

void StarterKit::MapJson(JsonMapper& json)
{
    json("coins", Coins);
    json("fragmentsOfEachClass", FragmentsOfEachClass);
    json("gear", Gear);
}

SandboxSettings SandboxSettings::Load(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / "sandbox" / "settings.json";
    try {
        auto settings = FromJsonText<SandboxSettings>(Files::Read(file).value_or(""));
        // Thrown inside the try block, so that this failure too is reported with the file's path.
        if (settings.SharedKey.empty())
            throw CodecError("\"sharedKey\" is missing");
        return settings;
    } catch (const CodecError& failure) {
        throw std::runtime_error(file.string() + " is unusable: " + failure.what());
    }
}

void SandboxSettings::MapJson(JsonMapper& json)
{
    json("gameId", GameId);
    json("connectionId", ConnectionId);
    json("sharedKey", SharedKey);
    json("starter", Starter);
    json("gearRemoveCosts", GearRemoveCosts);
    json("reforgePrices", ReforgePrices);
    json("longestName", LongestName);
}

int SandboxSettings::RemoveCostOf(const std::string& gearId) const
{
    // The rarity is what follows the last underscore: "sword_fire_rare" is looked up as "rare".
    // Without an underscore, rfind gives npos, adding 1 wraps to 0, and the whole id is the key. A
    // rarity that is not listed costs 0.
    const auto found = GearRemoveCosts.find(gearId.substr(gearId.rfind('_') + 1));
    return found != GearRemoveCosts.end() ? found->second : 0;
}

} // namespace Skarn
