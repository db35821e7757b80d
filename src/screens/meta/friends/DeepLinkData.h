#pragma once

#include "platform/codec/Codec.h"

#include <optional>

namespace Skarn {

/// One version of the way in which a link carries its data.
class ILinkData {
public:
    virtual ~ILinkData() = default;

    virtual std::string Version() const = 0;
    virtual std::string PackData(std::string_view data) const = 0;
    /// Throws `CodecError`.
    virtual std::string UnpackData(std::string_view payload) const = 0;

    /// Compares the versions as texts; an absent one comes first.
    int CompareTo(const std::optional<std::string>& version) const { return version ? Version().compare(*version) : 1; }
};

/// Base64 of the data's length (32 bits, little-endian) and a gzip stream of the data.
class DeepLinkData final : public ILinkData {
public:
    static constexpr char VERSON[] = "100";
    static constexpr std::size_t MaxDataSize = 4096;

    static Bytes PackToByteArray(const Bytes& data);
    /// Throws `CodecError` unless the block's length field is within the limit, and true.
    static Bytes UnpackByteArray(const Bytes& block);

    std::string Version() const override { return VERSON; }
    std::string PackData(std::string_view data) const override;
    std::string UnpackData(std::string_view payload) const override;
};

} // namespace Skarn
