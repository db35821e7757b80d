import QtQuick
import QtQuick.Layouts
import Skarn.Screens
import Skarn.Ui

PopupFrame {
    id: root

    required property StarterKitPopup view

    popup: view
    title: qsTrId("PUP_STARTER_KIT_TITLE")
    closeButton: view.closeButton

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 220
        implicitHeight: 220
        key: "chests/RareChest_open"
    }
    Paragraph { text: qsTrId("PUP_STARTER_KIT_TEXT") }
    ButtonRow {
        ThemedButton {
            widget: root.view.viewButton
            text: qsTrId("PUP_STARTER_KIT_VIEW")
            primary: true
        }
    }
}
