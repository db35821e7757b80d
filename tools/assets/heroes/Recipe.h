#pragma once

#include <QColor>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Skarn {

using Json = nlohmann::ordered_json;

/// The folder of `content/` that holds the kit and the recipes.
constexpr auto HeroArtFolder = "art/heroes";

QColor MixColors(const QColor& from, const QColor& to, float share);

/// Says which build, pieces and colours make one figure. Recipes are laid over each other: common, class, hero.
struct Recipe {
    std::string build;
    float scale = 1;
    /// The piece worn in each slot. A piece is named `slot/name`.
    std::map<std::string, std::string> pieces;
    std::map<std::string, QColor> colors;
    /// The name on the card of a figure that the texts do not name.
    std::string title;
    /// The landscape behind the figure on its card.
    std::string scenery;
    /// The designer record, less what is measured from the figure and its motions.
    Json record = Json::object();
    /// Small models of their own that belong to the figure, by name.
    Json parts = Json::object();

    void Apply(const Json& layer);
    /// A colour of the recipe or `#rrggbb`, lighter for each `+` after it and darker for each `-`.
    QColor Color(std::string name) const;
};

/// The recipes of all figures: `recipes.json`.
class RecipeBook {
public:
    explicit RecipeBook(const std::filesystem::path& content);

    Recipe Hero(const std::string& id, const std::string& classId, bool isLegendary) const;
    Recipe Stand() const;
    std::vector<std::string> BoosterIds() const;
    Recipe Booster(const std::string& id) const;
    /// One of the `parts` of a hero, which shares its colours.
    Recipe Part(const Recipe& hero, const std::string& name) const;

private:
    const Json& Entry(const std::string& section, const std::string& id) const;

    Json m_book;
};

} // namespace Skarn
