#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Skarn {

using Bytes = std::vector<std::uint8_t>;

/// The most that any decoder reads or produces unless its caller says otherwise.
inline constexpr std::size_t DefaultMaxDecodedSize = 4 * 1024 * 1024;

/// Input that is malformed, of the wrong shape or beyond a limit. Every decoder and record reader throws this.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}
inline std::string ToText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

} // namespace Skarn
