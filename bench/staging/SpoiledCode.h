#pragma once

#include <QImage>

#include <string>

namespace Skarn {

/// How an artist, or a poor print and camera, spoil a QR code.
struct CodeSpoiling {
    /// The share of each module's side, about its centre, that keeps the module's own colour.
    double centre = 0;
    /// Elsewhere a photograph shows through, pulled this far towards the module's colour.
    double pull = 1;
    /// The quality of the JPEG that the camera saves its picture as; 0 keeps the picture as it is.
    int jpeg = 0;
};

/// A photograph of the code of `text`, spoilt so, at a size, turn and slant of the seed's choosing.
QImage SpoiledCodeShot(const std::string& text, const CodeSpoiling& spoiling, unsigned seed);

} // namespace Skarn
