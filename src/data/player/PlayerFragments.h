#pragma once

#include "core/helpers/JsonMapper.h"
#include "data/records/FragmentsType.h"
#include "platform/backend/DatabaseObject.h"

namespace Skarn {

/// The player's fragment counts by kind. A count that the server never sent is 0.
class PlayerFragments {
public:
    int Get(FragmentsType type) const;
    /// These throw `std::out_of_range` for a number that is no kind.
    void Set(FragmentsType type, int count);
    /// Both return the new count, which may be negative.
    int Add(FragmentsType type, int count);
    int Remove(FragmentsType type, int count);
    /// By the kind's exact name; these throw `CodecError` for any other text.
    int Add(std::string_view id, int count);
    int Remove(std::string_view id, int count);

    /// At least one count for each kind.
    const std::vector<int>& GetFragments() const { return *m_fragments; }
    void SetFragments(std::vector<int> fragments);

    /// Binds the "consumables" sub-object, gives it counts when it has none, and reads them. Throws `CodecError`.
    void Update(DatabaseObject consumablesDbo);
    /// From here on, both have the same counts.
    void Update(const PlayerFragments& other) { m_fragments = other.m_fragments; }
    /// Reads the bound object again. Kinds beyond its array keep their counts.
    void Reset();
    void Save();

    void MapJson(JsonMapper& json);

private:
    void ReadFrom(const DatabaseObject& consumablesDbo);

    std::shared_ptr<std::vector<int>> m_fragments = std::make_shared<std::vector<int>>(FragmentsTypeCount);
    std::optional<DatabaseObject> m_dbo;
};

} // namespace Skarn
