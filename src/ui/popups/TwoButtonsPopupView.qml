import QtQuick
import Skarn.Ui

PopupFrame {
    id: root

    required property TwoButtonsPopup view

    popup: view

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton { widget: root.view.firstButton; text: root.view.firstButtonText.text; primary: true }
        ThemedButton { widget: root.view.secondButton; text: root.view.secondButtonText.text }
    }
}
