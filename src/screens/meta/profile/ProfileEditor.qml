import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property EditProfilePanel editor

    visible: editor.active
    title: qsTrId("PROFILE_EDIT")
    panelWidth: 920

    ThemedTextField {
        id: field

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 480
        widget: root.editor.nicknameInputField

        Icon { x: parent.width - 52; anchors.verticalCenter: parent.verticalCenter; name: "edit"; size: 32 }

        BodyText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 4
            widget: root.editor.warningMessage
            size: 19
            color: Theme.danger
        }
    }

    Grid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        columns: 8
        spacing: 10

        Repeater {
            model: root.editor.icons.model

            Pressable {
                id: avatar

                required property ProfileIconButton item

                widget: item
                width: 96
                height: 96

                Portrait {
                    anchors.fill: parent
                    scale: avatar.item.highlight ? 1.08 : 0.94
                    picture: avatar.item.icon
                    color: avatar.item.highlight ? Theme.gold : Theme.frame
                }
            }
        }
    }

    ButtonRow {
        ThemedButton {
            widget: root.editor.closeButton
            text: qsTrId("PROFILE_DONE")
            primary: true
            // A name that is still being typed is saved first.
            onPressedChanged: field.hasFocus = false
        }
    }
}
