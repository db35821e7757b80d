import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

// A piece with its description, or with a `question` about it.
Sheet {
    id: root

    required property GearStepRoot step
    property string action: ""
    property string question: ""

    sheet: step
    title: step.nameText.text
    panelWidth: 760

    RowLayout {
        spacing: Theme.margin

        GearTile { implicitWidth: 170; implicitHeight: 170; widget: root.step.gearItem }

        ColumnLayout {
            spacing: Theme.gap

            Paragraph { widget: root.step.indicatorsText; color: Theme.good; strong: true; centered: false }

            Paragraph {
                text: root.question !== "" ? root.question : root.step.descriptionText.text
                color: root.question !== "" ? Theme.text : Theme.textDim
                size: Theme.sizeBody
                centered: false
            }
        }
    }

    ButtonRow {
        PriceChip { widget: root.step.currencyCounter; icon: "coin" }
        ThemedButton { widget: root.step.applyButton; text: root.action; primary: true }
        ThemedButton { widget: root.step.closeButton; visible: root.question !== ""; text: qsTrId("UI_CANCEL") }
    }
}
