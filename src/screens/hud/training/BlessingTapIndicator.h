#pragma once

#include "data/blessing/BlessingDataProvider.h"
#include "screens/hud/labels/FillTimerUI.h"
#include "screens/hud/training/BlessingTapGauge.h"

namespace Skarn {

/// An arrow that sweeps a gauge of nested zones.
class BlessingTapIndicator : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a panel")
    /// From -1 at the left border to 1 at the right.
    SKARN_PROPERTY(float, arrowPos, ArrowPos, 0)

public:
    BlessingTapIndicator(QObject* parent, const char* name, BlessingTapGauge& gauge);

    float ElapsedTime() const { return m_elapsedTime; }
    float CurveTime() const { return m_curveTime; }
    /// Null before the first settings.
    const IBlessingProvider* Blessing() const { return m_blessing.get(); }

    virtual void SetBlessing(std::shared_ptr<const IBlessingProvider> blessing);
    /// Tosses for the border that the arrow starts from.
    void ResetArrowPosForseRandom();
    void Run();
    void Stop() { StopAllRoutines(); }
    void Reset() { m_curveTime = 0; }

protected:
    virtual void AnimatorUpdate();
    virtual void OnChangeDirection() { }
    /// The elapsed time that stands for the right border.
    virtual float RightBorderTime() const { return 1; }

private:
    Routine Move();

    BlessingTapGauge& m_gauge;
    std::shared_ptr<const IBlessingProvider> m_blessing;
    float m_elapsedTime = 0;
    float m_curveTime = 0;
};

/// The arrow of the single-tap game, which sounds at each turn.
class BlessingScale : public BlessingTapIndicator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a panel")

public:
    using BlessingTapIndicator::BlessingTapIndicator;

    /// Slides the arrow back to the left border.
    void ResetArrowPos() { StartRoutine(SlideBack()); }

protected:
    void OnChangeDirection() override;
    float RightBorderTime() const override { return Blessing()->Curve().Length(); }

private:
    Routine SlideBack();
};

/// For inspecting settings: it draws their gauge and runs their clock, but leaves the arrow to its user.
class BlessingUI : public BlessingTapIndicator {
public:
    using BlessingTapIndicator::BlessingTapIndicator;

    void SetBlessing(std::shared_ptr<const IBlessingProvider> blessing) override;

    LocalCurve serverCurve;

protected:
    void AnimatorUpdate() override { }
};

/// The countdown of the single-tap game, which ticks at each whole second.
class BlessingTimer : public FillTimerUI {
    Q_OBJECT
    QML_ELEMENT

public:
    using FillTimerUI::FillTimerUI;

    void Start(float time);

protected:
    void OnCount(float timerTime) override;

private:
    float m_nextTick = 0;
};

} // namespace Skarn
