/*
 * Paints effects onto pictures through bare pixel arrays and float planes taken from their
 * channels. Silhouettes and relief start from alpha alone, turned into a distance from the shape's
 * edge, while roughening and grain read one shared noise tile that is built on first use. Effects
 * that take a mutable image change it in place; the others return a new one. Pixels are indexed as
 * y * width + x, which holds because rows of 32-bit pixels have no padding.
 */
#include "pictures/PaintEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Skarn {

namespace {

constexpr float Opaque = 255;
constexpr int ChannelCount = 4;
constexpr int AlphaChannel = 3;

/// One number for each pixel.
struct Plane {
    int width;
    int height;
    std::vector<float> values = std::vector<float>(size_t(width) * height);

    float& At(int x, int y) { return values[size_t(y) * width + x]; }
    float At(int x, int y) const { return values[size_t(y) * width + x]; }
};

QRgb* PixelsOf(QImage& image)
{
    return reinterpret_cast<QRgb*>(image.bits());
}

Plane ChannelOf(const QImage& image, int channel)
{
    Plane plane{image.width(), image.height()};
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    for (size_t i = 0; i < plane.values.size(); ++i)
        plane.values[i] = float((pixels[i] >> (8 * channel)) & 0xff) / Opaque;
    return plane;
}

/// A running mean along the rows, written transposed so that a second call does the columns.
Plane BoxBlurAndTranspose(const Plane& source, int radius)
{
    Plane result{source.height, source.width};
    const float weight = 1.0f / float(2 * radius + 1);
    const int last = source.width - 1;
    for (int y = 0; y < source.height; ++y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += source.At(std::clamp(x, 0, last), y);
        for (int x = 0; x <= last; ++x) {
            result.At(y, x) = sum * weight;
            // Moves the window one pixel on, so the cost per pixel does not grow with the radius.
            // With radius 1, going from x = 4 to 5 adds pixel 6 and drops pixel 3.
            sum += source.At(std::min(x + radius + 1, last), y) - source.At(std::max(x - radius, 0), y);
        }
    }
    return result;
}

void Blur(Plane& plane, int radius, int passes)
{
    for (int pass = 0; pass < passes; ++pass)
        plane = BoxBlurAndTranspose(BoxBlurAndTranspose(plane, radius), radius);
}

/// Lowers each value to its neighbour's plus the step between them, in one sweep each way.
void SpreadDistances(Plane& plane)
{
    constexpr float Diagonal = std::numbers::sqrt2_v<float>;
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 1 : plane.height - 2; y > 0 && y < plane.height - 1; y += step) {
            for (int x = step > 0 ? 1 : plane.width - 2; x > 0 && x < plane.width - 1; x += step) {
                float& here = plane.At(x, y);
                // Values up to 1 are final: they are the pixel's own coverage or lie one step from
                // an empty pixel.
                if (here <= 1)
                    continue;
                // Looks only at neighbours this sweep has already passed: left and above going
                // forward, right and below coming back. Where rows are alike, one starting 0, 0.5,
                // limit, limit becomes 0, 0.5, 1.5, 2.5.
                const float straight = std::min(plane.At(x - step, y), plane.At(x, y - step)) + 1;
                const float slanted = std::min(plane.At(x - 1, y - step), plane.At(x + 1, y - step)) + Diagonal;
                here = std::min(here, std::min(straight, slanted));
            }
        }
    }
}

/// How far each pixel lies inside (or outside) the shape, up to `limit`. Partly covered pixels keep it smooth.
Plane DistanceToEdge(const QImage& image, bool inside, float limit)
{
    Plane plane = ChannelOf(image, AlphaChannel);
    for (float& value : plane.values) {
        const float coverage = inside ? value : 1 - value;
        // Partly covered pixels take their coverage as the distance, and only full ones need the
        // sweeps. The limit has to exceed 1, or the sweeps would skip those too.
        value = coverage < 1 ? coverage : limit;
    }
    SpreadDistances(plane);
    return plane;
}

constexpr int NoiseSize = 1024;

