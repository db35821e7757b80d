/*
 * Checks RoundedBox against Qt Quick's own Rectangle by drawing both in one window and comparing
 * its halves. The QML scene is built once and takes its values from a single box property; the
 * loop replaces that property for each entry of the table and grabs a new picture. The mean
 * difference and the extent of the differing part both have to stay under their limits.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/QmlWindow.h"

namespace Skarn {
namespace {

using RoundedBoxTest = EngineTest;

/// A box as the HUD draws them, over a backdrop that shows through where it is translucent.
struct Box {
    const char* what;
    // Place and size within one half. The QML adds 300 to x for the box on the right, so an entry
    // has to fit into 300 by 200 or it would reach into the other half.
    qreal x, y, width, height, radius;
    // In the eight-digit form the alpha comes first: "#a80b0d1c" is 168 / 255, about 66% opaque.
    const char* color;
    // The lower end of a vertical gradient that starts at color; the same as color for a plain
    // fill.
    const char* bottomColor;
    const char* borderColor;
    qreal borderWidth;
    // Degrees, clockwise about the centre. It comes last so that only the turning entry has to
    // give it.
    qreal rotation = 0;
};

TEST_F(RoundedBoxTest, DrawsWhatARoundedRectangleDraws)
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
    // The loop below works through this window, so the test stops here without one and prints the
    // QML errors.
    ASSERT_TRUE(window.Get()) << window.Errors();

    // Together these cover a fill alone, a border alone and both, translucency, fractional places
    // and sizes, corners of half the height, and a turn.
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
        // The map is replaced as a whole because bindings on a QML var property are told of a new
        // value, not of a change inside the old one.
        window->setProperty("box",
            QVariantMap{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height},
                {"radius", box.radius}, {"color", box.color}, {"bottomColor", box.bottomColor},
                {"borderColor", box.borderColor}, {"borderWidth", box.borderWidth}, {"rotation", box.rotation}});
        // The backdrop's gradient runs from top to bottom, so it is the same in both halves and
        // adds nothing to the difference.
        const HalvesApart apart = CompareHalves(window->grabWindow());
        // Only the smoothing of the edges differs, most where the Rectangle's corners are straight segments and the
        // box's are round: at most about a pixel along each edge, and the border has two.
        EXPECT_LT(apart.mean, 1);
        // Twice the outline, which is 2 * (width + height): 4 * (260 + 150) = 1640 for the framed
        // panel, of the 60000 pixels in a half, and 72 for the nearly empty bar.
        EXPECT_LT(apart.differing, 4 * (box.width + box.height));
    }
}

} // namespace
} // namespace Skarn
