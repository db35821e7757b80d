#pragma once

#include "data/stats/FightersBaseDataTable.h"
#include "data/tables/CharactersSettings.h"
#include "data/tables/DungeonsSettings.h"
#include "data/tables/FightersBlessing.h"
#include "data/tables/GearsSettings.h"
#include "data/tables/ProfileIconsData.h"
#include "data/tables/RewardsSettings.h"

#include <filesystem>

namespace Skarn {

/// The tables that game and sandbox share. Only the lookups that translate a text need an Engine.
class ContentTables {
public:
    /// Reads `tables/` of a content folder and checks what the tables say of each other. Throws `TableError`.
    explicit ContentTables(const std::filesystem::path& contentFolder);

    const Skarn::CharactersSettings& CharactersSettings() const { return m_characters; }
    const Skarn::GearsSettings& GearsSettings() const { return m_gears; }
    const Skarn::RewardsSettings& RewardsSettings() const { return m_rewards; }
    const Skarn::DungeonsSettings& DungeonsSettings() const { return m_dungeons; }
    const Skarn::FightersBlessing& FightersBlessing() const { return m_blessings; }
    const ProfileIconsData& ProfileIcons() const { return m_avatars; }
    /// Already indexed.
    const Skarn::FightersBaseDataTable& FightersBaseDataTable() const { return m_baseData; }
    Skarn::FightersBaseDataTable& FightersBaseDataTable() { return m_baseData; }

private:
    Skarn::CharactersSettings m_characters;
    Skarn::GearsSettings m_gears;
    Skarn::RewardsSettings m_rewards;
    Skarn::DungeonsSettings m_dungeons;
    Skarn::FightersBlessing m_blessings;
    ProfileIconsData m_avatars;
    Skarn::FightersBaseDataTable m_baseData;
};

} // namespace Skarn
