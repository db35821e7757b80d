/*
 * Checks that the single SparkRing item gives the same picture as fourteen separate turned squares
 * placed by a formula in QML. Both sit at the centre of their half of a black window and follow
 * the same progress and reach, which the loops set before each grab. As the background is black,
 * brightness measures the sparks alone, and the differences can be judged as shares of the
 * reference's light.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/QmlWindow.h"

namespace Skarn {
namespace {

using SparkRingTest = EngineTest;

TEST_F(SparkRingTest, DrawsTheSparksThatASquareForEachWouldDraw)
{
    // On the left, every spark as a rectangle of its own; on the right, the ring.
    const QmlWindow window(R"(import QtQuick; import Skarn.Ui
        Window {
            id: window
            property real progress
            property real reach
            width: 600; height: 300; color: "black"; visible: true
            Item {
                x: 150; y: 150
                Repeater {
                    model: 14
                    Rectangle {
                        required property int index
                        readonly property real angle: index * 2.4
                        readonly property real distance: reach * progress * (0.55 + index % 4 * 0.15)
                        x: Math.cos(angle) * distance - width / 2
                        y: Math.sin(angle) * distance - height / 2
                        width: (6 + index % 3 * 3) * Math.max(1, reach / 140) * (1.2 - progress)
                        height: width
                        rotation: 45 + progress * 180
                        color: "#ffd070"
                        antialiasing: true
                    }
                }
            }
            SparkRing { x: 450; y: 150; progress: window.progress; reach: window.reach; color: "#ffd070" }
        })");
    ASSERT_TRUE(window.Get()) << window.Errors();

    for (const qreal reach : {46.0, 70.0, 180.0}) {
        // From all sparks on one spot at 0 to small ones far out at 0.95, where the size factor is
        // 1.2 - 0.95 = 0.25 and the smallest square at reach 46 is 6 * 0.25 = 1.5 wide.
        for (const qreal progress : {0.0, 0.3, 0.62, 0.95}) {
            window->setProperty("reach", reach);
            window->setProperty("progress", progress);
            // The fixed format gives 32 bits to a pixel, which the cast to QRgb below relies on.
            const QImage picture = window->grabWindow().convertToFormat(QImage::Format_RGB32);
            // Light summed over each half, and how far the halves differ pixel by pixel.
            double reference = 0, ring = 0, apart = 0;
            for (int y = 0; y < picture.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                for (int x = 0; x < 300; ++x) {
                    const int left = qGray(row[x]);
                    const int right = qGray(row[x + 300]);
                    reference += left;
                    ring += right;
                    apart += std::abs(left - right);
                }
            }
            SCOPED_TRACE(testing::Message() << "reach " << reach << ", progress " << progress);
            // Asks for the light of more than 20 white pixels, so two black halves can't pass as
            // equal and the divisions below never meet zero.
            ASSERT_GT(reference, 255 * 20);
            EXPECT_NEAR(ring / reference, 1, 0.01);
            // The totals alone would miss a spark drawn in the wrong place: it keeps the ratio at
            // 1 but adds to apart.
            EXPECT_LT(apart / reference, 0.01);
        }
    }
}

} // namespace
} // namespace Skarn
