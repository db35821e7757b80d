import QtQuick

Picture {
    property string name: ""
    property real size: 36

    key: name === "" ? "" : "icons/" + name
    asynchronous: false
    implicitWidth: size
    implicitHeight: size
}
