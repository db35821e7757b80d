/*
 * Gives the battle room's messages typed access to their JSON. ServiceMessage keeps the whole
 * payload and looks a value up when asked, with a default from the caller, whereas the two ability
 * records are filled in one go by MapJson, which serves reading and writing alike. Their plain
 * members go through MapPlain, which tolerates a bad value; the skills go through AsText, where a
 * bad value fails the message.
 */
#include "net/battle/BattleMessages.h"

#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {

// Type is read from the member, since the parameter has been moved from by then. This relies on
// Data being declared before Type.
ServiceMessage::ServiceMessage(Json data)
    : Data(std::move(data))
    , Type(DictionaryHelpers::GetEnumValue(Data, "code", EMessageType::Unknown))
{
}

int ServiceMessage::GetIntValue(std::string_view key, int defaultValue) const
{
    return DictionaryHelpers::GetIntValue(Data, key, defaultValue);
}

bool ServiceMessage::GetBoolValue(std::string_view key, bool defaultValue) const
{
    return DictionaryHelpers::GetBoolValue(Data, key, defaultValue);
}

float ServiceMessage::GetFloatValue(std::string_view key, float defaultValue) const
{
    return DictionaryHelpers::GetFloatValue(Data, key, defaultValue);
}

std::string ServiceMessage::GetStringValue(std::string_view key, std::string defaultValue) const
{
    return DictionaryHelpers::GetStringValue(Data, key, std::move(defaultValue));
}

Json ServiceMessage::GetDictValue(std::string_view key) const
{
    Json value = GetRawValue(key);
    // A missing key arrives here as null and a list such as [1] is no map, so both give null.
    return value.is_object() ? value : Json();
}

Json ServiceMessage::GetRawValue(std::string_view key, Json defaultValue) const
{
    return DictionaryHelpers::GetValue<Json>(Data, key, std::move(defaultValue));
}

namespace {

/// A plain member of a payload: one of the wrong kind is logged and keeps its default, and the message is still used.
template <typename T>
void MapPlain(JsonMapper& json, std::string_view key, T& member)
{
    // The member's present value is handed in as the default and comes back when the payload's
    // value is refused: Time, for one, stays 0.
    if (json.IsReading())
        member = DictionaryHelpers::GetValue(json.Source(), key, std::move(member));
    else
        json(key, member);
}

} // namespace

void AbilityMsgData::MapJson(JsonMapper& json)
{
    MapPlain(json, JSONFields::PLAYER_ID, PlayerId);
    MapPlain(json, JSONFields::ENERGY, Energy);
    MapPlain(json, JSONFields::TIME, Time);
    json.AsText(JSONFields::DATA, SkillsPriceEnergy);
}

void AbilityActivatedMsgData::MapJson(JsonMapper& json)
{
    MapPlain(json, JSONFields::PLAYER_ID, PlayerId);
    MapPlain(json, JSONFields::ENERGY, Energy);
    json.AsText(JSONFields::DATA, Skills);
}

} // namespace Skarn
