/*
 * Checks that headings are measured in degrees round the full circle, and that a zero vector gives
 * 0 instead of an undefined angle.
 */
#include "presentation/camera/InputManager.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

TEST(InputAngles, GoRoundTheWholeCircle)
{
    constexpr float Tolerance = 1e-3f;
    const QVector2D origin(5, -3);
    const std::pair<QVector2D, float> headings[] = {
        {{2, 0}, 0}, {{1, 1}, 45}, {{0, 3}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 0}};
    for (const auto& [direction, degrees] : headings)
        EXPECT_NEAR(InputManager::AngleX(origin, origin + direction), degrees, Tolerance);
    // The first vector points to 90 degrees and the second to 135, so 90 - 135 = -45 wraps to 315.
    EXPECT_NEAR(InputManager::Angle({0, 1}, {-1, 1}), 315, Tolerance);
    EXPECT_EQ(InputManager::Angle({0, 0}, {-1, -1}), 0);
}

} // namespace
} // namespace Skarn
