#include "tests/support/EngineTest.h"
#include "tests/support/QmlWindow.h"

namespace Skarn {
namespace {

using StillLayerTest = EngineTest;

TEST_F(StillLayerTest, LooksLikeItsChildrenDrawnDirectlyAtAnyScaleAndFollowsThem)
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
