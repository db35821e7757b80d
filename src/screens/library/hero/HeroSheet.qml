import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

// A hero's level, statistics and texts, with the level-up button at its foot.
ThemedPanel {
    id: root

    required property CharacterInfoPanel page

    component Stat: Column {
        id: stat

        required property ParameterCounter counter
        property string icon: ""
        property string text: ""

        Layout.preferredWidth: 190

        BodyText { x: 10; width: 180; text: stat.text; size: Theme.sizeSmall; color: Theme.textDim }
        StatChip { width: 190; widget: stat.counter; icon: stat.icon }
    }

    component Story: Pressable {
        id: story

        property string text: ""
        property color color: Theme.text

        Layout.fillWidth: true
        Layout.fillHeight: true
        pressedScale: 0.99

        ThemedPanel { anchors.fill: parent; sunken: true }

        BodyText {
            anchors.fill: parent
            anchors.margins: 12
            text: story.text
            color: story.color
            size: 20
            minimumPixelSize: 15
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 22
        spacing: 12

        RowLayout {
            Layout.fillHeight: false
            spacing: 0

            BodyText { widget: root.page.levelText; size: 32; strong: true }
            BodyText { Layout.fillWidth: true; widget: root.page.levelCapText; size: 32; strong: true; color: Theme.gold }
            IconButton { implicitWidth: 48; implicitHeight: 48; widget: root.page.levelTipButton; icon: "info" }
        }

        GridLayout {
            Layout.fillHeight: false
            visible: root.page.stats.active
            columns: 3
            columnSpacing: 12

            Stat { counter: root.page.stats.damage; icon: "sword"; text: qsTrId("STAT_DAMAGE") }
            Stat { counter: root.page.stats.health; icon: "heart"; text: qsTrId("STAT_HEALTH") }
            Stat { counter: root.page.stats.armor; icon: "shield"; text: qsTrId("STAT_ARMOR") }
            Stat { counter: root.page.stats.critChance; icon: "crit"; text: qsTrId("STAT_CRIT_CHANCE") }
            Stat { counter: root.page.stats.critGain; icon: "flame"; text: qsTrId("STAT_CRIT_GAIN") }
            Stat { counter: root.page.stats.endurance; icon: "hourglass"; text: qsTrId("STAT_ENDURANCE") }
        }

        Story { implicitHeight: 120; widget: root.page.aboutSkillButton; text: root.page.skillText.text }
        Story { implicitHeight: 80; widget: root.page.aboutHeroButton; text: root.page.infoText.text; color: Theme.textDim }

        RowLayout {
            Layout.fillHeight: false
            spacing: 12

            PriceChip { widget: root.page.levelUpCurrencyCounter; icon: "coin" }
            PriceChip { widget: root.page.levelUpFragmentsCounter }

            ThemedButton {
                Layout.fillWidth: true
                widget: root.page.levelUpButton
                icon: "levelup"
                text: root.page.waitText.active ? qsTrId("HERO_LEVEL_UP_WAITING")
                    : root.page.maxText.active ? qsTrId("HERO_MAX_LEVEL") : qsTrId("HERO_LEVEL_UP")
                primary: true
            }
        }
    }
}
