#pragma once

#include "platform/codec/Codec.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Skarn {

/// One message of a room: a type text and an ordered list of values.
class BackendMessage {
public:
    using Value = std::variant<std::string, Bytes, std::uint64_t>;

    explicit BackendMessage(std::string type = {}, std::vector<Value> values = {});

    const std::string& Type() const { return m_type; }
    const std::vector<Value>& Values() const { return m_values; }
    std::size_t Count() const { return m_values.size(); }

    void Add(Value value) { m_values.push_back(std::move(value)); }

    // These throw CodecError when the position is missing or holds another kind of value.
    const std::string& GetString(std::size_t index) const;
    const Bytes& GetByteArray(std::size_t index) const;
    std::uint64_t GetULong(std::size_t index) const;

    bool HasULong(std::size_t index) const;

    bool operator==(const BackendMessage&) const = default;

private:
    template <typename T>
    const T& Get(std::size_t index, const char* kind) const;

    std::string m_type;
    std::vector<Value> m_values;
};

} // namespace Skarn
