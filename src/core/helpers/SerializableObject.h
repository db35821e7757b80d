#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// Base of records that turn themselves into JSON text and fill themselves from it.
class SerializableObject {
public:
    virtual ~SerializableObject() = default;

    virtual void MapJson(JsonMapper& json) = 0;

    virtual std::string Serialize() const { return ToJsonText(*this); }

    /// Overwrites the members that the text names. Throws `CodecError`, after putting the earlier values back.
    virtual SerializableObject& DeserializeInner(std::string_view json)
    {
        const Json source = ParseJsonObject(json);
        Json before = ToJson(*this);
        for (const auto& member : source.items())
            before.emplace(member.key(), nullptr); // Clears the optionals that were left out.
        try {
            ReadJson(source, *this);
        } catch (const CodecError&) {
            ReadJson(before, *this);
            throw;
        }
        return *this;
    }

    template <std::derived_from<SerializableObject> T>
    static T Deserialize(std::string_view json)
    {
        T record;
        record.DeserializeInner(json);
        return record;
    }
};

/// Reads a list of texts that arrives as an array, as a text holding an array, or as null.
struct CustomStringToListConverter {
    static std::vector<std::string> ReadJson(const Json& value)
    {
        return FromJson<std::vector<std::string>>(value.is_string() ? JsonMapper::ParseEmbedded(value) : value);
    }
};

} // namespace Skarn
