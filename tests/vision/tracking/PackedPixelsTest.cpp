/*
 * Packs grey pictures, unpacks them and compares every pixel, then checks that a smooth picture
 * shrinks to less than half.
 */
#include "vision/tracking/PackedPixels.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

// The sizes come first because OpenCV throws when it compares matrices of different sizes.
bool AreEqual(const cv::Mat& first, const cv::Mat& second)
{
    return first.size() == second.size() && cv::countNonZero(first != second) == 0;
}

TEST(PackedPixels, GivesBackEveryPixel)
{
    cv::Mat noise(37, 41, CV_8U);
    cv::randu(noise, 0, 256);
    cv::Mat ramp(50, 64, CV_8U);
    // Values rise by 2 along a row and by 1 down a column, up to 63 * 2 + 49 = 175, so none wraps.
    for (int y = 0; y < ramp.rows; ++y) {
        for (int x = 0; x < ramp.cols; ++x)
            ramp.at<uchar>(y, x) = static_cast<uchar>(x * 2 + y);
    }
    cv::Mat extremes(3, 17, CV_8U, cv::Scalar(0));
    for (int x = 0; x < extremes.cols; x += 2)
        extremes.col(x).setTo(255);
    // The last case has rows of 19 pixels that lie 41 bytes apart in memory.
    const struct {
        const char* name;
        cv::Mat grey;
    } cases[] = {
        {"one pixel", cv::Mat(1, 1, CV_8U, cv::Scalar(200))},
        {"noise, not a whole number of runs", noise},
        {"ramp", ramp},
        {"0 and 255 side by side", extremes},
        {"part of a wider picture", noise(cv::Rect(3, 2, 19, 20))},
    };
    for (const auto& [name, grey] : cases)
        EXPECT_TRUE(AreEqual(PackedPixels(grey).Unpacked(), grey)) << name;

    EXPECT_LT(PackedPixels(ramp).Bytes(), ramp.total() / 2);
}

} // namespace
} // namespace Skarn
