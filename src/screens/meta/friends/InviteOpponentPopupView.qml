import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property InviteOpponentPopup view

    component Way: PanelButton {
        id: way

        property string icon
        property string title
        property string hint

        Layout.fillWidth: true
        implicitHeight: 290

        ColumnLayout {
            x: Theme.gap
            y: Theme.margin
            width: way.width - 2 * x
            spacing: 12

            ButtonFace {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapSmall
                implicitWidth: 112
                implicitHeight: 112
                radius: 28

                Icon {
                    anchors.centerIn: parent
                    name: way.icon
                    size: 72
                }
            }

            TitleText {
                Layout.fillWidth: true
                text: way.title
                size: 26
                centered: true
            }

            Paragraph {
                text: way.hint
                size: Theme.sizeSmall
                color: Theme.textDim
            }
        }
    }

    popup: view
    title: qsTrId("SCR_FRIENDS_INVITE")
    closeButton: view.exitBtn
    panelWidth: 920

    RowLayout {
        spacing: 20

        Way {
            widget: root.view.scanBtn
            icon: "scan"
            title: qsTrId("PUP_INVITE_SCAN")
            hint: qsTrId("PUP_INVITE_SCAN_HINT")
        }

        Way {
            widget: root.view.sendLinkBtn
            icon: "link"
            title: qsTrId("PUP_INVITE_LINK")
            hint: qsTrId("PUP_INVITE_LINK_HINT")
        }

        Way {
            widget: root.view.myQrBtn
            icon: "qr"
            title: qsTrId("PUP_MY_CODE")
            hint: qsTrId("PUP_MY_CODE_HINT")
        }
    }
}
