/*
 * Wraps a text for a link and unwraps it again, checking the stated length on the way back.
 */
#include "screens/meta/friends/DeepLinkData.h"

#include "core/helpers/StringHelpers.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"

#include <QtEndian>

namespace Skarn {

constexpr std::size_t LengthFieldSize = sizeof(quint32);

Bytes DeepLinkData::PackToByteArray(const Bytes& data)
{
    Bytes block(LengthFieldSize);
    // Five bytes of data give 05 00 00 00 and then the gzip stream.
    qToLittleEndian(static_cast<quint32>(data.size()), block.data());
    std::ranges::copy(Gzip(data), std::back_inserter(block));
    return block;
}

Bytes DeepLinkData::UnpackByteArray(const Bytes& block)
{
    // A shorter block would not fill the four bytes read below.
    if (block.size() < LengthFieldSize)
        throw CodecError("The link carries no data");
    const auto length = qFromLittleEndian<quint32>(block.data());
    if (length > MaxDataSize)
        throw CodecError("The link's data is too long");

    // The length field is only a claim, so the unpacking has its own limit and the result is
    // compared with the claim.
    Bytes data = Gunzip(std::span(block).subspan(LengthFieldSize), MaxDataSize);
    if (data.size() != length)
        throw CodecError("The link's data is not as long as it says");
    return data;
}

std::string DeepLinkData::PackData(std::string_view data) const
{
    return StringHelpers::IsValid(data) ? EncodeBase64(PackToByteArray(ToBytes(data))) : "";
}

std::string DeepLinkData::UnpackData(std::string_view payload) const
{
    return ToText(UnpackByteArray(DecodeBase64(payload)));
}

} // namespace Skarn
