import QtQuick
import Skarn.Ui

PopupFrame {
    id: root

    required property StoragePopup view

    popup: view

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton { widget: root.view.button; text: root.view.btnText.text; primary: true }
    }
}
