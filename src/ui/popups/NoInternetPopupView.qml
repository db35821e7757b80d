import QtQuick
import QtQuick.Layouts
import Skarn.Ui

PopupFrame {
    id: root

    required property NoInternetPopup view

    popup: view

    Icon { Layout.alignment: Qt.AlignHCenter; name: "offline"; size: 88 }

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton { widget: root.view.button; text: root.view.btnText.text; primary: true }
    }
}
