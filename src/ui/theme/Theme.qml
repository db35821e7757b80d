pragma Singleton
import QtQuick

// Every colour, font and measure of the interface.
QtObject {
    // Screen pixels for each layout unit; the window keeps it up to date.
    property real pixelScale: 1

    readonly property color night: "#0b0d1c"
    readonly property color slate: "#171b36"
    readonly property color indigo: "#272c5c"
    readonly property color panelTop: "#30376e"
    readonly property color panelBottom: "#1b1f42"
    readonly property color well: "#b3090b1a"
    readonly property color frame: "#5a63ad"
    readonly property color sheen: "#2effffff"
    readonly property color shade: "#b8060713"
    readonly property color shadow: "#66000000"
    readonly property color clear: "#00000000"
    readonly property color paper: "#ffffff"

    readonly property color text: "#f4f1e8"
    readonly property color textDim: "#aab0d6"
    readonly property color textOnGold: "#3a2204"

    readonly property color gold: "#f6c14b"
    readonly property color goldLight: "#ffe9a8"
    readonly property color goldDark: "#b9791c"
    readonly property color action: "#4c5ac2"
    readonly property color good: "#58cf7c"
    readonly property color danger: "#e0504f"
    readonly property color energy: "#4fc3f7"
    readonly property color magic: "#b57bf2"
    readonly property color disabled: "#4a4e68"

    readonly property string titleFont: "Vollkorn"
    readonly property string bodyFont: "Inter"
    readonly property string numberFont: bodyFont
    readonly property int sizeHuge: 60
    readonly property int sizeTitle: 38
    readonly property int sizeHeading: 28
    readonly property int sizeBody: 22
    readonly property int sizeSmall: 17

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int radius: 16
    readonly property int touchSize: 64
    // The top of a battle screen that the HUD keeps for the health bars and its line of advice.
    readonly property int hudBand: 236
    // What a tab may take of the margin along the window's edge.
    readonly property int edgeTab: 22
    readonly property int quick: 110

    // The colour that data gave a widget, or `fallback` when it gave none.
    function tintOr(tint: color, fallback: color): color {
        return tint.a > 0 ? tint : fallback
    }

    // The title face has old-style figures, whose "1" passes for an "I": a title with a number in it is drawn in
    // the number face.
    function titleFontFor(text: string): string {
        return /[0-9]/.test(text) ? numberFont : titleFont
    }

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }
}
