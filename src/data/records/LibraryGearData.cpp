/*
 * Reads library gear from payloads and embedded text, and looks pieces up by id.
 */
#include "data/records/LibraryGearData.h"

#include "core/helpers/DictionaryHelpers.h"

namespace Skarn {

LibraryItemData LibraryItemData::FromPayload(const Json& source)
{
    using namespace DictionaryHelpers;
    // A number that the payload lacks becomes -1, which stays distinct from a real 0.
    return {GetStringValue(source, "item_id"), GetIntValue(source, "count", -1), GetIntValue(source, "used", -1)};
}

void LibraryItemData::MapJson(JsonMapper& json)
{
    json("item_id", Id);
    json("count", Count);
    json("used", Used);
}

LibraryGearData LibraryGearData::FromEmbedded(const Json& text)
{
    return {FromJson<decltype(Gear)>(JsonMapper::ParseEmbedded(text))};
}

LibraryItemData LibraryGearData::operator[](const std::string& gearId) const
{
    const auto entry = Gear.find(gearId);
    // An unknown id yields a default item and adds nothing to the map.
    return entry != Gear.end() ? entry->second : LibraryItemData();
}

void LibraryGearData::MapJson(JsonMapper& json)
{
    json("items", Gear);
}

void HeroItemData::Deserialize(const Json& source)
{
    // Checked by hand because the mapping does not itself insist on the key. The assignment comes
    // last, so a throw leaves the item unchanged.
    if (!FindMember(source, "gear"))
        throw CodecError("'gear' is missing");
    *this = FromJson<HeroItemData>(source);
}

void HeroItemData::MapJson(JsonMapper& json)
{
    json("item_id", ItemId);
    json("gear", Gear);
}

} // namespace Skarn
