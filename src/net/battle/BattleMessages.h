#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/OrderedMap.h"
#include "net/protocol/MessageTypes.h"

#include <QDateTime>

namespace Skarn {

/// A notice or an error report of the battle room.
struct ServiceMessage {
    /// Throws `CodecError` when "code" names no message type.
    explicit ServiceMessage(Json data);

    int GetIntValue(std::string_view key, int defaultValue = 0) const;
    bool GetBoolValue(std::string_view key, bool defaultValue = false) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0) const;
    std::string GetStringValue(std::string_view key, std::string defaultValue = {}) const;
    /// Null unless the value is a map.
    Json GetDictValue(std::string_view key) const;
    Json GetRawValue(std::string_view key, Json defaultValue = {}) const;

    Json Data;
    EMessageType Type;
};

/// One step of a participant's blessing.
struct BlessEventData {
    /// FlagRDY, FlagRUN or FlagFIN.
    EServerFlags Event = EServerFlags::None;
    std::string PlayerId{};

    // FlagRDY
    std::string FighterId{};
    /// The gzipped JSON of a BlessingRawData.
    Bytes Data{};
    /// 0 for none.
    int OverridenEndurance = 0;

    // FlagRUN
    QDateTime StartUTCTime{};
    QDateTime EndUTCTime{};

    // FlagFIN
    float Gain = 1;
    int Energy = 0;
    bool Blessed = false;
};

/// The server's offer of a super skill. Its members but `data` are plain: one of the wrong kind is logged and read as
/// the default.
struct AbilityMsgData {
    std::string PlayerId{};
    int Energy = 0;
    /// The seconds that the player has to decide.
    int Time = 0;
    OrderedMap<std::string, int> SkillsPriceEnergy{};

    void MapJson(JsonMapper& json);
};

/// The super skills that a participant has activated. As in the offer, only `data` makes it unreadable.
struct AbilityActivatedMsgData {
    std::string PlayerId{};
    int Energy = 0;
    std::vector<std::string> Skills{};

    void MapJson(JsonMapper& json);
};

} // namespace Skarn
