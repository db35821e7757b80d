import QtQuick
import Skarn.Screens
import Skarn.Ui

ScannedHeroFrame {
    id: root

    required property LevelUpHeroPopup view

    hero: view
    title: qsTrId("PUP_SCAN_LEVEL_UP_TITLE")
    level: view.levelText.text

    Paragraph { text: qsTrId("PUP_SCAN_LEVEL_UP_TEXT") }
    ScannedFragments { popup: root.view }
}
