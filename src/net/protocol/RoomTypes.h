#pragma once

/// The kinds of room that the game server runs.
namespace Skarn::RoomTypes {

constexpr char SERVICE[] = "SkarnService";
constexpr char SOLO[] = "SkarnSolo";
constexpr char DUO[] = "SkarnDuo";
constexpr char TRAINING[] = "SkarnTrain";
constexpr char SIMULATION[] = "SkarnSim";

} // namespace Skarn::RoomTypes
