#pragma once

#include "engine/widgets/Image.h"

namespace Skarn {

/// The filled part of a bar. Like any image with a fill amount, it is drawn by Bar.qml.
class ProgressBarHorizontalFiller : public Image {
    Q_OBJECT
    QML_ELEMENT
    /// The fill's origin: the left edge unless set.
    SKARN_PROPERTY(bool, fromRight, FromRight, false)

public:
    explicit ProgressBarHorizontalFiller(QObject* parent = nullptr, const char* name = "");

    float Progress() const { return Fill(); }
    void SetValue(float value) { SetFill(value); }
    QColor BarColor() const { return Tint(); }
    void SetBarColor(QColor color) { SetTint(color); }
};

/// A bar without a known end: it grows from the left, shrinks towards the right, and begins again.
class ProgressBarHorizontalCycler : public ProgressBarHorizontalFiller {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProgressBarHorizontalCycler(QObject* parent = nullptr, const char* name = "");

    /// Fill units a second.
    float speed = 1;

private:
    Routine Cycle();
};

/// A bar over a range of values.
class ProgressBarUI : public ProgressBarHorizontalFiller {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProgressBarHorizontalFiller::ProgressBarHorizontalFiller;

    /// The ends may come in any order; equal ends give 0..1.
    void SetRange(float min, float max);
    bool Is01Range() const { return m_minValue == 0 && m_maxValue == 1; }
    void SetValue(float value) { SetFill((value - m_minValue) / (m_maxValue - m_minValue)); }
    void SetColor(QColor color) { SetBarColor(color); }
    void Hide() { SetActive(false); }

private:
    float m_minValue = 0;
    float m_maxValue = 1;
};

} // namespace Skarn
