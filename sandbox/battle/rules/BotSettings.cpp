/*
 * Loads the bots' settings and looks up how accurately a fighter plays. Load checks the bands and
 * their fighters up front, so a bad entry stops the loading instead of surfacing in a battle.
 */
#include "sandbox/battle/rules/BotSettings.h"

#include "data/tables/CharactersSettings.h"
#include "platform/storage/Files.h"

namespace Skarn {

AISettings BotSettings::Load(const std::filesystem::path& contentFolder, const CharactersSettings& characters)
{
    const std::filesystem::path file = contentFolder / "sandbox" / "bots.json";
    const auto fail = [&](const std::string& why) { throw std::runtime_error(file.string() + " is unusable: " + why); };

    AISettings settings;
    try {
        settings.Deserialize(DatabaseObject(ParseJsonObject(Files::Read(file).value_or(""))));
    } catch (const CodecError& failure) {
        // Rethrown through fail so that the message names the file.
        fail(failure.what());
    }
    if (settings.Levels.empty())
        fail("it has no band of levels");
    for (const AILevelInfo& band : settings.Levels) {
        for (const FighterDropInfo& fighter : band.Fighters.Items()) {
            if (!characters.Find(fighter.Id))
                fail("the character table lacks \"" + fighter.Id + "\"");
            if (!fighter.Info.IsValid())
                fail("the entry of \"" + fighter.Id + "\" is invalid");
        }
    }
    return settings;
}

std::pair<float, float> BotSettings::Accuracy(const AISettings& settings, int playerLevel, std::string_view fighterId)
{
    // With levels switched off, the player's level is ignored and 0 is looked up instead.
    const AILevelInfo* band = settings.GetLevelInfo(settings.EnableLevels ? playerLevel : 0);
    const FighterDropInfo* fighter = band ? band->GetFighterInfo(fighterId) : nullptr;
    // A null band and a fighter missing from its band end the same way, with the range of a
    // default AIFighterInfo. The pair is the lower and upper bound from which a bot's accuracy is
    // rolled.
    const MinMaxData range = fighter ? fighter->Info.BlessRange : AIFighterInfo().BlessRange;
    return {range.MinValue, range.MaxValue};
}

} // namespace Skarn
