/*
 * Packs and unpacks gzip data in memory with zlib. Both directions borrow the input through
 * `StreamOver`, start zlib on that stream and leave its release to a guard. Packing takes one call
 * into a buffer sized in advance; unpacking goes chunk by chunk, so that the size limit can stop
 * it early.
 */
#include "platform/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace Skarn {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16; // Adding 16 asks zlib for the gzip wrapper.
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkSize = 16 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

// The stream points into `bytes`, which must outlive it. It is returned before zlib is started on
// it, since zlib's state refers back to the stream's address.
z_stream StreamOver(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > std::numeric_limits<uInt>::max())
        throw CodecError("Too much data for gzip");
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

Bytes Gzip(std::span<const std::uint8_t> bytes)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError("Cannot start gzip");
    // Set up only after a successful start; from here each return or throw frees zlib's state.
    const StreamGuard guard(&stream, deflateEnd);

    // The bound covers the worst case, so a single `Z_FINISH` call can complete the stream.
    Bytes packed(deflateBound(&stream, stream.avail_in));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw CodecError("Cannot finish gzip");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gunzip(std::span<const std::uint8_t> bytes, std::size_t maxSize)
{
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw CodecError("Cannot start gunzip");
    const StreamGuard guard(&stream, inflateEnd);

    Bytes plain;
    std::array<std::uint8_t, ChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = ChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that runs out early makes zlib report a lack of progress without a message, hence
        // "cut short". Empty input ends here too.
        if (status != Z_OK && status != Z_STREAM_END)
            throw CodecError(std::string("Bad gzip data: ") + (stream.msg ? stream.msg : "cut short"));
        // Tested before the chunk is appended, so `plain` stays within `maxSize`.
        if (stream.total_out > maxSize)
            throw CodecError("Gzip data inflates to more than " + std::to_string(maxSize) + " bytes");
        plain.insert(plain.end(), chunk.data(), stream.next_out);
    }
    return plain;
}

} // namespace Skarn
