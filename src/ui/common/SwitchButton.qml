import QtQuick
import Skarn.Ui

ThemedSwitch {
    required property AnimateToggleButton toggleButton

    widget: toggleButton.button
    visible: toggleButton.active
    lit: toggleButton.lit
    knob: toggleButton.knob
}
