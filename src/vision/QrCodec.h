#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace Skarn {

/// The text of a QR code in the picture. It may be skewed, dim, blurred, tiny or light on dark. Any thread may call it.
std::optional<std::string> DecodeQr(const QImage& image);

/// A black-on-white RGBA square with its quiet zone; null when the text is empty or does not fit.
QImage EncodeQr(const std::string& text, int side);

} // namespace Skarn
