import QtQuick
import Skarn.Screens
import Skarn.Ui

ScannedHeroFrame {
    id: root

    required property MaxLevelHeroPopup view

    hero: view
    title: qsTrId("PUP_SCAN_MAX_LEVEL_TITLE")

    Paragraph { text: qsTrId("PUP_SCAN_MAX_LEVEL_TEXT") }
    ScannedFragments { popup: root.view }
}
