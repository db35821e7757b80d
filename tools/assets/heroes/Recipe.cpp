/*
 * Builds the recipe of a figure by laying JSON layers from `recipes.json` over each other.
 * `RecipeBook` picks the layers and their order, and `Recipe::Apply` merges one at a time, so for
 * most values the later layer wins. Colours are resolved while a layer is applied, against what
 * has been set so far.
 */
#include "heroes/Recipe.h"

#include "common/AssetFiles.h"

#include <sstream>

namespace Skarn {
namespace {

/// Splits each word of a text such as "hat/hood weapon/bow" at the separator.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text, char separator)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // Splits at the first separator, so `a=b=c` becomes `a` and `b=c`.
        const size_t split = word.find(separator);
        if (split == std::string::npos)
            throw std::runtime_error("\"" + word + "\" in a recipe lacks its '" + separator + "'");
        pairs.emplace_back(word.substr(0, split), word.substr(split + 1));
    }
    return pairs;
}

} // namespace

QColor MixColors(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
        std::lerp(from.blueF(), to.blueF(), share));
}

void Recipe::Apply(const Json& layer)
{
    build = layer.value("build", build);
    title = layer.value("title", title);
    scenery = layer.value("scenery", scenery);
    // Scales multiply where the values above replace: layers of 1.5 and 2 give 3.
    scale *= layer.value("scale", 1.f);
    for (const auto& [slot, name] : Pairs(layer.value("wear", ""), '/')) {
        if (name == "none")
            pieces.erase(slot);
        else
            pieces[slot] = slot + "/" + name;
    }
    // Applied in order, so a value may name a colour set just before it. The resolved colour is
    // stored: a later layer that changes the base leaves the colours derived from it as they were.
    for (const auto& [name, value] : Pairs(layer.value("colors", ""), '='))
        colors[name] = Color(value);
    // A merge patch joins objects key by key, replaces arrays whole and removes a key whose new
    // value is null.
    record.merge_patch(layer.value("record", Json::object()));
    parts.merge_patch(layer.value("parts", Json::object()));
}

QColor Recipe::Color(std::string name) const
{
    if (name.ends_with('+') || name.ends_with('-')) {
        const QColor towards = name.back() == '+' ? QColor(255, 252, 240) : QColor(20, 10, 40);
        name.pop_back();
        // The last sign is stripped first but mixed in last. One sign covers 30 percent of the
        // remaining way, so `++` covers 51 percent.
        return MixColors(Color(name), towards, 0.3f);
    }
    if (const auto found = colors.find(name); found != colors.end())
        return found->second;
    if (const QColor literal(name.c_str()); name.starts_with('#') && literal.isValid())
        return literal;
    throw std::runtime_error("there is no colour \"" + name + "\"");
}

RecipeBook::RecipeBook(const std::filesystem::path& content)
    : m_book(ReadJsonFile(content / HeroArtFolder / "recipes.json"))
{
}

Recipe RecipeBook::Hero(const std::string& id, const std::string& classId, bool isLegendary) const
{
    const std::array layers{&Entry("common", "hero"), &Entry("classes", classId), &Entry("heroes", id)};
    Recipe recipe;
    recipe.Apply(Entry("common", "all"));
    for (const Json* layer : layers)
        recipe.Apply(*layer);
    // A second pass, so that the `legendary` layer of a class still overrides the plain layer of a
    // hero.
    for (const Json* layer : layers) {
        if (isLegendary && layer->contains("legendary"))
            recipe.Apply(layer->at("legendary"));
    }
    return recipe;
}

Recipe RecipeBook::Stand() const
{
    Recipe recipe;
    recipe.Apply(Entry("common", "all"));
    recipe.Apply(Entry("common", "stand"));
    return recipe;
}

std::vector<std::string> RecipeBook::BoosterIds() const
{
    std::vector<std::string> ids;
    // Ordered JSON keeps the order of the file.
    for (const auto& entry : m_book.at("boosters").items())
        ids.push_back(entry.key());
    return ids;
}

Recipe RecipeBook::Booster(const std::string& id) const
{
    Recipe recipe;
    recipe.Apply(Entry("common", "all"));
    recipe.Apply(Entry("common", "booster"));
    recipe.Apply(Entry("boosters", id));
    return recipe;
}

Recipe RecipeBook::Part(const Recipe& hero, const std::string& name) const
{
    Recipe recipe;
    recipe.Apply(Entry("common", "all"));
    // These replace what the common layer set; the part's own layer then multiplies the scale. The
    // hero's build and pieces are not taken over.
    recipe.colors = hero.colors;
    recipe.scale = hero.scale;
    recipe.Apply(hero.parts.at(name));
    return recipe;
}

const Json& RecipeBook::Entry(const std::string& section, const std::string& id) const
{
    const Json& entries = m_book.at(section);
    if (!entries.contains(id))
        throw std::runtime_error("recipes.json has no \"" + id + "\" among its " + section);
    return entries.at(id);
}

} // namespace Skarn
