/*
 * Groups the reply codes by kind of request. Read a code together with the request it answers,
 * because the groups overlap and share no common value for success.
 */
#pragma once

// The "response_code" values of the service session's replies.

namespace Skarn {

namespace UpgradeResponceCodes {

// Success is 1 here, but 20001 for cards and 30000 to 30002 for gear, so no single comparison fits
// all replies.
constexpr int URS_SUCCES = 1;
constexpr int URC_FAILED = 1001;
constexpr int URC_BACKEND_FAILED = 1002;

} // namespace UpgradeResponceCodes

namespace CardActivationCodes {

constexpr int CAC_ACTIVATION_SUCCESS = 20001;
constexpr int CAC_NOT_VALID = 20100;
constexpr int CAC_ALREADY_ACTIVATED = 20101;
constexpr int CAC_ADD_FIGHTER_ERROR = 20200;
constexpr int CAC_APPLY_CHEST_ERROR = 20201;

} // namespace CardActivationCodes

namespace GearResponseCodes {

// Each gear operation has its own success code; the failures start at 30100.
constexpr int GRC_BINDING_SUCCESS = 30000;
constexpr int GRC_UNBINDING_SUCCESS = 30001;
constexpr int GRC_REFORGING_SUCCESS = 30002;
constexpr int GRC_NO_SUCH_PLAYER = 30100;
constexpr int GRC_GET_FIGHTER_ERROR = 30101;
constexpr int GRC_GET_GEAR_ERROR = 30102;
constexpr int GRC_CANT_GET_GEAR_LIST = 30200;
constexpr int GRC_WRONG_ITEMS_TO_REFORGE = 30300;
constexpr int GRC_NO_GEAR_SLOT = 30302;
constexpr int GRC_NO_BINDED_GEAR = 30303;
constexpr int GRC_CANT_GET_COST = 30310;
constexpr int GRC_NOT_ENOUGH_COINS = 30320;
constexpr int GRC_LIBRARY_ERROR = 30500;
constexpr int GRC_HEROES_ERROR = 30501;

} // namespace GearResponseCodes

namespace ConsumablesResponceCodes {

// Both values also occur among the gear codes, as GRC_NO_SUCH_PLAYER and GRC_REFORGING_SUCCESS.
constexpr int CRC_NO_SUCH_PLAYER = 30100;
constexpr int CRC_REFORGING_SUCCESS = 30002;

} // namespace ConsumablesResponceCodes
} // namespace Skarn
