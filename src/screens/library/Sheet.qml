import QtQuick
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    required property SheetRoot sheet

    anchors.fill: parent
    visible: sheet.mainRootObj.active
    closeButton: sheet.closeButton
    covered: sheet.covered
}
