#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Skarn {

/// The most that any decoder reads or produces unless its caller says otherwise.
inline constexpr std::size_t DefaultMaxDecodedSize = 4 * 1024 * 1024;

/// Input that is malformed, of the wrong shape or beyond a limit. Every decoder and record reader throws this.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a document may cost. Copying a value recurses and finding a key is linear, hence depth and members.
struct JsonLimits {
    std::size_t MaxBytes = DefaultMaxDecodedSize;
    std::size_t MaxDepth = 64;
    std::size_t MaxMembers = 10000;
};

/// Reads outside JSON text once, building nothing, so that a document beyond the limits costs neither stack nor
/// time; a library that parses JSON by itself is given only text that has passed. Anything but white space after
/// the value is an error, a NUL byte too. Throws `CodecError`.
void CheckJsonText(std::string_view text, const JsonLimits& limits = {});
/// The same for a BSON document, whose declared length must be its length.
void CheckBson(std::span<const std::uint8_t> bytes, const JsonLimits& limits = {});

} // namespace Skarn
