/*
 * Holds the checked reads of a message's values. The getters share one lookup, which turns a
 * missing position and a wrong kind into the same CodecError, so a receiver need not check the
 * count first.
 */
#include "platform/backend/BackendMessage.h"

#include <fmt/format.h>

namespace Skarn {

BackendMessage::BackendMessage(std::string type, std::vector<Value> values)
    : m_type(std::move(type))
    , m_values(std::move(values))
{
}

template <typename T>
const T& BackendMessage::Get(std::size_t index, const char* kind) const
{
    // The index is tested first, since operator[] of a vector does not check its range; get_if
    // then gives null for another kind.
    const T* value = index < m_values.size() ? std::get_if<T>(&m_values[index]) : nullptr;
    if (!value)
        throw CodecError(fmt::format("Message {} has no {} at position {}", m_type, kind, index));
    return *value;
}

const std::string& BackendMessage::GetString(std::size_t index) const
{
    return Get<std::string>(index, "text");
}

const Bytes& BackendMessage::GetByteArray(std::size_t index) const
{
    return Get<Bytes>(index, "byte array");
}

std::uint64_t BackendMessage::GetULong(std::size_t index) const
{
    return Get<std::uint64_t>(index, "unsigned number");
}

bool BackendMessage::HasULong(std::size_t index) const
{
    return index < m_values.size() && std::holds_alternative<std::uint64_t>(m_values[index]);
}

} // namespace Skarn
