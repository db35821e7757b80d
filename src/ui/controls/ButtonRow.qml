import QtQuick
import QtQuick.Layouts
import Skarn.Ui

// The answers at the foot of a popup.
RowLayout {
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    Layout.topMargin: Theme.gapSmall
    spacing: Theme.margin
}
