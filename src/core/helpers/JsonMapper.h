#pragma once

#include "core/helpers/EnumHelpers.h"
#include "platform/codec/Json.h"

#include <optional>

namespace Skarn {

class JsonMapper;

/// A record names its JSON members once, for reading and for writing:
///
///     void PoolParams::MapJson(JsonMapper& json)
///     {
///         json("tokens", TokensCount);
///         json("pool_size", PoolSize);
///     }
template <typename T>
concept JsonRecord = requires(T& record, JsonMapper& json) { record.MapJson(json); };

/// Writes a record, number, text, enumeration (as its number), optional, list or map (with text or number keys).
template <typename T>
Json ToJson(const T& value);

/// Reads the same kinds into `value`. A member that is absent keeps its value; so does a null record, while a null
/// text, list or map is empty. Throws `CodecError` naming the member, and may by then have written earlier ones:
/// prefer `FromJson` and `Populate`, which leave nothing half read.
template <typename T>
void ReadJson(const Json& json, T& value);

/// What a record's `MapJson` is given: it either reads the named members from an object or writes them to one.
class JsonMapper {
public:
    static JsonMapper Reading(const Json& source);
    static JsonMapper Writing(Json& target);

    bool IsReading() const { return m_source != nullptr; }
    /// The object being read.
    const Json& Source() const { return *m_source; }
    /// Matches the keys that follow without regard to letter case.
    void IgnoreCase() { m_letterCase = ELetterCase::Ignore; }

    /// An optional without a value is left out.
    template <typename T>
    void operator()(std::string_view key, T& member)
    {
        if (IsReading())
            ReadMember(key, [&](const Json& value) { ReadJson(value, member); });
        else if (IsPresent(member))
            (*m_target)[std::string(key)] = ToJson(member);
    }

    /// A member whose JSON travels inside a text.
    template <typename T>
    void AsText(std::string_view key, T& member)
    {
        if (IsReading())
            ReadMember(key, [&](const Json& value) { ReadJson(ParseEmbedded(value), member); });
        else if (IsPresent(member))
            (*m_target)[std::string(key)] = WriteJson(ToJson(member));
    }

    /// A name that a player chose, which comes from outside: it is read as `PlayerName::Clean` leaves it.
    void AsName(std::string_view key, std::string& member);

    /// Parses a text that holds JSON. Null stays null; anything else throws `CodecError`.
    static Json ParseEmbedded(const Json& text);
    /// Throws `CodecError` unless the value is of that type.
    static void Expect(const Json& value, Json::value_t type);
    /// Gives back a map's key, and throws `CodecError` for one that the client could not keep: a key that holds
    /// U+0000, which no BSON document of the cache can, makes the whole record unreadable.
    static const std::string& ExpectKey(const std::string& key);

private:
    template <typename T>
    static bool IsPresent(const T&)
    {
        return true;
    }
    template <typename T>
    static bool IsPresent(const std::optional<T>& member)
    {
        return member.has_value();
    }

    const Json* Find(std::string_view key) const;
    void ReadMember(std::string_view key, const std::function<void(const Json&)>& read) const;

    const Json* m_source = nullptr;
    Json* m_target = nullptr;
    ELetterCase m_letterCase = ELetterCase::Exact;
};

namespace JsonKinds {

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <typename T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <typename T>
concept Map = requires { typename T::mapped_type; };

} // namespace JsonKinds

template <typename T>
Json ToJson(const T& value)
{
    if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        JsonMapper mapper = JsonMapper::Writing(object);
        const_cast<T&>(value).MapJson(mapper); // A writing mapper only looks.
        return object;
    } else if constexpr (JsonKinds::Scalar<T> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (JsonKinds::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonKinds::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value)
            object[JsonAs<std::string>(ToJson(key))] = ToJson(entry);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    }
}

/// A new T read from JSON. Throws `CodecError`.
template <typename T>
T FromJson(const Json& json)
{
    T value{};
    ReadJson(json, value);
    return value;
}

template <typename T>
void ReadJson(const Json& json, T& value)
{
    if constexpr (JsonRecord<T>) {
        if (json.is_null())
            return;
        JsonMapper mapper = JsonMapper::Reading(json);
        value.MapJson(mapper);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (JsonKinds::Scalar<T>) {
        value = JsonAs<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (json.is_string()) {
                value = EnumHelpers::ToEnum<T>(JsonAs<std::string>(json));
                return;
            }
        }
        value = static_cast<T>(JsonAs<decltype(+std::underlying_type_t<T>())>(json));
    } else if constexpr (JsonKinds::Optional<T>) {
        value = json.is_null() ? T() : T(FromJson<typename T::value_type>(json));
    } else if (json.is_null()) {
        value.clear();
    } else if constexpr (JsonKinds::Map<T>) {
        JsonMapper::Expect(json, Json::value_t::object);
        value.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            value[FromJson<typename T::key_type>(JsonMapper::ExpectKey(entry.key()))] =
                FromJson<typename T::mapped_type>(*entry);
    } else {
        JsonMapper::Expect(json, Json::value_t::array);
        value.clear();
        for (const Json& element : json)
            value.push_back(FromJson<typename T::value_type>(element));
    }
}

/// Overwrites the members that the JSON names and keeps the others. On a `CodecError` nothing has changed.
template <typename T>
void Populate(const Json& json, T& value)
{
    // Whether a read fails depends on the JSON alone, so a trial on a spare record settles it.
    T trial{};
    ReadJson(json, trial);
    ReadJson(json, value);
}

template <typename T>
std::string ToJsonText(const T& value)
{
    return WriteJson(ToJson(value));
}

template <typename T>
T FromJsonText(std::string_view text)
{
    return FromJson<T>(ParseJson(text));
}

// With these two, records also work in the JSON library's own conversions: `Json{{"chest", chest}}`,
// `get<ChestData>()`.
template <JsonRecord T>
void to_json(Json& json, const T& record)
{
    json = ToJson(record);
}

template <JsonRecord T>
void from_json(const Json& json, T& record)
{
    ReadJson(json, record);
}

} // namespace Skarn
