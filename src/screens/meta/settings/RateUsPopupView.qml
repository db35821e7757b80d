import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property RateUsPopup view

    popup: view
    title: qsTrId("SETTINGS_RATE_US")

    Paragraph { text: qsTrId("PUP_RATE_TEXT") }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: root.view.starsList.model

            Pressable {
                id: star

                required property RateUsStarBtn item

                widget: item
                width: 88
                height: 88

                Icon { anchors.fill: parent; name: star.item.starActive ? "star" : "star_empty" }
            }
        }
    }

    ButtonRow {
        ThemedButton { widget: root.view.okBtn; text: qsTrId("PUP_RATE_OK_BTN"); primary: true }
        ThemedButton { widget: root.view.cancelButton; text: qsTrId("PUP_RATE_NO_BTN") }
    }
}
