import QtQuick
import Skarn.Engine
import Skarn.Ui

ThemedPanel {
    id: root

    readonly property TextFieldWidget field: widget as TextFieldWidget
    property alias hasFocus: input.focus

    sunken: true
    frameColor: input.activeFocus ? Theme.gold : Theme.frame
    frameWidth: 2
    implicitWidth: 360
    implicitHeight: Theme.touchSize

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        text: root.field.text
        enabled: root.field.interactable
        maximumLength: root.field.characterLimit > 0 ? root.field.characterLimit : 32767
        color: Theme.text
        selectionColor: Theme.action
        selectByMouse: true
        font.family: Theme.bodyFont
        font.pixelSize: Theme.sizeHeading
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: root.field.edit(text)
        onAccepted: focus = false
        onActiveFocusChanged: if (!activeFocus) root.field.endEdit()
    }
}
