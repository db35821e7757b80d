import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

// The steps of fitting and removing gear, each over the one before.
Item {
    id: root

    required property ViewBase screen
    required property SelectedGearsPanel gear

    Sheet {
        popup: root.screen
        sheet: root.gear.libraryGearRoot
        title: root.gear.libraryGearRoot.title.text
        panelWidth: 900

        GearGrid {
            Layout.fillWidth: true
            visible: root.gear.libraryGearRoot.pieces.count > 0
            widget: root.gear.libraryGearRoot.pieces
        }

        Paragraph { visible: root.gear.libraryGearRoot.pieces.count === 0; text: qsTrId("GEAR_NONE_FREE") }

        ButtonRow {
            ThemedButton { widget: root.gear.libraryGearRoot.equipmentButton; icon: "bag"; text: qsTrId("INVENTORY_TITLE") }
        }
    }

    GearStepSheet { popup: root.screen; step: root.gear.gearFitOutRoot; action: qsTrId("GEAR_FIT") }
    GearStepSheet { popup: root.screen; step: root.gear.gearTakeOffRoot; action: qsTrId("GEAR_TAKE_OFF") }

    GearStepSheet {
        popup: root.screen
        step: root.gear.gearConfirmationFitOutRoot
        action: qsTrId("PUP_BTN_YES")
        question: qsTrId("GEAR_FIT_QUESTION")
    }

    GearStepSheet {
        popup: root.screen
        step: root.gear.gearConfirmationTakeOffRoot
        action: qsTrId("PUP_BTN_YES")
        question: qsTrId("GEAR_TAKE_OFF_QUESTION")
    }
}
