import QtQuick
import Skarn.Ui
import Skarn.Screens

// A place in the team: empty, next to be filled, or taken.
Pressable {
    id: root

    readonly property DefaultHeroSlot place: widget as DefaultHeroSlot

    ThemedPanel {
        anchors.fill: parent
        visible: !root.place.isBusy
        sunken: true
        radius: 10
        frameColor: root.place.isNextVFX ? Theme.gold : Theme.frame
        frameWidth: root.place.isNextVFX ? 3 : 1

        Icon {
            anchors.centerIn: parent
            name: root.place.isNextVFX ? "plus" : "user"
            size: root.width * 0.45
            opacity: root.place.isNextVFX ? 0.9 : 0.2
        }
    }
    Portrait {
        anchors.fill: parent
        visible: root.place.isBusy
        picture: root.place.iconImage
        color: Theme.gold
    }
    Sparks {
        widget: root.place.showVFX
        reach: 110
    }
    Sparks {
        widget: root.place.hideVFX
        color: Theme.textDim
    }
}
