#pragma once

#include "core/helpers/JsonMapper.h"
#include "data/stats/EEffectType.h"

#include <QColor>

#include <map>

namespace Skarn {

/// The look and wording of one kind of floating text.
struct FloatTextData {
    static constexpr const char* DAMAGE_FMT_STR = "-{0}";
    static constexpr const char* HEAL_FMT_STR = "+{0}";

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

using FloatTextDataDictionary = std::map<EEffectType, FloatTextData>;

/// A style for each of some kinds of effect.
class FloatTextDataContainer {
public:
    FloatTextDataContainer() = default;
    explicit FloatTextDataContainer(FloatTextDataDictionary data)
        : m_floatTextData(std::move(data))
    {
    }

    const FloatTextDataDictionary& Data() const { return m_floatTextData; }
    const std::string& FontAsset() const { return m_defaultFont; }
    const FloatTextData& GetData(EEffectType type, const FloatTextData& defaultValue) const;

    /// A kind that has a style keeps it.
    void AddData(EEffectType type, FloatTextData data) { m_floatTextData.try_emplace(type, std::move(data)); }
    void RemoveData(EEffectType type) { m_floatTextData.erase(type); }
    void RemoveAllData() { m_floatTextData.clear(); }
    /// The styles keep their own fonts.
    void SetFont(std::string font) { m_defaultFont = std::move(font); }

private:
    FloatTextDataDictionary m_floatTextData;
    std::string m_defaultFont;
};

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
