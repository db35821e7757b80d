import QtQuick
import QtQuick.Layouts
import Skarn.Ui

PanelButton {
    id: root

    required property LanguageDropDownButton item

    widget: item

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Picture {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            widget: root.item.languageIcon
        }

        BodyText {
            Layout.fillWidth: true
            widget: root.item.languageName
            strong: true
        }
    }
}
