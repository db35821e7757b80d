#pragma once

#include "core/helpers/EnumHelpers.h"

#include <map>

namespace Skarn {

enum class EBattleMode { Unknown = -1, ARSolo = 1, ARDuo = 2, ARTraining = 3, ARSimulation = 4 };
SKARN_ENUM_NAMES(EBattleMode, Unknown, ARSolo, ARDuo, ARTraining, ARSimulation);

/// Describes one match: its kind, its room and the mode's own parameters.
struct BattleData {
    using TextMap = std::map<std::string, std::string>;

    static constexpr const char* MODE_KEY = "mode";
    static constexpr const char* MATCH_ID_KEY = "match_id";
    static constexpr const char* DATA_KEY = "battle_data";

    EBattleMode Mode = EBattleMode::Unknown;
    std::string MatchId;
    std::optional<TextMap> Data;

    BattleData() = default;
    BattleData(EBattleMode mode, std::string matchId, std::optional<TextMap> data);
    /// From the entries of an invitation. What is missing or malformed leaves the record invalid.
    explicit BattleData(const TextMap& entries);

    bool operator==(const BattleData&) const = default;
    void ExportTo(TextMap& entries) const;
    bool IsValid() const;
    std::string ToString() const;
};

} // namespace Skarn
