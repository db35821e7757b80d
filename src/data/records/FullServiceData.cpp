/*
 * Maps an account refresh, in which some parts are plain JSON and others are JSON text inside a
 * string.
 */
#include "data/records/FullServiceData.h"

namespace Skarn {
namespace {

/// Maps a record that travels as the JSON text of its one member.
template <typename Record, typename Content>
void MapEmbedded(JsonMapper& json, std::string_view key, std::optional<Record>& record, Content Record::*member)
{
    std::optional<Content> content;
    if (record)
        content = (*record).*member;
    json.AsText(key, content);
    // Rebuilds the record around what was read; null content leaves no record.
    if (json.IsReading())
        record = content ? std::optional(Record{std::move(*content)}) : std::nullopt;
}

} // namespace

FragmentsData FragmentsData::FromEmbedded(const Json& text)
{
    // Refuses a bare array, since only text is accepted here.
    JsonMapper::Expect(text, Json::value_t::string);
    return {FromJson<std::vector<int>>(JsonMapper::ParseEmbedded(text))};
}

void FullServiceData::MapJson(JsonMapper& json)
{
    json("coins", Coins);
    MapEmbedded(json, "fragments", Fragments, &FragmentsData::Fragments);
    // Each fighter's "gear" is text as well, so it is encoded twice.
    MapEmbedded(json, "fighters", Fighters, &FightersData<FighterDataOverrided>::Fighters);
    json("gear", LibraryGear);
    json("upgrades", Upgrades);
    json("reforge_prices", ReforgePrices);
}

} // namespace Skarn
