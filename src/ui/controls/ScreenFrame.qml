import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui

// A full screen: backdrop, a header with the back button and the title, and the content below it.
Item {
    id: root

    default property alias content: body.data
    // Shown at the right end of the header.
    property alias actions: actionRow.data
    property alias background: backdrop.key
    property alias dim: backdrop.dim
    property string title: ""
    property string titleFont: Theme.titleFontFor(title)
    property ButtonWidget backButton: null

    Backdrop {
        id: backdrop

        dim: 0.35
    }

    Rectangle {
        width: parent.width
        height: header.y + header.height + Theme.margin
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade }
            GradientStop { position: 1; color: Theme.faded(Theme.shade, 0) }
        }
    }

    RowLayout {
        id: header

        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: Theme.touchSize
        spacing: Theme.gap

        IconButton {
            widget: root.backButton
            visible: root.backButton !== null && root.backButton.active
            icon: "back"
        }

        TitleText {
            Layout.fillWidth: true
            text: root.title
            font.family: root.titleFont
        }

        RowLayout {
            id: actionRow

            Layout.fillWidth: false
            spacing: Theme.gap
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.y + header.height + 20
    }
}
