#pragma once

#include <string_view>

/// The values of BattleAction::ActionId.
namespace Skarn::ActionIds {

constexpr std::string_view Attack1 = "attack_1";
constexpr std::string_view Attack2 = "attack_2";
constexpr std::string_view Attack3 = "attack_3";
/// A short super skill.
constexpr std::string_view SuperSkill = "attack_skill1";
/// A long super skill.
constexpr std::string_view Activate = "activate";
constexpr std::string_view Transform = "transform";
constexpr std::string_view Death = "death";

} // namespace Skarn::ActionIds
