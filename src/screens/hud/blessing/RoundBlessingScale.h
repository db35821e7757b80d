#pragma once

#include "data/blessing/BlessingDataProvider.h"
#include "engine/Tween.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// The zone in the middle of the gauge.
class BlessingTapGauge2 : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// The zone's width as a fraction of the gauge.
    SKARN_PROPERTY(float, size01, Size01, 1)

public:
    using Widget::Widget;

    void SetGauge(const BlessingZone& zone, bool instant);
};

namespace Scale_2 {

/// The gauge of the round's blessing, and the arrow that sweeps it; drawn by BlessingGauge.qml.
class BlessingScale : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundBlessingScale)
    SKARN_WIDGET(Widget, gaugeArrow)
    SKARN_WIDGET(BlessingTapGauge2, gauge)
    /// The damage that a tap adds at the borders and in the zone.
    SKARN_WIDGET(Label, minText)
    SKARN_WIDGET(Label, maxText)
    SKARN_WIDGET(Image, characterIcon)
    /// From -1 at the left border to 1 at the right.
    SKARN_PROPERTY(float, arrowPos, ArrowPos, 0)

public:
    using Widget::Widget;

    void SetBlessing(const std::string& fighterId, std::shared_ptr<const IBlessingProvider> blessing, int step);
    /// Hides the arrow, and tosses for the border that it will start from.
    void RandomizeDirection();
    void Run();
    void Stop(bool animate);
    void HideGauge();
    /// Without a game: no arrow, no fighter, no values, and the zone as wide as the gauge.
    void Clear();
    /// The place of a tap: 0 with the arrow at the centre, 1 at a border.
    float GetMiddleAbsCurvePos() const;

    /// The arrow has turned round at the end of a sweep; never as it sets off.
    Event<> OnHitBorder;

private:
    enum class EScaleMoveDirection { Left, Right };

    Routine Move();
    void AnimatorUpdate();
    void SetMoveDirection(EScaleMoveDirection direction);

    std::shared_ptr<const IBlessingProvider> m_blessing;
    float m_elapsedTime = 0;
    float m_curveTime = 0;
    float m_directionMultiplier = 1;
    EScaleMoveDirection m_moveDirection = EScaleMoveDirection::Left;
};

} // namespace Scale_2

} // namespace Skarn
