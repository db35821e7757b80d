/*
 * Passes byte arrays through the gzip codec; only inflating turns a CodecError into an empty
 * result.
 */
#include "net/protocol/CompressHelper.h"

#include "engine/Log.h"
#include "platform/codec/Gzip.h"

namespace Skarn::CompressHelper {

Bytes CompressData(const Bytes& bytes)
{
    return Gzip(bytes);
}

std::optional<Bytes> UncompressData(const Bytes& bytes)
{
    try {
        return Gunzip(bytes);
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
        return std::nullopt;
    }
}

} // namespace Skarn::CompressHelper
