#pragma once

#include "screens/hud/labels/HudLabels.h"

#include <deque>

namespace Skarn {

class Character;
struct BattleAction;

/// A side's super-skill icon, with the number of ordinary hits that are left before the skill strikes.
class SuperSkillIconHUD : public FadingWidget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, superSkillIcon)
    SKARN_WIDGET(Widget, blockSuperSkillIcon)
    SKARN_WIDGET(Label, counterText)

public:
    using FadingWidget::FadingWidget;

    void Show(const std::string& charId);
    void UpdateIcon(const std::string& charId);
    void ShowBlockIcon() { blockSuperSkillIcon.SetActive(true); }
    /// Takes the side's own actions of the round, in order.
    void SetupCounter(const std::vector<BattleAction>& actions);
    /// Goes on counting the hits of a fighter whose model has been replaced.
    void UpdateCharacter();
    void Hide() override;
    void ForceHide() override;

private:
    Character* FindCharacter() const;
    void Bind(Character& character);
    void ReleaseCounter();
    void SetupNextSkillCounter();
    void OnCharacterAttack();
    void RefreshCounter();

    std::string m_playerId;
    int m_curCounter = 0;
    /// The countdowns that are still to come in this round.
    std::deque<int> m_skillsCount;
    Subscription m_attackHit;
    Subscription m_superSkillHit;
};

} // namespace Skarn
