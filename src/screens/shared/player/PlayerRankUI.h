#pragma once

#include "data/battle/BattleResultStruct.h"
#include "engine/widgets/Widgets.h"
#include "ui/common/ProgressBars.h"

namespace Skarn {

class UserProfileObject;

/// A rank's badge with its number, glowing in the widget's tint; drawn by RankBadge.qml.
class RankUIIcon : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, iconImage)
    SKARN_WIDGET(Image, iconBg)
    SKARN_WIDGET(Label, rankText)

public:
    using Widget::Widget;

    void SetRank(int rank);

    /// Whether the top rank shows its number too.
    bool showMaxRank = true;
};

/// The player's rank and the way to the next one, which after a battle it counts up; drawn by RankPlate.qml.
class PlayerRankUI : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, rootObj)
    SKARN_WIDGET(Widget, offImage)
    SKARN_WIDGET(RankUIIcon, rankIcon)
    SKARN_WIDGET(Label, statsText)
    SKARN_WIDGET(Label, btmText)
    SKARN_WIDGET(ProgressBarUI, bar)

public:
    using Widget::Widget;

    /// Shows the logged-in player, or that there is none, now and after every login. A count-up is left to finish.
    void FollowPlayer();
    void UpdateByConnectionChange();

    /// Stops a count-up.
    void Set(const UserProfileObject* profile);
    /// Shows the state before the battle.
    void Set(const BattleRankStruct& rank);
    void SetOff(bool isOff);
    void SetRank(int level);
    void SetWinsText(int wins, int total);

    void Animate(const BattleRankStruct& rank);
    void StopAnimator() { m_animator.Stop(); }

    /// Raised when a count-up ends; true when the rank rose.
    Event<bool> RankUpdated;

private:
    void OnLogin(UserProfileObject& profile);
    void ShowUnlessCounting(const UserProfileObject& profile);
    void ShowXP();
    void ShowGain(int gain);
    Routine CountUp(float gained);
    void RaiseRank();
    void PlayXPSfx(float progress);

    RoutineHandle m_animator;
    int m_originLevel = 1;
    int m_prevXP = 0;
    int m_currXP = 0;
    int m_nextXP = 0;
    float m_lastProgress = 0;
};

} // namespace Skarn
