/*
 * Turns bytes into Base64 text and back by passing them through a small bit buffer, eight bits at
 * one side and six at the other. In both directions `bitCount` says how many low bits of `bits`
 * are still unused, while older bits shift out at the top. Decoding checks each symbol as it reads
 * and the total length at the end.
 */
#include "platform/codec/Base64.h"

namespace Skarn {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr char Padding = '=';
constexpr std::size_t MaxPadding = 2;
constexpr std::size_t GroupLength = 4;
constexpr unsigned DigitBits = 6;
constexpr unsigned ByteBits = 8;

} // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes)
{
    std::string text;
    unsigned bits = 0;
    unsigned bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << ByteBits) | byte;
        // The remainder by 64, the alphabet's size, keeps just the six bits wanted.
        for (bitCount += ByteBits; bitCount >= DigitBits; bitCount -= DigitBits)
            text += Alphabet[(bits >> (bitCount - DigitBits)) % Alphabet.size()];
    }
    // One or two spare bytes leave 2 or 4 bits, filled up with zeros. The byte 77 gives digit 19
    // (T), then 16 (Q), so the text is "TQ==".
    if (bitCount > 0)
        text += Alphabet[(bits << (DigitBits - bitCount)) % Alphabet.size()];
    while (text.size() % GroupLength != 0)
        text += Padding;
    return text;
}

Bytes DecodeBase64(std::string_view text, std::size_t maxSize)
{
    Bytes bytes;
    unsigned bits = 0;
    unsigned bitCount = 0;
    std::size_t length = 0;
    std::size_t padding = 0;
    for (const char symbol : text) {
        if (WhiteSpace.find(symbol) != std::string_view::npos)
            continue;
        ++length;
        if (symbol == Padding) {
            ++padding;
            continue;
        }

        const std::size_t digit = Alphabet.find(symbol);
        // A digit after padding is refused too, as in "TQ=A".
        if (digit == std::string_view::npos || padding > 0)
            throw CodecError("Not Base64: unexpected character");
        bits = (bits << DigitBits) | static_cast<unsigned>(digit);
        bitCount += DigitBits;
        if (bitCount < ByteBits)
            continue;
        // Checked before the byte is added, so exactly `maxSize` bytes still pass.
        if (bytes.size() == maxSize)
            throw CodecError("Base64 data larger than " + std::to_string(maxSize) + " bytes");
        bitCount -= ByteBits;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    if (length % GroupLength != 0 || padding > MaxPadding)
        throw CodecError("Not Base64: wrong length");
    return bytes;
}

} // namespace Skarn
