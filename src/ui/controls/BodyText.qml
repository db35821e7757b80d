import QtQuick
import Skarn.Engine
import Skarn.Ui

// Plain text from a label widget, or from `text: qsTrId("TERM")`. Given too little room, it shrinks before it elides.
Text {
    id: root

    property LabelWidget widget: null
    property int size: Theme.sizeBody
    property bool strong: false
    property bool centered: false
    // For text over a picture or the 3D scene.
    property bool outlined: false

    text: widget ? widget.text : ""
    visible: !widget || widget.active
    opacity: widget ? widget.alpha : 1
    scale: widget ? widget.scale : 1
    transform: Translate {
        x: root.widget ? root.widget.offset.x : 0
        y: root.widget ? root.widget.offset.y : 0
    }

    color: widget ? Theme.tintOr(widget.tint, Theme.text) : Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: size
    font.weight: strong ? Font.Bold : Font.Medium
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.night
    textFormat: Text.PlainText
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(size, 12)
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
