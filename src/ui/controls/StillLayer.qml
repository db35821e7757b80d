import QtQuick
import Skarn.Ui

// Draws its children into a texture of the screen's own pixels when one of them changes, and in every other frame
// only that texture. Each text, icon and box costs a frame a draw of its own, which a phone's GPU and a software
// renderer pay for dearly; a group of them that stays the same for seconds then costs one. For what changes seldom:
// what moves in most frames belongs over it.
Item {
    layer.enabled: true
    // Where the interface is scaled to the window, the texture still has a texel for each pixel of the screen.
    layer.textureSize.width: Math.ceil(width * Theme.pixelScale)
    layer.textureSize.height: Math.ceil(height * Theme.pixelScale)
    layer.smooth: true
}
