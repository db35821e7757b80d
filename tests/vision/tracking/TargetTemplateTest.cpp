/*
 * Checks that a template loads its picture only when first needed, loads it once, and follows it
 * only if it matches what was learnt.
 */
#include "vision/tracking/TargetTemplate.h"
#include "bench/staging/StagedShot.h"
#include "vision/GreyImage.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace Skarn {
namespace {

TEST(TargetTemplate, FollowsOnlyThePictureThatWasLearnt)
{
    const cv::Mat grey = ToGrey(ClutterCard(2));
    cv::Mat colour;
    cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGR);
    const struct {
        const char* name;
        cv::Mat picture;
        bool isFollowed;
    } cases[] = {
        {"as learnt", grey, true},
        {"gone", cv::Mat(), false},
        {"of another size", grey(cv::Rect(0, 0, grey.cols - 1, grey.rows)), false},
        {"in colour", colour, false},
    };
    for (const auto& [name, picture, isFollowed] : cases) {
        int loads = 0;
        const TargetTemplate shape(grey.size(), [&] {
            ++loads;
            return picture;
        });
        EXPECT_EQ(loads, 0) << name;
        // Asking for a level is what triggers the load.
        EXPECT_EQ(!shape.Level(0).patches.empty(), isFollowed) << name;
        // A refused picture still leaves an image at this level, so callers need not expect an
        // empty one.
        EXPECT_EQ(shape.Level(3).image.empty(), false) << name;
        // Two levels were asked for, yet a failed load is not repeated either.
        EXPECT_EQ(loads, 1) << name;
    }
}

} // namespace
} // namespace Skarn
