import QtQuick
import Skarn.App
import Skarn.Engine
import Skarn.Ui

// The sheet covers only a part of the window, so that an entry's effect can be watched.
Item {
    id: root

    required property DebugPanel view

    ThemedPanel {
        id: sheet

        widget: root.view.sheet
        anchors.right: parent.right
        width: 720
        height: parent.height

        InputBlocker {}

        ThemedList {
            id: categories

            widget: root.view.categories
            x: Theme.gap
            y: Theme.gap
            width: 220
            height: parent.height - 2 * Theme.gap
            spacing: Theme.gapSmall

            delegate: TabButton {
                required property SimpleButton item

                widget: item
                width: ListView.view.width
                height: Theme.touchSize
                text: item.label.text
                selected: item.style === "selected"
            }
        }

        ThemedList {
            id: rows

            widget: root.view.rows
            anchors.left: categories.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: log.top
            anchors.margins: Theme.gap
            spacing: Theme.gapSmall

            delegate: DebugLine {
                width: ListView.view.width
            }
        }

        ThemedPanel {
            id: log

            anchors.left: rows.left
            anchors.right: rows.right
            anchors.bottom: categories.bottom
            height: 200
            sunken: true

            // Follows the newest line.
            ScrollPane {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                contentHeight: logText.height
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                BodyText {
                    id: logText

                    widget: root.view.logTail
                    width: parent.width
                    size: 14
                    color: Theme.textDim
                    wrapMode: Text.WrapAnywhere
                }
            }
        }
    }

    // Closed, a narrow tab in the strip that every screen leaves free along its right edge; open, a cross beside the
    // sheet.
    Pressable {
        widget: root.view.handle
        anchors.right: sheet.visible ? sheet.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: sheet.visible ? Theme.touchSize : Theme.edgeTab
        height: Theme.touchSize
        touchWidth: width

        ButtonFace {
            anchors.fill: parent
            // Only the inner corners are rounded: the outer ones lie beyond the edge.
            anchors.rightMargin: sheet.visible ? 0 : -radius
            color: Theme.magic
        }
        Icon {
            anchors.centerIn: parent
            name: sheet.visible ? "close" : "menu"
            size: parent.width * 0.58
        }
    }
}
