#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/StringHelpers.h"

/// Typed reads from payload maps. A missing key gives the default; a value that does not convert logs an error first.
namespace Skarn::DictionaryHelpers {

void LogFailedConversion(std::string_view key, const Json& value, const std::type_info& type);

template <typename T>
T GetValue(const Json& map, std::string_view key, T defaultValue = {})
{
    const Json* value = FindMember(map, key);
    if (!value)
        return defaultValue;
    try {
        return FromJson<T>(*value);
    } catch (const CodecError&) {
        LogFailedConversion(key, *value, typeid(T));
        return defaultValue;
    }
}

std::string GetStringValue(const Json& map, std::string_view key, std::string defaultValue = {});
bool GetBoolValue(const Json& map, std::string_view key, bool defaultValue = false);
int GetIntValue(const Json& map, std::string_view key, int defaultValue = 0);
float GetFloatValue(const Json& map, std::string_view key, float defaultValue = 0);

/// A blank value gives the default; a name that is no member throws `CodecError`.
template <NamedEnum T>
T GetEnumValue(const Json& map, std::string_view key, T defaultValue)
{
    const std::string text = GetStringValue(map, key);
    return StringHelpers::IsValid(text) ? EnumHelpers::ToEnum<T>(text) : defaultValue;
}

/// Copies every entry of `source`, replacing those that `target` already has.
void Append(Json& target, const Json& source);

} // namespace Skarn::DictionaryHelpers
