#pragma once

#include "data/blessing/BlessingZone.h"
#include "engine/widgets/Widgets.h"

namespace Skarn {

/// One band of a gauge that runs from -1 to 1, in the widget's tint.
class BlessingZoneUIBase : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// Of its left edge.
    SKARN_PROPERTY(float, position, Position, 0)
    SKARN_PROPERTY(float, width, Width, 0)

public:
    enum class EBlessingZoneType { Normal, Cenetr, Last };

    void Setup(EBlessingZoneType zoneType);
};

/// A line across a gauge, perhaps with the multiplier that begins there.
class BlessingMarkUIBase : public Label {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(float, position, Position, 0)
};

/// A gauge of nested zones, from the outermost inwards; drawn by NestedGauge.qml.
class BlessingTapGauge : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(BlessingZoneUIBase, bands)
    SKARN_LIST(BlessingMarkUIBase, marks)

public:
    using Widget::Widget;

    virtual void SetGauge(const std::vector<BlessingZone>&) { }

    /// By the index of the zone; a zone beyond them is white.
    std::vector<QColor> zonesColors;

protected:
    BlessingZoneUIBase& AddZone(float pos, float width, std::size_t zoneIndex);
    /// A band on either side, with its outer edge `reach` from the centre.
    void AddPair(float reach, float width, std::size_t zoneIndex, BlessingZoneUIBase::EBlessingZoneType zoneType);
    void AddMark(float pos, float value);
    void Clear();
};

/// The gauge as the player sees it, with rounded ends and a centre that stands out.
class BlessingTapGaugeHUD : public BlessingTapGauge {
    Q_OBJECT
    QML_ELEMENT

public:
    using BlessingTapGauge::BlessingTapGauge;

    void SetGauge(const std::vector<BlessingZone>& zones) override;
};

/// The gauge as a designer sees it, with each zone's multiplier.
class BlessingTapGaugeEditor : public BlessingTapGauge {
    Q_OBJECT
    QML_ELEMENT

public:
    using BlessingTapGauge::BlessingTapGauge;

    void SetGauge(const std::vector<BlessingZone>& zones) override;
};

} // namespace Skarn
