#include "tests/support/EngineTest.h"
#include "tests/support/QmlWindow.h"

namespace Skarn {
namespace {

// Each test draws a reference on the left half of a window and the item that stands in for it on the right.
using Drawing = EngineTest;

/// A box as the HUD draws them, over a backdrop that shows through where it is translucent.
struct Box {
    const char* what;
    qreal x, y, width, height, radius;
    const char* color;
    const char* bottomColor;
    const char* borderColor;
    qreal borderWidth;
    qreal rotation = 0;
};

TEST_F(Drawing, RoundedBoxDrawsWhatARoundedRectangleDraws)
{
    // On the left a Rectangle, on the right the box, each at the same place within its half.
    const QmlWindow window(R"(import QtQuick; import Skarn.Ui
        Window {
            id: window
            property var box: ({x: 0, y: 0, width: 1, height: 1, radius: 0, color: "white", bottomColor: "white",
                                borderColor: "transparent", borderWidth: 1,
                                rotation: 0})
            width: 600; height: 200; visible: true
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#805020" }
                    GradientStop { position: 1; color: "#204070" }
                }
            }
            Rectangle {
                x: window.box.x; y: window.box.y; width: window.box.width; height: window.box.height
                radius: window.box.radius
                rotation: window.box.rotation
                antialiasing: true
                border.color: window.box.borderColor
                border.width: window.box.borderWidth
                gradient: Gradient {
                    GradientStop { position: 0; color: window.box.color }
                    GradientStop { position: 1; color: window.box.bottomColor }
                }
            }
            RoundedBox {
                x: 300 + window.box.x; y: window.box.y; width: window.box.width; height: window.box.height
                radius: window.box.radius
                rotation: window.box.rotation
                color: window.box.color
                bottomColor: window.box.bottomColor
                borderColor: window.box.borderColor
                borderWidth: window.box.borderWidth
            }
        })");
    ASSERT_TRUE(window.Get()) << window.Errors();

    const std::vector<Box> boxes{
        {"a framed panel", 20, 20, 260, 150, 16, "#30376e", "#1b1f42", "#5a63ad", 2},
        {"its shadow", 20, 26, 260, 150, 16, "#0b0d1c", "#0b0d1c", "transparent", 1},
        {"its inner line", 25, 25, 250, 140, 12, "transparent", "transparent", "#4d5a63ad", 1},
        {"a translucent panel", 10, 30, 280, 116, 16, "#a80b0d1c", "#a80b0d1c", "#8c5a63ad", 2},
        {"a portrait's frame", 60, 40, 96, 96, 10, "transparent", "transparent", "#e0b040", 3},
        {"a level pill", 100.5, 80.5, 40, 28, 14, "#0b0d1c", "#0b0d1c", "#e0b040", 2},
        {"a bar's fill", 13, 90, 151.3, 26, 13, "#ffe080", "#a07020", "transparent", 1},
        {"a nearly empty bar", 13, 90, 9, 9, 4.5, "#ffe080", "#a07020", "transparent", 1},
        {"a round mark", 110, 60, 72, 72, 36, "#0b0d1c", "#0b0d1c", "#e0b040", 3},
        {"a sunken well", 30, 70, 120, 42, 21, "#b3090b1a", "#b3090b1a", "#5a5a63ad", 1},
        {"a turning spark", 140, 80, 30, 30, 6, "#a6ffe9a0", "#a6ffe9a0", "transparent", 1, 57},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.what);
        window->setProperty("box",
            QVariantMap{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height},
                {"radius", box.radius}, {"color", box.color}, {"bottomColor", box.bottomColor},
                {"borderColor", box.borderColor}, {"borderWidth", box.borderWidth}, {"rotation", box.rotation}});
        const HalvesApart apart = CompareHalves(window->grabWindow());
        // Only the smoothing of the edges differs, most where the Rectangle's corners are straight segments and the
        // box's are round: at most about a pixel along each edge, and the border has two.
        EXPECT_LT(apart.mean, 1);
        EXPECT_LT(apart.differing, 4 * (box.width + box.height));
    }
}

TEST_F(Drawing, SparkRingDrawsTheSparksThatASquareForEachWouldDraw)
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
        for (const qreal progress : {0.0, 0.3, 0.62, 0.95}) {
            window->setProperty("reach", reach);
            window->setProperty("progress", progress);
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
            ASSERT_GT(reference, 255 * 20);
            EXPECT_NEAR(ring / reference, 1, 0.01);
            EXPECT_LT(apart / reference, 0.01);
        }
    }
}

TEST_F(Drawing, StillLayerLooksLikeItsChildrenDrawnDirectlyAtAnyScaleAndFollowsThem)
{
    // On the left a group of HUD parts over a backdrop, on the right the same group in a layer; both are scaled as
    // the interface is in a larger window.
    const QmlWindow window(R"(import QtQuick; import Skarn.Ui
        Window {
            id: window
            property real unit: 1
            property string words: "Aldric 58-74"
            width: 1200; height: 320; visible: true
            Binding { target: Theme; property: "pixelScale"; value: window.unit }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#805020" }
                    GradientStop { position: 1; color: "#204070" }
                }
            }
            component Group: Item {
                width: 300; height: 160
                RoundedBox {
                    x: 12; y: 12; width: 276; height: 116; radius: 16
                    color: "#a80b0d1c"; borderColor: "#8c5a63ad"; borderWidth: 2
                }
                BodyText { x: 24; y: 24; width: 250; height: 32; text: window.words; size: 26; strong: true; outlined: true }
                BodyText { x: 24; y: 64; width: 250; height: 24; text: "x 2.00"; size: 17; color: "#ffe080" }
                Rectangle { x: 24; y: 100; width: 150; height: 18; radius: 9; color: "#5fd070" }
            }
            Item {
                scale: window.unit
                transformOrigin: Item.TopLeft
                Group {}
                StillLayer { x: 600 / window.unit; width: 300; height: 160; Group {} }
            }
        })");
    ASSERT_TRUE(window.Get()) << window.Errors();

    for (const qreal unit : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(unit);
        window->setProperty("unit", unit);
        for (const char* words : {"Aldric 58-74", "Wren 34-46"}) {
            SCOPED_TRACE(words);
            window->setProperty("words", words);
            const HalvesApart apart = CompareHalves(window->grabWindow());
            // Only the smoothing along the edges of the texts differs a little. A texture of one texel for each unit
            // blurs them: 1.2 at 1.5 and 2.5 at 2. Stale words would be 1.5 apart.
            EXPECT_LT(apart.mean, 0.35 * unit * unit);
        }
    }
}

} // namespace
} // namespace Skarn
