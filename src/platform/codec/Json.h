#pragma once

#include "platform/codec/Codec.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>

namespace Skarn {

/// JSON that keeps its key order. Read outside text with `ParseJson` and write with `WriteJson`, never with the
/// library's own `parse` (unbounded) and `dump` (long floats, throws on broken UTF-8).
using Json = nlohmann::ordered_json;

/// Throws `CodecError`.
Json ParseJson(std::string_view text, const JsonLimits& limits = {});
/// As `ParseJson`, and also refuses anything but an object.
Json ParseJsonObject(std::string_view text, const JsonLimits& limits = {});
std::optional<Json> TryParseJson(std::string_view text, std::string* error = nullptr, const JsonLimits& limits = {});

/// Compact text. A fraction that a 32-bit float holds exactly takes that float's shortest form (`0.2f` is 0.2);
/// numbers that JSON lacks become the texts "NaN", "Infinity" and "-Infinity".
std::string WriteJson(const Json& value);

/// Both throw `CodecError`. The top of a BSON document is always an object.
Bytes WriteBson(const Json& object, const JsonLimits& limits = {});
Json ParseBson(std::span<const std::uint8_t> bytes, const JsonLimits& limits = {});

/// The member of that name; null when there is none or `object` is no object.
const Json* FindMember(const Json& object, std::string_view key);

/// Converts between numbers (range-checked, halves to even), bools and their texts; throws `CodecError` otherwise.
/// Exists for bool, the 32-bit and 64-bit integers, float, double and `std::string` (where null reads as empty).
template <typename T>
T JsonAs(const Json& value);

} // namespace Skarn
