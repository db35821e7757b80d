import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Skarn.Ui

// Why the game does not start, in a small window of its own, for a player who started it from an icon and would see
// nothing else. Its button, Escape and Enter close it, and with it the game.
Window {
    id: root

    required property string message
    required property string buttonText

    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    width: 600
    height: column.implicitHeight + 2 * Theme.margin
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog
    color: Theme.slate
    visible: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }
    }

    ColumnLayout {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.margin
        focus: true
        Keys.onEscapePressed: root.close()
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()

        Paragraph { text: root.message }

        ThemedButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignHCenter
            text: root.buttonText
            primary: true
            onClicked: root.close()
        }
    }
}
