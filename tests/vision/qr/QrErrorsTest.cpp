#include "vision/qr/QrErrors.h"
#include "vision/qr/QrGrid.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <set>

namespace Skarn {
namespace {

/// A code as the library writes it, one pixel to a module, without its quiet zone.
cv::Mat Code(const std::string& text, int level)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEccLevel(level).setMargin(0);
    const ZXing::BitMatrix bits = writer.encode(text, 1, 1);
    cv::Mat modules(bits.height(), bits.width(), CV_8U);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x)
            modules.at<uchar>(y, x) = bits.get(x, y) ? 0 : 255;
    }
    return modules;
}

void Flip(cv::Mat& modules, int row, int column)
{
    modules.at<uchar>(row, column) ^= 255;
}

TEST(QrErrors, FindsNothingWrongInAnyVersionAtAnyLevel)
{
    std::set<std::pair<int, int>> seen;
    for (const int level : {1, 3, 5, 8}) {
        for (size_t length = 1; length <= 3000; length += std::max<size_t>(1, length / 25)) {
            std::string text(length, 'a');
            for (size_t i = 0; i < length; ++i)
                text[i] = static_cast<char>('a' + i * 7 % 26);
            cv::Mat modules;
            try {
                modules = Code(text, level);
            } catch (const std::invalid_argument&) {
                break;
            }
            // One wrong module in the first codeword takes one from what its block has to spare, and from no other.
            cv::Mat scratched = modules.clone();
            Flip(scratched, modules.rows - 1, modules.cols - 1);
            const std::optional<QrErrors> fresh = CountQrErrors(modules);
            const std::optional<QrErrors> worse = CountQrErrors(scratched);
            ASSERT_TRUE(fresh && worse) << level << " " << length;
            EXPECT_EQ(fresh->formatBits, 0) << level << " " << length;
            EXPECT_EQ(worse->leastSpare, fresh->leastSpare - 1) << level << " " << length;
            EXPECT_GT(worse->log10Chance, fresh->log10Chance) << level << " " << length;
            seen.emplace(level, (modules.rows - 17) / 4);
        }
    }
    EXPECT_EQ(seen.size(), 4u * 40);
}

TEST(QrErrors, CountsWrongCodewordsUpToWhatTheBlockCorrects)
{
    // Version 1 at the level that checks each block with 13 codewords, which correct 6. Its codewords fill the two
    // rightmost columns from the bottom up, 4 rows each, then the next two downwards, and so on.
    const cv::Mat fresh = Code("hello", 5);
    ASSERT_EQ(fresh.rows, 21);
    const std::vector<std::tuple<const char*, std::vector<cv::Point>, std::optional<int>>> cases{
        {"none", {}, 6},
        {"every bit of one codeword", {{20, 20}, {19, 20}, {20, 19}, {19, 19}, {20, 18}, {19, 18}, {20, 17}, {19, 17}},
            5},
        {"three codewords", {{20, 20}, {20, 16}, {20, 12}}, 3},
        {"six codewords", {{20, 20}, {20, 16}, {20, 12}, {18, 9}, {18, 13}, {18, 17}}, 0},
        {"seven codewords", {{20, 20}, {20, 16}, {20, 12}, {18, 9}, {18, 13}, {18, 17}, {16, 20}}, std::nullopt},
    };
    double chance = -100;
    for (const auto& [name, flips, spare] : cases) {
        cv::Mat modules = fresh.clone();
        for (const cv::Point flip : flips)
            Flip(modules, flip.y, flip.x);
        const std::optional<QrErrors> errors = CountQrErrors(modules);
        ASSERT_EQ(errors.has_value(), spare.has_value()) << name;
        if (!spare)
            continue;
        EXPECT_EQ(errors->leastSpare, *spare) << name;
        // Noise passes for a code 32 times in 2^15 by its format and once in 256^13 by its block, unmended.
        EXPECT_GT(errors->log10Chance, chance) << name;
        chance = errors->log10Chance;
        if (flips.empty())
            EXPECT_NEAR(chance, std::log10(32.0 / 32768) - 13 * std::log10(256.0), 1e-9);
    }
}

