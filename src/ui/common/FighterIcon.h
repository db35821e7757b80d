#pragma once

#include "data/battle/EPlayerTeam.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// A fighter's portrait and level on the HUD, framed in the widget's tint; drawn by FighterBadge.qml.
class FighterIcon : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, iconImage)
    SKARN_WIDGET(Label, fighterLevelText)
    SKARN_WIDGET(Button, iconBtn)

public:
    explicit FighterIcon(QObject* parent = nullptr, const char* name = "");

    void Setup(QColor color, std::string charId, int level, EPlayerTeam team, bool isRight);
    void SetColor(QColor color) { SetTint(color); }
    /// An unknown id leaves the old portrait.
    void SetIcon(const std::string& charId);
    EPlayerTeam Team() const { return m_team; }

    /// The character id, and whether the icon is on the right.
    Event<const std::string&, bool> OnClick;

private:
    EPlayerTeam m_team = EPlayerTeam::Unknown;
    std::string m_charId;
    bool m_isRight = true;
};

} // namespace Skarn
