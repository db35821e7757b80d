#pragma once

#include "data/stats/FighterBaseData.h"
#include "ui/counters/Counters.h"

namespace Skarn {

/// The six statistics of a hero's page.
class HeroStats : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(ParameterCounter, damage)
    SKARN_WIDGET(ParameterCounter, health)
    SKARN_WIDGET(ParameterCounter, critChance)
    SKARN_WIDGET(ParameterCounter, critGain)
    SKARN_WIDGET(ParameterCounter, armor)
    SKARN_WIDGET(ParameterCounter, endurance)

public:
    using Widget::Widget;

    /// With `withEffects`, each value that differs from the one shown sparkles. An unknown hero shows none.
    void Show(const FighterBaseData& data, bool withEffects);

private:
    std::map<const ParameterCounter*, float> m_shown;
};

} // namespace Skarn
