#pragma once

#include "core/helpers/JsonMapper.h"
#include "data/stats/EEffectType.h"

#include <QColor>

#include <map>

namespace Skarn {

/// The look and wording of one kind of floating text.
struct FloatTextData {
    static constexpr const char* DAMAGE_FMT_STR = "-{0}";

    void MapJson(JsonMapper& json);

    QColor textColor = Qt::white;
    QColor underlayColor = Qt::white;
    QColor outlineColor = Qt::white;
    /// A font family; empty for the table's.
    std::string font;
    float scale = 1;
    /// A term, or the format itself: {0} is the value and {1} the factor.
    std::string locFormatKey = DAMAGE_FMT_STR;
};

using FloatTextDataContainer = std::map<EEffectType, FloatTextData>;

/// The styles of the floating texts, by kind of effect and for single fighters.
struct FloatTextSettings {
    /// Reads `content/tables/floating_text.json`.
    static FloatTextSettings Defaults();

    void MapJson(JsonMapper& json);

    /// The fighter's own style for the kind, else the kind's, else the fallback.
    const FloatTextData& GetData(const std::string& fighterId, EEffectType type) const;

    std::string defaultFont;
    FloatTextData defaultSettings;
    FloatTextDataContainer defaults;
    std::map<std::string, FloatTextDataContainer> overrides;
};

} // namespace Skarn
