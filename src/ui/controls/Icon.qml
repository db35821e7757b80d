import QtQuick

Picture {
    property string name: ""
    property real size: 36

    key: name === "" ? "" : "icons/" + name
    implicitWidth: size
    implicitHeight: size
}
