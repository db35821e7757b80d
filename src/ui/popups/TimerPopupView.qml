import QtQuick
import QtQuick.Layouts
import Skarn.Ui

PopupFrame {
    id: root

    required property TimerPopup view

    popup: view

    ThemedPanel {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 104
        implicitHeight: 104
        sunken: true
        radius: 52
        frameColor: Theme.gold
        frameWidth: 4

        BodyText {
            anchors.centerIn: parent
            widget: root.view.timerText
            size: 44
            strong: true
        }
    }

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton { widget: root.view.leftButton; primary: true }
        ThemedButton { widget: root.view.centerButton }
        ThemedButton { widget: root.view.rightButton }
    }
}
