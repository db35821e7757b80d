import QtQuick
import QtQuick.Layouts
import Skarn.Screens
import Skarn.Ui

// The fragments that a repeated card has brought.
ThemedPanel {
    id: root

    required property HeroFragmentsPopup popup

    Layout.fillWidth: true
    implicitHeight: 80
    sunken: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Picture { widget: root.popup.fragmentIcon }
        BodyText {
            Layout.fillWidth: true
            widget: root.popup.fragmentsText
            color: Theme.textDim
        }
        BodyText {
            widget: root.popup.fragmentAmount
            size: Theme.sizeHeading
            strong: true
        }
    }
}
