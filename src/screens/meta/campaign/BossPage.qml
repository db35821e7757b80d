import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property CharacterInfoRoot page

    visible: page.mainRootObj.active
    title: page.heroNameInfoText.text
    backButton: page.exitButton
    dim: 0.55
    actions: Chip { widget: root.page.currencyCounter; icon: "coin" }

    HeroStage {
        width: parent.width - about.width - Theme.margin
        height: parent.height
        hero: root.page.charView
    }

    ThemedPanel {
        id: about

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 500
        height: texts.height + 2 * Theme.margin

        ColumnLayout {
            id: texts

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; name: "skull"; size: 72 }
            Paragraph { widget: root.page.heroInfoText; color: Theme.textDim; size: Theme.sizeBody }
            Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.frame }
            Paragraph { widget: root.page.skillInfoText }
        }
    }
}
