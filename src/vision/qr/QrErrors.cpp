#include "vision/qr/QrErrors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Skarn {
namespace {

constexpr int Versions = 40;

/// By level of error correction (L, M, Q, H) and version: the check codewords of each block, and how many blocks.
constexpr std::array<std::array<uint8_t, Versions>, 4> CheckCodewords{{
    {7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28, 28, 28, 30, 30, 26, 28, 30, 30, 30,
        30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26, 26, 28, 28, 28, 28, 28, 28, 28, 28,
        28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30, 28, 30, 30, 30, 30, 28, 30, 30, 30,
        30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28, 30, 24, 30, 30, 30, 30, 30, 30, 30,
        30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
constexpr std::array<std::array<uint8_t, Versions>, 4> Blocks{{
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8, 8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19,
        19, 20, 21, 22, 24, 25},
    {1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16, 17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33,
        35, 37, 38, 40, 43, 45, 47, 49},
    {1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20, 23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43,
        45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25, 25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51,
        54, 57, 60, 63, 66, 70, 74, 77, 81},
}};
/// The two bits that name each level in the format, in the order of the tables.
constexpr std::array<int, 4> LevelBits{1, 0, 3, 2};

/// Arithmetic in GF(256) over x^8 + x^4 + x^3 + x^2 + 1, the field of the code's check codewords.
class Field {
public:
    Field()
    {
        for (int i = 0, value = 1; i < 255; ++i, value = value << 1 ^ (value & 0x80 ? 0x11d : 0)) {
            m_exp[i] = m_exp[i + 255] = static_cast<uint8_t>(value);
            m_log[value] = static_cast<uint8_t>(i);
        }
    }

    uint8_t Multiply(uint8_t a, uint8_t b) const { return a && b ? m_exp[m_log[a] + m_log[b]] : 0; }
    uint8_t Divide(uint8_t a, uint8_t b) const { return a ? m_exp[m_log[a] + 255 - m_log[b]] : 0; }
    /// α to the power `n`, for any n ≥ 0.
    uint8_t Power(int n) const { return m_exp[n % 255]; }

private:
    std::array<uint8_t, 510> m_exp{};
    std::array<uint8_t, 256> m_log{};
};

const Field& Gf()
{
    static const Field field;
    return field;
}

/// How many codewords of a block are wrong, or none when more are wrong than its check codewords can locate.
std::optional<int> WrongCodewords(const std::vector<uint8_t>& block, int checkCodewords)
{
    const Field& gf = Gf();
    // The block is a polynomial, first codeword highest; it is a codeword when α^0 … α^(check-1) are its roots.
    std::vector<uint8_t> syndromes(static_cast<size_t>(checkCodewords));
    for (int j = 0; j < checkCodewords; ++j) {
        uint8_t value = 0;
        for (const uint8_t codeword : block)
            value = gf.Multiply(value, gf.Power(j)) ^ codeword;
        syndromes[j] = value;
    }
    if (std::ranges::all_of(syndromes, [](uint8_t s) { return s == 0; }))
        return 0;

    // Berlekamp–Massey: the shortest locator whose roots mark the wrong codewords.
    std::vector<uint8_t> locator{1};
    std::vector<uint8_t> previous{1};
    int length = 0;
    int shift = 1;
    uint8_t previousDiscrepancy = 1;
    for (int n = 0; n < checkCodewords; ++n) {
        uint8_t discrepancy = syndromes[n];
        for (int i = 1; i <= length && i < std::ssize(locator); ++i)
            discrepancy ^= gf.Multiply(locator[i], syndromes[n - i]);
        if (discrepancy == 0) {
            ++shift;
            continue;
        }
        const std::vector<uint8_t> before = locator;
        const uint8_t factor = gf.Divide(discrepancy, previousDiscrepancy);
        locator.resize(std::max(locator.size(), previous.size() + shift));
        for (size_t i = 0; i < previous.size(); ++i)
            locator[i + shift] ^= gf.Multiply(factor, previous[i]);
        if (2 * length <= n) {
            length = n + 1 - length;
            previous = before;
            previousDiscrepancy = discrepancy;
            shift = 1;
        } else {
            ++shift;
        }
    }
    if (2 * length > checkCodewords)
        return std::nullopt;

    // Each wrong codeword at power p of the polynomial makes α^-p a root; all of them must lie inside the block.
    int roots = 0;
    for (int p = 0; p < std::ssize(block); ++p) {
        uint8_t value = 0;
        const uint8_t x = gf.Power(255 - p % 255);
        for (auto coefficient = locator.rbegin(); coefficient != locator.rend(); ++coefficient)
            value = gf.Multiply(value, x) ^ *coefficient;
        roots += value == 0;
    }
    return roots == length ? std::optional(length) : std::nullopt;
}

/// The 15 bits of a format as they are drawn, level and mask first.
int FormatWord(int levelBits, int mask)
{
    const int data = levelBits << 3 | mask;
    int remainder = data << 10;
    for (int bit = 14; bit >= 10; --bit) {
        if (remainder >> bit & 1)
            remainder ^= 0x537 << (bit - 10);
    }
    return (data << 10 | remainder) ^ 0x5412;
}

bool IsMasked(int mask, int row, int column)
{
    switch (mask) {
    case 0:
        return (row + column) % 2 == 0;
    case 1:
        return row % 2 == 0;
    case 2:
        return column % 3 == 0;
    case 3:
        return (row + column) % 3 == 0;
    case 4:
        return (row / 2 + column / 3) % 2 == 0;
    case 5:
        return row * column % 2 + row * column % 3 == 0;
    case 6:
        return (row * column % 2 + row * column % 3) % 2 == 0;
    default:
        return ((row + column) % 2 + row * column % 3) % 2 == 0;
    }
}

/// Where the finder, timing, alignment, format and version patterns lie, which carry no codewords.
cv::Mat_<uchar> FunctionModules(int version)
{
    const int size = 17 + 4 * version;
    cv::Mat_<uchar> function(size, size, uchar{0});
    const auto mark = [&](int column, int row, int width, int height) {
        function(cv::Rect(column, row, width, height) & cv::Rect(0, 0, size, size)) = 1;
    };
    mark(0, 0, 9, 9);
    mark(size - 8, 0, 8, 9);
    mark(0, size - 8, 9, 8);
    mark(6, 0, 1, size);
    mark(0, 6, size, 1);
    if (version >= 2) {
        const int count = version / 7 + 2;
        const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
        std::vector<int> centres{6};
        for (int i = count - 2; i >= 0; --i)
            centres.push_back(size - 7 - i * step);
        for (const int row : centres) {
            for (const int column : centres) {
                const bool onFinder =
                    (row == 6 && (column == 6 || column == size - 7)) || (row == size - 7 && column == 6);
                if (!onFinder)
                    mark(column - 2, row - 2, 5, 5);
            }
        }
    }
    if (version >= 7) {
        mark(size - 11, 0, 3, 6);
        mark(0, size - 11, 6, 3);
    }
    return function;
}

/// The nearest valid format, and by how many bits the better copy misses it.
struct Format {
    int level = 0;
    int mask = 0;
    int distance = 15;
};

Format ReadFormat(const cv::Mat& modules)
{
    const int size = modules.rows;
    const auto dark = [&](int column, int row) { return modules.at<uchar>(row, column) == 0 ? 1 : 0; };
    int first = 0;
    int second = 0;
    for (int i = 0; i < 15; ++i) {
        const cv::Point around = i < 6 ? cv::Point(8, i)
            : i < 8                    ? cv::Point(8, i + 1)
            : i == 8                   ? cv::Point(7, 8)
                                       : cv::Point(14 - i, 8);
        const cv::Point split = i < 8 ? cv::Point(size - 1 - i, 8) : cv::Point(8, size - 15 + i);
        first |= dark(around.x, around.y) << i;
        second |= dark(split.x, split.y) << i;
    }
    Format best;
    for (int level = 0; level < 4; ++level) {
        for (int mask = 0; mask < 8; ++mask) {
            const int word = FormatWord(LevelBits[level], mask);
            const int distance =
                std::min(std::popcount(unsigned(first ^ word)), std::popcount(unsigned(second ^ word)));
            if (distance < best.distance)
                best = {level, mask, distance};
        }
    }
    return best;
}

/// The base-10 logarithm of the share of all words of `length` symbols, out of `symbols`, that lie within `radius`
/// symbols of a codeword of a code with `check` check symbols.
double Log10ShareNear(int length, int radius, int check, int symbols)
{
    double near = 0;
    double term = 1;
    for (int i = 0; i <= radius; ++i) {
        near += term;
        term *= static_cast<double>(length - i) / (i + 1) * (symbols - 1);
    }
    return std::log10(near) - check * std::log10(symbols);
}

} // namespace

std::optional<QrErrors> CountQrErrors(const cv::Mat& modules)
{
    const int version = (modules.rows - 17) / 4;
    if (modules.type() != CV_8U || modules.rows != modules.cols || modules.rows != 17 + 4 * version || version < 1
        || version > Versions)
        return std::nullopt;
    const Format format = ReadFormat(modules);
    const int size = modules.rows;
    const cv::Mat_<uchar> function = FunctionModules(version);

    // Codewords are drawn in pairs of columns from the right, up and down in turn, around the patterns.
    std::vector<uint8_t> codewords;
    int bits = 0;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upwards = ((right + 1) & 2) == 0;
        for (int step = 0; step < size; ++step) {
            const int row = upwards ? size - 1 - step : step;
            for (int column = right; column > right - 2; --column) {
                if (function(row, column))
                    continue;
                const bool dark = (modules.at<uchar>(row, column) == 0) != IsMasked(format.mask, row, column);
                if (bits % 8 == 0)
                    codewords.push_back(0);
                codewords.back() |= static_cast<uint8_t>(dark << (7 - bits % 8));
                ++bits;
            }
        }
    }
    // What is left of the last byte is padding.
    if (bits % 8 != 0)
        codewords.pop_back();

    const int blockCount = Blocks[format.level][version - 1];
    const int check = CheckCodewords[format.level][version - 1];
    const int total = std::ssize(codewords);
    const int shortBlocks = blockCount - total % blockCount;
    const int shortData = total / blockCount - check;
    std::vector<std::vector<uint8_t>> blocks(static_cast<size_t>(blockCount));
    auto next = codewords.begin();
    for (int i = 0; i <= shortData; ++i) {
        for (int block = 0; block < blockCount; ++block) {
            if (i < shortData || block >= shortBlocks)
                blocks[block].push_back(*next++);
        }
    }
    for (int i = 0; i < check; ++i) {
        for (auto& block : blocks)
            block.push_back(*next++);
    }

    // Of the 2^15 formats, 32 are valid.
    QrErrors errors{format.distance, check / 2, Log10ShareNear(15, format.distance, 10, 2)};
    for (const auto& block : blocks) {
        const std::optional<int> wrong = WrongCodewords(block, check);
        if (!wrong)
            return std::nullopt;
        errors.leastSpare = std::min(errors.leastSpare, check / 2 - *wrong);
        errors.log10Chance += Log10ShareNear(std::ssize(block), *wrong, check, 256);
    }
    return errors;
}

} // namespace Skarn
