import QtQuick
import Skarn.Ui
import Skarn.Screens

WidgetItem {
    id: root

    readonly property DailyBonus bonus: widget as DailyBonus

    implicitWidth: 170
    implicitHeight: 170

    PanelButton {
        anchors.fill: parent
        widget: root.bonus.dailyBonusActiveObject
        frameColor: Theme.gold

        Halo { anchors.verticalCenterOffset: -16; size: 160 }

        Icon {
            id: gift

            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            name: "gift"
            size: 104

            SequentialAnimation on rotation {
                running: gift.visible
                loops: Animation.Infinite

                NumberAnimation { from: -12; to: 0; duration: 900; easing.type: Easing.OutElastic }
                PauseAnimation { duration: 1800 }
            }
        }

        BodyText {
            x: 10
            y: 124
            width: parent.width - 20
            text: qsTrId("SCR_DEBRIEFING_DAILY_FLOAT_TEXT")
            size: 19
            color: Theme.goldLight
            strong: true
            centered: true
        }
    }

    PanelButton {
        anchors.fill: parent
        widget: root.bonus.dailyBonusInactiveObject

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 22; name: "hourglass"; size: 90 }
        BodyText { y: 124; width: parent.width; widget: root.bonus.timeText; color: Theme.textDim; centered: true }
    }
}
