#pragma once

#include <QImage>

namespace Skarn {

// All of these work on premultiplied ARGB pictures, and all lengths are pixels.

QImage Blurred(const QImage& image, float radius);

/// The picture's shape, grown by `width` and filled with one colour.
QImage Silhouette(const QImage& image, float width, QRgb color);

/// Lights the shape from the upper left, as if its edges were rounded over `radius`.
void AddRelief(QImage& image, float radius, float strength);

/// Pushes the pixels about by up to `amount`, which turns clean outlines into rock, foliage or cloud.
void Roughen(QImage& image, float amount);

/// Mottles the brightness by up to `amount` (0 to 1), like dabs of a brush.
void AddGrain(QImage& image, float amount);

} // namespace Skarn
