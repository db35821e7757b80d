#pragma once

#include "platform/codec/Codec.h"

#include <optional>

/// Gzip of whole byte arrays.
namespace Skarn::CompressHelper {

Bytes CompressData(const Bytes& bytes);
/// Logs the failure and gives none when the bytes are not gzip or inflate beyond the limit.
std::optional<Bytes> UncompressData(const Bytes& bytes);

} // namespace Skarn::CompressHelper
