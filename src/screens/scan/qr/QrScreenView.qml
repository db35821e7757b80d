import QtQuick
import QtQuick.Layouts
import Skarn.Ar
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property QrScreen view
    readonly property color frameColor: view.frameImage.style === "complete" ? Theme.good : Theme.gold

    background: "backgrounds/duel"
    title: qsTrId("PUP_INVITE_SCAN")
    backButton: view.exitBtn

    RowLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width, 1224)
        height: Math.min(parent.height, 600)
        spacing: Theme.margin

        ThemedPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sunken: true
            frameColor: root.frameColor
            frameWidth: 3

            CamImageFitter {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                visible: root.view.cameraFound
                texture: root.view.camTexture
                rotation: root.view.camImage.rotation
            }

            RoundedBox {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.margin
                width: 400
                height: width
                visible: root.view.cameraFound
                radius: 32
                color: Theme.clear
                borderColor: Theme.faded(root.frameColor, 0.3)
                borderWidth: 14

                RoundedBox {
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: parent.radius - 5
                    color: Theme.clear
                    borderColor: root.frameColor
                    borderWidth: 4
                }
            }

            Icon {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.margin
                visible: !root.view.cameraFound
                name: "camera"
                size: 180
                opacity: 0.35
            }

            ThemedPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: hint.implicitHeight + Theme.margin
                sunken: true

                Paragraph {
                    id: hint

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap
                    text: root.view.cameraFound ? qsTrId("SCR_QR_SCAN_MSG") : qsTrId("SCR_QR_NO_CAMERA")
                    size: Theme.sizeBody
                }
            }
        }

        ThemedPanel {
            Layout.fillHeight: true
            implicitWidth: 400
            frameColor: Theme.goldDark

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                TitleText {
                    Layout.fillWidth: true
                    text: qsTrId("PUP_MY_CODE")
                    size: 32
                    centered: true
                }

                QrPlate {
                    Layout.alignment: Qt.AlignHCenter
                    code: root.view.qrImage
                }

                BodyText {
                    Layout.fillWidth: true
                    widget: root.view.myNicknameText
                    size: Theme.sizeHeading
                    strong: true
                    centered: true
                }

                Paragraph {
                    text: qsTrId("PUP_MY_CODE_HINT")
                    size: Theme.sizeSmall
                    color: Theme.textDim
                }
            }
        }
    }
}
