/*
 * Turns a match description into a text map and back. The map constructor and ExportTo share three
 * keys, with the mode's own parameters as JSON text under one of them, and IsValid tells whether a
 * record came through whole.
 */
#include "data/battle/BattleData.h"

#include "core/helpers/Format.h"
#include "core/helpers/JsonMapper.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Log.h"

namespace Skarn {

BattleData::BattleData(EBattleMode mode, std::string matchId, std::optional<TextMap> data)
    : Mode(mode)
    , MatchId(std::move(matchId))
    , Data(std::move(data))
{
}

BattleData::BattleData(const TextMap& entries)
{
    if (entries.contains(MODE_KEY))
        Mode = EnumHelpers::TryToEnum<EBattleMode>(entries.at(MODE_KEY), ELetterCase::Exact).value_or(Mode);
    if (entries.contains(MATCH_ID_KEY))
        MatchId = entries.at(MATCH_ID_KEY);
    try {
        // Broken JSON ends as a logged error: Data stays empty, so IsValid returns false, while
        // the mode and match id are kept.
        if (entries.contains(DATA_KEY))
            Data = FromJsonText<std::optional<TextMap>>(entries.at(DATA_KEY));
    } catch (const CodecError& error) {
        Log::Error(Format("[BattleData] {0}: {1}", DATA_KEY, error.what()));
    }
}

void BattleData::ExportTo(TextMap& entries) const
{
    entries[MODE_KEY] = EnumHelpers::ToString(Mode);
    entries[MATCH_ID_KEY] = MatchId;
    entries[DATA_KEY] = ToJsonText(Data);
}

bool BattleData::IsValid() const
{
    // Data only has to be present; an empty map passes.
    return Mode != EBattleMode::Unknown && StringHelpers::IsValid(MatchId) && Data;
}

std::string BattleData::ToString() const
{
    return Format("Mode: {0}. RoomId: {1}", Mode, MatchId);
}

} // namespace Skarn
