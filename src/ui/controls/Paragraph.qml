import QtQuick
import QtQuick.Layouts

// Centred, wrapped text that takes the width of its layout.
BodyText {
    Layout.fillWidth: true
    size: 24
    centered: true
    wrapMode: Text.Wrap
    lineHeight: 1.12
}
