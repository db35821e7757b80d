import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

// What a hero's level cap is, and how to raise it.
Item {
    id: root

    required property ViewBase screen
    required property CharacterInfoPanel page

    component HeroAtLevel: Portrait {
        id: figure

        required property LabelWidget level

        implicitWidth: 150
        implicitHeight: 150
        color: Theme.gold

        LevelBadge { anchors.horizontalCenter: parent.horizontalCenter; y: 130; scale: 1.4; text: figure.level.text }
    }

    Sheet {
        popup: root.screen
        sheet: root.page.transitionHeroLevelRoot
        title: qsTrId("HERO_LEVEL_CAP") + " " + root.page.transitionHeroLevelRoot.counterText.text

        ButtonRow {
            HeroAtLevel { picture: root.page.portrait; level: root.page.transitionHeroLevelRoot.oldLevelText }
            Icon { name: "arrow"; size: 56 }
            HeroAtLevel { picture: root.page.portrait; level: root.page.transitionHeroLevelRoot.newLevelText }
        }

        Chip { Layout.alignment: Qt.AlignHCenter; widget: root.page.transitionHeroLevelRoot.transitionText; icon: "cards" }
        Paragraph { Layout.topMargin: Theme.gapSmall; widget: root.page.transitionHeroLevelRoot.infoText }
    }

    Sheet {
        popup: root.screen
        sheet: root.page.maxHeroLevelRoot
        title: qsTrId("HERO_LEVEL_CAP")

        HeroAtLevel { Layout.alignment: Qt.AlignHCenter; picture: root.page.portrait; level: root.page.maxHeroLevelRoot.levelText }
        Paragraph { Layout.topMargin: Theme.gapSmall; text: qsTrId("HERO_LEVEL_CAP_REACHED") }
    }
}
