#include "core/helpers/JsonMapper.h"

#include "core/helpers/PlayerName.h"
#include "core/helpers/StringHelpers.h"

namespace Skarn {

JsonMapper JsonMapper::Reading(const Json& source)
{
    Expect(source, Json::value_t::object);
    JsonMapper mapper;
    mapper.m_source = &source;
    return mapper;
}

JsonMapper JsonMapper::Writing(Json& target)
{
    JsonMapper mapper;
    mapper.m_target = &target;
    return mapper;
}

void JsonMapper::AsName(std::string_view key, std::string& member)
{
    (*this)(key, member);
    if (IsReading())
        member = PlayerName::Clean(member);
}

Json JsonMapper::ParseEmbedded(const Json& text)
{
    if (text.is_null())
        return text;
    Expect(text, Json::value_t::string);
    return ParseJson(text.get_ref<const std::string&>());
}

void JsonMapper::Expect(const Json& value, Json::value_t type)
{
    if (value.type() != type)
        throw CodecError(std::string("Expected ") + Json(type).type_name() + ", found " + value.type_name());
}

const std::string& JsonMapper::ExpectKey(const std::string& key)
{
    if (key.find('\0') != std::string::npos)
        throw CodecError("A key holds U+0000");
    return key;
}

const Json* JsonMapper::Find(std::string_view key) const
{
    const Json* exact = FindMember(*m_source, key);
    if (exact || m_letterCase == ELetterCase::Exact)
        return exact;
    for (auto member = m_source->begin(); member != m_source->end(); ++member) {
        if (StringHelpers::EqualsIgnoreCase(member.key(), key))
            return &*member;
    }
    return nullptr;
}

void JsonMapper::ReadMember(std::string_view key, const std::function<void(const Json&)>& read) const
{
    const Json* value = Find(key);
    if (!value)
        return;
    try {
        read(*value);
    } catch (const CodecError& error) {
        throw CodecError(std::string(key) + ": " + error.what());
    }
}

} // namespace Skarn
