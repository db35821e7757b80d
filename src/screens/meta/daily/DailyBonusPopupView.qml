import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property DailyBonusPopup view

    popup: view
    title: qsTrId("SCR_DEBRIEFING_DAILY_FLOAT_TEXT")
    closeButton: view.closeButton

    Item {
        Layout.fillWidth: true
        implicitHeight: 180

        Halo { size: 280; color: root.view.available ? Theme.gold : Theme.frame }
        Icon { anchors.centerIn: parent; name: root.view.available ? "gift" : "hourglass"; size: 170 }
    }

    Paragraph { widget: root.view.contentText }

    ButtonRow {
        ThemedButton {
            widget: root.view.button
            text: root.view.available ? qsTrId("SCR_TUTORIAL_PLAY") : qsTrId("PUP_BTN_OK")
            primary: true
        }
    }
}