TEST(QrErrors, TakesTheBetterCopyOfTheFormat)
{
    cv::Mat modules = Code("hello", 5);
    // The first copy runs around the top left finder; the second is split between the other two.
    Flip(modules, 8, 0);
    Flip(modules, 8, 1);
    EXPECT_EQ(CountQrErrors(modules)->formatBits, 0);
    Flip(modules, 20, 8);
    EXPECT_EQ(CountQrErrors(modules)->formatBits, 1);

    for (const cv::Mat& odd : {cv::Mat(22, 22, CV_8U, cv::Scalar(255)), cv::Mat(21, 25, CV_8U), cv::Mat()})
        EXPECT_FALSE(CountQrErrors(odd)) << odd.size;
}

/// The modules, eight pixels to a module, in their quiet zone; the camera's print is also slightly blurred.
cv::Mat Print(const cv::Mat& modules, bool isBlurred = true)
{
    cv::Mat print;
    cv::resize(modules, print, {}, 8, 8, cv::INTER_NEAREST);
    cv::copyMakeBorder(print, print, 32, 32, 32, 32, cv::BORDER_CONSTANT, 255);
    if (isBlurred)
        cv::GaussianBlur(print, print, {}, 1.2);
    return print;
}

std::optional<std::string> ReadDrawing(const cv::Mat& drawing)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setIsPure(true).setBinarizer(ZXing::Binarizer::BoolCast);
    const ZXing::Result result = ZXing::ReadBarcode(
        {drawing.data, drawing.cols, drawing.rows, ZXing::ImageFormat::Lum, static_cast<int>(drawing.step)}, hints);
    return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

std::optional<std::string> ReadByGridFit(const cv::Mat& print)
{
    cv::Mat binary;
    cv::threshold(print, binary, 128, 255, cv::THRESH_BINARY);
    std::optional<std::string> text;
    SampleQrGrids(print, FindFinderPatterns(binary), [&](const cv::Mat& drawing) {
        text = ReadDrawing(drawing);
        return text.has_value();
    });
    return text;
}

TEST(QrGrid, ReadsATextOnlyWhereItsErrorCorrectionHasMarginToSpare)
{
    // Two texts that differ in two characters and share their mask, so that they differ only in some codewords.
    const std::string text = "SKARN-017-0001";
    const cv::Mat own = Code(text, 1);
    std::string other;
    cv::Mat near;
    for (char digit = '2'; near.empty() && digit <= '9'; ++digit) {
        other = "SKARN-0" + std::string{digit, digit} + "-0001";
        const cv::Mat candidate = Code(other, 1);
        if (cv::countNonZero(own(cv::Rect(0, 8, 9, 1)) != candidate(cv::Rect(0, 8, 9, 1))) == 0)
            near = candidate;
    }
    ASSERT_FALSE(near.empty());

    // Texture that darkens and lightens modules moves the code towards the other text, codeword by codeword, and
    // past the point where error correction makes the other text of it.
    std::vector<cv::Point> differing;
    for (int column = own.cols - 1; column >= 0; --column) {
        for (int row = 0; row < own.rows; ++row) {
            if (own.at<uchar>(row, column) != near.at<uchar>(row, column))
                differing.emplace_back(column, row);
        }
    }
    cv::Mat misleading = own.clone();
    for (const cv::Point module : differing) {
        misleading.at<uchar>(module) = near.at<uchar>(module);
        if (ReadDrawing(Print(misleading, false)) == other)
            break;
    }
    ASSERT_EQ(CountQrErrors(misleading)->leastSpare, 0);

    cv::Mat scratched = near.clone();
    Flip(scratched, 20, 20);
    // One codeword short of the bound of a block of 7 check codewords, with two bits of both copies of the format
    // wrong: noise passes as easily once in 10^10 readings.
    cv::Mat worn = scratched.clone();
    Flip(worn, 16, 20);
    for (const cv::Point format : {cv::Point(0, 8), cv::Point(1, 8), cv::Point(8, 20), cv::Point(8, 19)})
        Flip(worn, format.y, format.x);
    ASSERT_EQ(CountQrErrors(worn)->leastSpare, 1);

    const std::vector<std::tuple<const char*, cv::Mat, std::optional<std::string>>> cases{
        {"clean", own, text},
        {"one codeword wrong", scratched, other},
        {"at the bound of correction", misleading, std::nullopt},
        {"short, worn and with its format damaged", worn, std::nullopt},
    };
    for (const auto& [name, modules, expected] : cases)
        EXPECT_EQ(ReadByGridFit(Print(modules)), expected) << name;
}

} // namespace
} // namespace Skarn
