import QtQuick
import Skarn.Ui

// A price, in red while the player cannot pay it.
Chip {
    textColor: widget.style === "lacking" ? Theme.danger : Theme.text
}
