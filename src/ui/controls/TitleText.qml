import QtQuick
import Skarn.Ui

BodyText {
    size: Theme.sizeTitle
    strong: true
    color: widget ? Theme.tintOr(widget.tint, Theme.goldLight) : Theme.goldLight
    font.family: Theme.titleFontFor(text)
    style: outlined ? Text.Outline : Text.Raised
}
