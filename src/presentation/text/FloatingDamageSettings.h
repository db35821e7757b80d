#pragma once

#include "core/helpers/JsonMapper.h"

#include <QColor>

namespace Skarn {

/// The older form of the floating texts' styles: by fighter and side. Battles use `Skarn::FloatTextSettings`.
struct FloatingDamageSettings {
    /// The look of one kind of text.
    struct FloatTextSettings {
        bool UseOutline() const { return outlineThickness > 0; }
        void MapJson(JsonMapper& json);

        QColor mainColor = Qt::white;
        QColor underlayColor = Qt::white;
        QColor outlineColor = Qt::white;
        float outlineThickness = 0;
        /// A font family; empty to keep the text's own.
        std::string font;
        float scale = 1;
    };

    /// The styles of one side.
    struct FighterSettingsObject {
        void MapJson(JsonMapper& json);

        FloatTextSettings damage;
        FloatTextSettings crit;
        FloatTextSettings block;
        FloatTextSettings blockPart;
        FloatTextSettings heal;
        FloatTextSettings curse;
        FloatTextSettings fireCurse;
        FloatTextSettings xDamage;
        FloatTextSettings evade;
        FloatTextSettings reflect;
    };

    /// The styles of a fighter or of an archetype.
    struct SettingsObject {
        void MapJson(JsonMapper& json);

        std::string id;
        FighterSettingsObject ally;
        FighterSettingsObject enemy;
    };

    /// Reads `content/tables/floating_damage.json` unless a table has been set. It lasts as long as the Engine.
    static const FloatingDamageSettings& Instance();
    /// Does nothing once there is an instance.
    static void SetInstance(FloatingDamageSettings table);

    /// The first entry with that id, else the default one.
    const SettingsObject& Get(std::string_view idOrArchetype) const;
    void MapJson(JsonMapper& json);

    SettingsObject defaultSettings;
    std::vector<SettingsObject> settings;
};

} // namespace Skarn
