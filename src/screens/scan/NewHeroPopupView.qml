import QtQuick
import Skarn.Screens
import Skarn.Ui

ScannedHeroFrame {
    id: root

    required property NewHeroPopup view

    hero: view
    title: qsTrId("PUP_SCAN_NEW_HERO_TITLE")

    Paragraph { text: qsTrId("PUP_SCAN_NEW_HERO_TEXT") }
}
