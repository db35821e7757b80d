import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui

// A switch with its icon and what it means.
RowLayout {
    id: root

    required property ToggleWidget toggle
    property string icon: ""
    property string text: ""

    spacing: Theme.gap

    Icon { name: root.icon }
    BodyText { Layout.fillWidth: true; Layout.preferredHeight: Theme.touchSize; text: root.text; wrapMode: Text.Wrap }
    ThemedSwitch { widget: root.toggle }
}
