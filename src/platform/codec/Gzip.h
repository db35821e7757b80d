#pragma once

#include "platform/codec/Codec.h"

#include <span>

namespace Skarn {

/// One gzip member (RFC 1952).
Bytes Gzip(std::span<const std::uint8_t> bytes);
inline Bytes Gzip(std::string_view text)
{
    return Gzip(ToBytes(text));
}

/// Throws `CodecError` when the stream is damaged, cut short or inflates to more than `maxSize` bytes.
Bytes Gunzip(std::span<const std::uint8_t> bytes, std::size_t maxSize = DefaultMaxDecodedSize);

} // namespace Skarn
