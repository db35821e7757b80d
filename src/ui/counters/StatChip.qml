import QtQuick
import Skarn.Ui

Chip {
    id: root

    readonly property ParameterCounter parameter: widget as ParameterCounter

    Sparks {
        widget: root.parameter.increaseValueEffect
        color: Theme.good
    }

    Sparks {
        widget: root.parameter.decreaseValueEffect
        color: Theme.danger
    }
}
