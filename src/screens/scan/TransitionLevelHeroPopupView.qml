import QtQuick
import QtQuick.Layouts
import Skarn.Screens
import Skarn.Ui

ScannedHeroFrame {
    id: root

    required property TransitionLevelHeroPopup view

    hero: view
    title: qsTrId("PUP_SCAN_TRANSITION_TITLE")
    level: view.levelText.text

    Paragraph { text: qsTrId("PUP_SCAN_TRANSITION_TEXT") }
    Bar {
        Layout.fillWidth: true
        implicitHeight: 34
        widget: root.view.progressBar

        BodyText {
            anchors.centerIn: parent
            widget: root.view.progressText
            strong: true
            outlined: true
        }
    }
    ScannedFragments { popup: root.view }
}
