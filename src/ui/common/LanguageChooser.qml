import QtQuick
import Skarn.Ui

// The open list hangs below this item, two rows deep: leave room for it, and give this a z above its neighbours.
Item {
    id: root

    required property LanguagesDropDown widget

    implicitWidth: 280
    implicitHeight: Theme.touchSize

    LanguageRow {
        anchors.fill: parent
        item: root.widget.mainLangButton
    }

    Column {
        anchors.top: parent.bottom
        width: parent.width
        topPadding: spacing
        spacing: 4

        Repeater {
            model: root.widget.languageButtons.model

            LanguageRow {
                width: parent ? parent.width : 0
            }
        }
    }
}
