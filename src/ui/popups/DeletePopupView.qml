import QtQuick
import QtQuick.Layouts
import Skarn.Ui

PopupFrame {
    id: root

    required property DeletePopup view

    popup: view

    Icon { Layout.alignment: Qt.AlignHCenter; name: "trash"; size: 72 }

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton { widget: root.view.firstButton; text: qsTrId("UI_DELETE"); color: Theme.danger }
        ThemedButton { widget: root.view.secondButton; text: qsTrId("UI_CANCEL") }
    }
}
