#pragma once

#include "core/helpers/EnumHelpers.h"

#include <cstdint>

namespace Skarn {

/// What a room message is about. It travels as the member's name.
enum class EMessageType : std::int32_t {
    Unknown = -1,
    Service = 1,
    Icmp = 2,
    DataNotif = 3,
    DataAck = 4,
    DeliveryNotif = 5,
    DeliveryAck = 6,
    Join = 11,
    Left = 12,
    Start = 101,
    End = 102,
    State = 1001,
    Choose = 1002,
    Round = 1003,
    Result = 1004,
    Restart = 1005,
    Verify = 1006,
    Bless = 1007,
    Prepare = 1008,
    ValidateCards = 2001,
    ActivateCard = 2002,
    BindGear = 3001,
    UnbindGear = 3002,
    ReforgeGear = 3003,
    Ability = 4001,
    ConsumablesGetCoins = 5001,
    LevelUpFighter = 5002,
    SetName = 6001,
    SetProfileData = 6010,
    Terminate = 100001,
};
SKARN_ENUM_NAMES(EMessageType, Unknown, Service, Icmp, DataNotif, DataAck, DeliveryNotif, DeliveryAck, Join, Left,
    Start, End, State, Choose, Round, Result, Restart, Verify, Bless, Prepare, ValidateCards, ActivateCard, BindGear,
    UnbindGear, ReforgeGear, Ability, ConsumablesGetCoins, LevelUpFighter, SetName, SetProfileData, Terminate);

/// The flag set of a room message. The low half announces capabilities; the high half describes the message.
enum class EServerFlags : std::uint64_t {
    None = 0,
    AllowParallelActions = 1ULL << 0,
    AllowCompactRound = 1ULL << 1,
    AllowDataCompression = 1ULL << 2,
    ParallelActions = 1ULL << 32,
    CompactRound = 1ULL << 33,
    DataCompressed = 1ULL << 34,
    Ping = 1ULL << 35,
    Pong = 1ULL << 36,
    RawData = 1ULL << 37,
    Reliable = 1ULL << 38,
    FlagACK = 1ULL << 39,
    FlagRDY = 1ULL << 40,
    FlagFIN = 1ULL << 41,
    FlagRUN = 1ULL << 42,
    AnyProtoFlag = FlagACK | FlagRDY | FlagFIN | FlagRUN,
};
SKARN_FLAG_NAMES(EServerFlags, None, AllowParallelActions, AllowCompactRound, AllowDataCompression, ParallelActions,
    CompactRound, DataCompressed, Ping, Pong, RawData, Reliable, FlagACK, FlagRDY, FlagFIN, FlagRUN, AnyProtoFlag);

/// The positions of a message's values.
namespace MessageFields {

constexpr std::size_t DATA_INDEX = 0;
constexpr std::size_t FLAGS_INDEX = 1;
constexpr std::size_t MESSAGE_ID_INDEX = 2;

} // namespace MessageFields
} // namespace Skarn