/// A tile of noise between about -1 and 1, with features of every size.
Plane MakeNoise()
{
    constexpr float Persistence = 0.62f;
    // The default seed gives the same noise in each run, so pictures are reproducible.
    std::mt19937 random;
    Plane noise{NoiseSize, NoiseSize};
    float amplitude = 0.7f;
    for (int cell = 64; cell >= 4; cell /= 2, amplitude *= Persistence) {
        const int cells = NoiseSize / cell;
        Plane knots{cells, cells};
        for (float& knot : knots.values)
            knot = amplitude * (2 * float(random()) / float(random.max()) - 1);
        // The number of cells is a power of two, so the mask wraps the last knot round to the
        // first and the tile repeats without a seam.
        const auto knot = [&](int x, int y) { return knots.At(x & (cells - 1), y & (cells - 1)); };
        for (int y = 0; y < NoiseSize; ++y) {
            for (int x = 0; x < NoiseSize; ++x) {
                const auto [column, right] = std::div(x, cell);
                const auto [row, down] = std::div(y, cell);
                const float across = float(right) / float(cell);
                const float top = std::lerp(knot(column, row), knot(column + 1, row), across);
                const float bottom = std::lerp(knot(column, row + 1), knot(column + 1, row + 1), across);
                noise.At(x, y) += std::lerp(top, bottom, float(down) / float(cell));
            }
        }
    }
    return noise;
}

float NoiseAt(int x, int y)
{
    static const Plane noise = MakeNoise();
    return noise.At(x & (NoiseSize - 1), y & (NoiseSize - 1));
}

/// Moves a pixel towards warm light (`amount` above 0) or cool shade (below 0).
QRgb Shaded(QRgb pixel, float amount)
{
    // Shade takes less from blue, and light adds less to it. At amount -0.5 an opaque grey of 100
    // becomes red 50, green 50 and blue 61.
    constexpr std::array<float, 3> ShadeLoss{1.0f, 1.0f, 0.78f};
    constexpr std::array<float, 3> LightGain{1.0f, 0.96f, 0.82f};
    const auto alpha = float(qAlpha(pixel));
    std::array<int, 3> color{qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (size_t i = 0; i < color.size(); ++i) {
        const auto value = float(color[i]);
        // Dark paint takes less light, and of its own hue, or it would turn grey.
        const float fullyLit = std::min(alpha, 1.8f * value + 0.7f * float(qGray(pixel)));
        const float change = amount < 0 ? value * ShadeLoss[i] : (fullyLit - value) * LightGain[i];
        // A premultiplied channel may not exceed its alpha, so alpha is the ceiling here rather
        // than 255.
        color[i] = int(std::clamp(value + change * amount + 0.5f, 0.0f, alpha));
    }
    return qRgba(color[0], color[1], color[2], qAlpha(pixel));
}

// Blends two channels at once in one integer: they sit 16 bits apart, and a product of at most 255
// * 256 fits between them. The share must lie in 0 to 1. For 100 and 200 with a share of 0.25, the
// weight is 64 and the result (100 * 192 + 200 * 64) / 256 = 125.
QRgb Mixed(QRgb from, QRgb to, float share)
{
    constexpr QRgb EvenChannels = 0x00ff00ff;
    const auto weight = QRgb(share * 256);
    const auto mix = [weight](QRgb a, QRgb b) {
        return (((a & EvenChannels) * (256 - weight) + (b & EvenChannels) * weight) >> 8) & EvenChannels;
    };
    return mix(from, to) | mix(from >> 8, to >> 8) << 8;
}

} // namespace

