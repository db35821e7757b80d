import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property BannersPanel view

    popup: view
    closeButton: view.exitButton

    Item {
        Layout.fillWidth: true
        implicitHeight: 300

        Halo { size: 380 }
        Picture { anchors.fill: parent; widget: root.view.picture }
    }

    Paragraph { widget: root.view.text }

    ButtonRow {
        ThemedButton { widget: root.view.showButton; text: qsTrId("BANNER_SHOW"); primary: true }
    }
}
