#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/common/VisualEffect.h"

namespace Skarn {

/// One fighter's health bar, name, damage and defence, drawn by HealthBar.qml and HealthFill.qml. After a hit the front
/// fill drops at once and the back fill trails, so that the loss stays visible for a moment.
class FighterHealth : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a HUD")
    /// Its tint is the bar's colour.
    SKARN_WIDGET(Widget, frame)
    SKARN_WIDGET(Label, titleText)
    SKARN_WIDGET(Label, healthText)
    SKARN_WIDGET(Label, damagText)
    SKARN_WIDGET(Label, defenceText)
    SKARN_WIDGET(Image, fgImage)
    SKARN_WIDGET(Image, bgImage)
    SKARN_WIDGET(VisualEffect, updateDamageVfx)
    SKARN_WIDGET(VisualEffect, updateDefenceVfx)
    /// Whether the bar stands on the right-hand side.
    SKARN_PROPERTY(bool, right, Right, true)

public:
    explicit FighterHealth(bool isRight = true);

    float Value() const { return m_curValue; }
    float MaxValue() const { return m_maxValue; }
    float Percent() const { return m_maxValue > 0 ? m_curValue / m_maxValue : 0; }
    const std::string& Title() const { return titleText.Text(); }
    QColor Color() const { return frame.Tint(); }
    float FgValue() const { return fgImage.Fill(); }
    float BgValue() const { return bgImage.Fill(); }
    int Sign() const { return Right() ? 1 : -1; }
    int CurMinDamage() const { return m_curMinDamage; }
    int CurMaxDamage() const { return m_curMaxDamage; }
    int CurDefenceValue() const { return m_curDefenceValue; }

    /// Also shows the bar.
    void Set(std::string title, float value, float max, QColor color);
    void Set(float value, float max, QColor color, bool immediate);
    /// Only ever lowers the health.
    void GotDamage(float amount);
    void SetTitle(std::string title) { titleText.SetText(std::move(title)); }
    void SetColor(QColor color) { frame.SetTint(color); }

    void SetDamage(int minDamage, int maxDamage);
    void SetDefence(int defenceValue);
    // These two draw the eye to a change.
    void UpdateDamage(int minDamage, int maxDamage);
    void UpdateDefence(int defenceValue);

private:
    void LateUpdate() override;
    void StartTrailing(float delay, float smoothTime);
    void FinishTrailing();
    void UpdateHealthText();

    float m_curValue = 0;
    float m_maxValue = 0;
    int m_curMinDamage = 0;
    int m_curMaxDamage = 0;
    int m_curDefenceValue = 0;
    bool m_needUpdate = false;
    float m_delayTimer = 0;
    float m_updateTime = 0;
    float m_updateSpeed = 0;
};

} // namespace Skarn
