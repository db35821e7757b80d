import QtQuick
import Skarn.Engine
import Skarn.Ui

// Keeps a flickable and its scroll widget in step, and draws the thumb that shows there is more.
RoundedBox {
    id: root

    required property Flickable flickable
    property ScrollWidget widget: null
    property bool horizontal: false

    readonly property real extent: horizontal ? flickable.width : flickable.height
    readonly property real range: Math.max(0, (horizontal ? flickable.contentWidth : flickable.contentHeight) - extent)
    readonly property real origin: horizontal ? flickable.originX : flickable.originY
    readonly property real scrolled: (horizontal ? flickable.contentX : flickable.contentY) - origin
    readonly property real position: range > 0 ? Math.max(0, Math.min(1, scrolled / range)) : 0
    readonly property real length: extent > 0 ? Math.max(40, extent * extent / (extent + range)) : 0

    function scrollTo(wanted: real) {
        if (horizontal)
            flickable.contentX = origin + wanted * range
        else
            flickable.contentY = origin + wanted * range
    }

    parent: flickable
    x: horizontal ? position * (extent - length) : flickable.width - width
    y: horizontal ? flickable.height - height : position * (extent - length)
    width: horizontal ? length : 5
    height: horizontal ? 5 : length
    radius: 2.5
    visible: range > 1
    color: Theme.faded(Theme.textDim, flickable.moving ? 0.8 : 0.35)

    // The widget's position holds until the player scrolls, however the content grows meanwhile.
    onRangeChanged: if (widget && !flickable.moving && widget.position > 0) scrollTo(widget.position)
    onPositionChanged: if (widget && flickable.moving) widget.position = position

    Connections {
        target: root.widget
        function onScrollRequested(position: real) { root.scrollTo(position) }
    }
}
