/*
 * Stores fragment counts in a vector indexed by kind and syncs them with the bound database
 * object. The vector sits behind a shared pointer: after an Update from another object, Set, Add
 * and Remove on either one show in both. SetFragments ends that sharing. Changes stay in memory
 * until Save writes the whole array.
 */
#include "data/player/PlayerFragments.h"

#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"

namespace Skarn {

int PlayerFragments::Get(FragmentsType type) const
{
    // A negative number turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < m_fragments->size() ? (*m_fragments)[index] : 0;
}

void PlayerFragments::Set(FragmentsType type, int count)
{
    m_fragments->at(static_cast<std::size_t>(type)) = count;
}

int PlayerFragments::Add(FragmentsType type, int count)
{
    Set(type, MathHelpers::SaturatingAdd(Get(type), count));
    return Get(type);
}

int PlayerFragments::Remove(FragmentsType type, int count)
{
    // The count is negated as a double because the lowest int has no positive counterpart in int.
    Set(type, MathHelpers::SaturatingAdd(Get(type), -static_cast<double>(count)));
    return Get(type);
}

int PlayerFragments::Add(std::string_view id, int count)
{
    return Add(EnumHelpers::ToEnum<FragmentsType>(id, ELetterCase::Exact), count);
}

int PlayerFragments::Remove(std::string_view id, int count)
{
    return Remove(EnumHelpers::ToEnum<FragmentsType>(id, ELetterCase::Exact), count);
}

void PlayerFragments::SetFragments(std::vector<int> fragments)
{
    // Short lists are padded with zeros, and longer ones keep their extra counts.
    fragments.resize(std::max(fragments.size(), FragmentsTypeCount));
    m_fragments = std::make_shared<std::vector<int>>(std::move(fragments));
}

void PlayerFragments::Update(DatabaseObject consumablesDbo)
{
    if (!consumablesDbo.Contains(DBFields::FRAGMENTS))
        consumablesDbo.Set(DBFields::FRAGMENTS, std::vector<int>(FragmentsTypeCount));
    // Reading comes before binding, so malformed data leaves the previous binding and counts.
    ReadFrom(consumablesDbo);
    m_dbo = std::move(consumablesDbo);
}

void PlayerFragments::Reset()
{
    if (m_dbo)
        ReadFrom(*m_dbo);
}

void PlayerFragments::Save()
{
    if (m_dbo)
        m_dbo->Set(DBFields::FRAGMENTS, *m_fragments);
}

void PlayerFragments::MapJson(JsonMapper& json)
{
    std::optional<std::vector<int>> counts = *m_fragments;
    json(DBFields::FRAGMENTS, counts);
    if (json.IsReading() && counts)
        SetFragments(std::move(*counts));
}

void PlayerFragments::ReadFrom(const DatabaseObject& consumablesDbo)
{
    const Json* array = consumablesDbo.GetArray(DBFields::FRAGMENTS);
    if (!array)
        return;

    // A null entry counts as 0: [3, null, 5] is read as 3, 0, 5. Parsing finishes before any count
    // is changed.
    const auto stored = FromJson<std::vector<std::optional<int>>>(*array);
    m_fragments->resize(std::max(m_fragments->size(), stored.size()));
    for (std::size_t i = 0; i < stored.size(); ++i)
        (*m_fragments)[i] = stored[i].value_or(0);
}

} // namespace Skarn