QImage Blurred(const QImage& image, float radius)
{
    // A wide blur loses nothing by being done on a smaller picture.
    constexpr int WorkingRadius = 2;
    // A radius of 20 shrinks the picture by 5 and then uses a box radius of 2; up to a radius of 4
    // the size stays.
    const float shrink = std::max(1.0f, radius / (2 * WorkingRadius));
    const QSize size = (image.size() / shrink).expandedTo({1, 1});
    QImage small = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    std::vector<QRgb> pixels(size_t(size.width()) * size.height());
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Plane plane = ChannelOf(small, channel);
        Blur(plane, radius < 2 * WorkingRadius ? 1 : WorkingRadius, radius < WorkingRadius ? 1 : 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] |= QRgb(plane.values[i] * Opaque + 0.5f) << (8 * channel);
    }
    std::copy(pixels.begin(), pixels.end(), PixelsOf(small));
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Silhouette(const QImage& image, float width, QRgb color)
{
    const Plane distance = DistanceToEdge(image, false, width + 1);
    QImage result(image.size(), image.format());
    QRgb* pixels = PixelsOf(result);
    // Full colour reaches as far as the width and fades over one more pixel. With a width of 3,
    // distance 3 gives a share of 1, 3.5 gives 0.5 and 4 gives 0.
    for (size_t i = 0; i < distance.values.size(); ++i)
        pixels[i] = Mixed(0, qPremultiply(color), std::clamp(width + 1 - distance.values[i], 0.0f, 1.0f));
    return result;
}

void AddRelief(QImage& image, float radius, float strength)
{
    constexpr float LightFromLeft = 0.22f;
    constexpr float LightFromAbove = 0.36f;
    constexpr float FadeDownwards = 0.42f;

    Plane height = DistanceToEdge(image, true, radius);
    // The radius must be above 0, as it divides. At 10, distances of 0, 5 and 10 become heights of
    // 0, 5.6 and 7.5.
    for (float& value : height.values)
        value *= 1.5f - 0.75f * value / radius; // Steep at the edge and level at `radius`.
    Blur(height, std::max(1, int(radius / 7)), 2);

    QRgb* pixels = PixelsOf(image);
    for (int y = 1; y < height.height - 1; ++y) {
        // Lightens the upper 45 percent of the picture and darkens the rest, from about +0.19 at
        // the top to -0.23 at the bottom, before the strength is applied.
        const float fade = FadeDownwards * (0.45f - float(y) / float(height.height));
        for (int x = 1; x < height.width - 1; ++x) {
            QRgb& pixel = pixels[y * height.width + x];
            if (qAlpha(pixel) == 0)
                continue;
            // Height that rises to the right or downwards means a left or upper edge, which faces
            // the light and gets a positive slope.
            const float slope = LightFromLeft * (height.At(x + 1, y) - height.At(x - 1, y))
                + LightFromAbove * (height.At(x, y + 1) - height.At(x, y - 1));
            pixel = Shaded(pixel, std::clamp(strength * (slope + fade), -0.62f, 0.85f));
        }
    }
}

void Roughen(QImage& image, float amount)
{
    const QImage source = image.copy();
    const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
    QRgb* to = PixelsOf(image);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stopping at width - 2 keeps the right-hand neighbour inside the row, so the image
            // needs at least 2 pixels each way.
            const float u = std::clamp(float(x) + amount * NoiseAt(x, y), 0.0f, float(width - 2));
            // Reading the noise a third and a half of a tile away keeps the vertical shift from
            // following the horizontal one.
            const float v =
                std::clamp(float(y) + amount * NoiseAt(x + NoiseSize / 3, y + NoiseSize / 2), 0.0f, float(height - 2));
            const QRgb* corner = from + int(v) * width + int(u);
            const float across = u - float(int(u));
            const QRgb top = Mixed(corner[0], corner[1], across);
            to[y * width + x] = Mixed(top, Mixed(corner[width], corner[width + 1], across), v - float(int(v)));
        }
    }
}

void AddGrain(QImage& image, float amount)
{
    constexpr float Tones = 4;
    QRgb* pixels = PixelsOf(image);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb& pixel = pixels[y * width + x];
            if (qAlpha(pixel) == 0)
                continue;
            // Squeezed and slanted, and cut into a few tones, the noise reads as strokes.
            const float stroke = float(int(Tones * NoiseAt(x, 2 * y + x / 2))) / Tones;
            pixel = Shaded(pixel, amount * stroke);
        }
    }
}

} // namespace Skarn
