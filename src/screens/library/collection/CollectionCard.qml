import QtQuick
import Skarn.Ui
import Skarn.Screens

Pressable {
    id: root

    required property LibraryCardButton item
    // A card far outside the viewport draws nothing.
    property bool isNear: true

    widget: item

    // By file, because the Loader of Qt 6.4 cannot instantiate a bound component.
    Loader {
        anchors.fill: parent
        active: root.isNear
        Component.onCompleted: setSource("CollectionCardFace.qml", { item: root.item })
    }
}
