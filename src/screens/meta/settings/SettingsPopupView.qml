import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property SettingsPopup view

    popup: view
    title: qsTrId("PUP_SETTINGS_TITLE")
    closeButton: view.exitButton
    panelWidth: 1000

    RowLayout {
        z: 1
        spacing: 40

        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.fillWidth: false
            spacing: 22

            LanguageChooser { Layout.fillWidth: true; z: 1; widget: root.view.languagesDropDown }
            VolumeControl { widget: root.view.sfxVolumeIndicator }
            VolumeControl { widget: root.view.musicVolumeIndicator; icon: "music" }
        }

        ColumnLayout {
            spacing: 22

            SettingRow { toggle: root.view.isArToggle; icon: "ar"; text: qsTrId("SETTINGS_AR_MODE") }
            SettingRow { toggle: root.view.isHDTexturesToggle; icon: "eye"; text: qsTrId("SETTINGS_HD_TEXTURES") }
            SettingRow { toggle: root.view.rejectInvitationToggle; icon: "blocked"; text: qsTrId("SETTINGS_REJECT_DUELS") }
        }
    }

    ButtonRow {
        ThemedButton { widget: root.view.rateUsBtn; icon: "star"; text: qsTrId("SETTINGS_RATE_US") }
        ThemedButton { widget: root.view.privacyPolicyButton; icon: "info"; text: qsTrId("SETTINGS_PRIVACY") }
    }
}
