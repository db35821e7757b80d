import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property MyQrCodePopup view

    popup: view
    title: qsTrId("PUP_MY_CODE")
    closeButton: view.exitBtn
    panelWidth: 520

    QrPlate {
        Layout.alignment: Qt.AlignHCenter
        code: root.view.qrImage
        size: 400
    }

    BodyText {
        Layout.fillWidth: true
        widget: root.view.playerNameText
        size: Theme.sizeHeading
        strong: true
        centered: true
    }

    Paragraph {
        Layout.topMargin: -Theme.gap
        text: qsTrId("PUP_MY_CODE_HINT")
        size: 20
        color: Theme.textDim
    }
}
