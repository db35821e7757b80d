#include "core/helpers/DictionaryHelpers.h"

#include "core/helpers/Format.h"
#include "engine/Log.h"

#include <map>
#include <typeindex>

namespace Skarn::DictionaryHelpers {

void LogFailedConversion(std::string_view key, const Json& value, const std::type_info& type)
{
    static const std::map<std::type_index, std::string_view> typeNames = {{typeid(bool), "bool"}, {typeid(int), "int"},
        {typeid(unsigned), "uint"}, {typeid(std::int64_t), "long"}, {typeid(std::uint64_t), "ulong"},
        {typeid(float), "float"}, {typeid(double), "double"}, {typeid(std::string), "string"}};

    const auto known = typeNames.find(type);
    const std::string shown = value.is_string() ? value.get<std::string>() : WriteJson(value);
    Log::Error(Format(
        "Failed to convert {0}={1} to {2} type", key, shown, known != typeNames.end() ? known->second : "record"));
}

std::string GetStringValue(const Json& map, std::string_view key, std::string defaultValue)
{
    return GetValue(map, key, std::move(defaultValue));
}

bool GetBoolValue(const Json& map, std::string_view key, bool defaultValue)
{
    return GetValue(map, key, defaultValue);
}

int GetIntValue(const Json& map, std::string_view key, int defaultValue)
{
    return GetValue(map, key, defaultValue);
}

float GetFloatValue(const Json& map, std::string_view key, float defaultValue)
{
    return GetValue(map, key, defaultValue);
}

void Append(Json& target, const Json& source)
{
    if (source.is_object())
        target.update(source);
}

} // namespace Skarn::DictionaryHelpers
