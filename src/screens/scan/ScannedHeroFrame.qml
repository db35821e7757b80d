import QtQuick
import QtQuick.Layouts
import Skarn.Screens
import Skarn.Ui

// A scanned hero's portrait and name, with the popup's own content beside them.
PopupFrame {
    id: root

    default property alias details: detailsColumn.data
    required property ScannedHeroPopup hero
    property string level: ""

    popup: hero
    closeButton: hero.closeButton
    panelWidth: 780

    // Spelled out, since the default property is the one above.
    content: [
        RowLayout {
            spacing: 36

            Portrait {
                implicitWidth: 250
                implicitHeight: 250
                picture: root.hero.imageIcon
                color: root.hero.classColor

                LevelBadge {
                    x: -10
                    y: parent.height - 30
                    scale: 1.4
                    text: root.level
                }
                Sparks {
                    widget: root.hero.sparks
                    reach: 260
                }
            }

            ColumnLayout {
                id: detailsColumn

                spacing: Theme.gap

                TitleText {
                    Layout.fillWidth: true
                    widget: root.hero.nameText
                    size: 46
                    centered: true
                }
            }
        },
        ButtonRow {
            ThemedButton {
                widget: root.hero.goToHeroButton
                text: qsTrId("PUP_SCAN_GO_TO_HERO")
                primary: true
            }
        }
    ]
}
