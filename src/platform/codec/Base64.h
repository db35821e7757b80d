#pragma once

#include "platform/codec/Codec.h"

#include <span>

namespace Skarn {

/// The standard alphabet, with padding and without line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
inline std::string EncodeBase64(std::string_view text)
{
    return EncodeBase64(ToBytes(text));
}

/// Skips white space. Throws `CodecError` on any other foreign character, on wrong padding and beyond `maxSize` bytes.
Bytes DecodeBase64(std::string_view text, std::size_t maxSize = DefaultMaxDecodedSize);

} // namespace Skarn
