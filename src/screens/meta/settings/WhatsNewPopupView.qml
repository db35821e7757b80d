import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property WhatsNewPopup view

    component News: RowLayout {
        id: news

        property string picture: ""
        property string text: ""

        spacing: 22

        Picture { implicitWidth: 96; implicitHeight: 96; key: news.picture }
        Paragraph { text: news.text; centered: false }
    }

    popup: view
    title: qsTrId("NEWS_TITLE")
    closeButton: view.cancelButton
    panelWidth: 820

    News { picture: "heroes/boss_01_dragon"; text: qsTrId("NEWS_CAMPAIGN") }
    News { picture: "icons/cards"; text: qsTrId("NEWS_CARDS") }
    News { picture: "icons/duel"; text: qsTrId("NEWS_DUELS") }

    ButtonRow {
        ThemedButton { widget: root.view.okBtn; text: qsTrId("PUP_BTN_OK"); primary: true }
    }
}
