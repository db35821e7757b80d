/*
 * Reads a particle recipe from JSON. Parse handles the root and passes each emitter to
 * ReadEmitter, which picks a Read overload by the type of the field. Members that are absent keep
 * the defaults of EmitterRecipe, and bad values leave as exceptions for the caller of Parse.
 */
#include "engine/scene/ParticleRecipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Skarn {

namespace {

using Value = nlohmann::json;

/// The enumerator whose position matches that of the value among `names`.
template <typename Enum>
Enum Choice(const Value& value, std::initializer_list<std::string_view> names)
{
    // The names must stand in the order of the enumerators, because the position is cast to the
    // enum. Among the emitter shapes "ring" is at position 1, which is Shape::Ring.
    const auto name = value.get<std::string>();
    const auto* found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        throw std::runtime_error("unknown choice \"" + name + '"');
    return static_cast<Enum>(found - names.begin());
}

void Read(const Value& value, float& number)
{
    value.get_to(number);
}

void Read(const Value& value, int& number)
{
    value.get_to(number);
}

void Read(const Value& value, QVector3D& vector)
{
    vector = {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// A single number sets both bounds, so 2 means exactly 2, while [1, 3] means anything between.
void Read(const Value& value, ParticleRange& range)
{
    (value.is_array() ? value.at(0) : value).get_to(range.min);
    (value.is_array() ? value.at(1) : value).get_to(range.max);
}

void Read(const Value& value, LifeRamp& ramp)
{
    value.get_to(ramp.values);
    // LifeRamp::At needs at least one value: with none, its last index would wrap around to a huge
    // number.
    if (ramp.values.empty())
        throw std::runtime_error("a ramp has no values");
}

void Read(const Value& value, std::optional<QColor>& color)
{
    color = QColor(QString::fromStdString(value.get<std::string>()));
    if (!color->isValid())
        throw std::runtime_error("unknown colour " + value.dump());
}

void Read(const Value& value, SpriteShape& sprite)
{
    // A new sprite shape needs its name here at the same position as in SpriteShape.
    sprite = Choice<SpriteShape>(value,
        {"glow", "dot", "spark", "star", "ring", "smoke", "arc", "shard", "plus", "flame", "rune", "bubble", "chevron",
            "flash", "beam", "shadow"});
}

void Read(const Value& value, EmitterRecipe::Facing& facing)
{
    facing = Choice<EmitterRecipe::Facing>(value, {"camera", "velocity", "ground", "upright"});
}

void Read(const Value& value, EmitterRecipe::Shape& shape)
{
    shape = Choice<EmitterRecipe::Shape>(value, {"sphere", "ring", "disc"});
}

// Takes its own copy of the JSON, because members are removed from it as they are read.
EmitterRecipe ReadEmitter(Value members)
{
    const auto take = [&members](const char* key, auto& field) {
        if (members.contains(key))
            Read(members[key], field);
        // Erasing an absent key does nothing. On a value that is not an object it throws, which
        // rejects such an emitter.
        members.erase(key);
    };

    EmitterRecipe emitter;
    take("sprite", emitter.sprite);
    take("facing", emitter.facing);
    take("color", emitter.color);
    take("additive", emitter.additive);
    take("delay", emitter.delay);
    take("burst", emitter.burst);
    take("rate", emitter.rate);
    take("duration", emitter.duration);
    take("shape", emitter.shape);
    take("radius", emitter.radius);
    take("offset", emitter.offset);
    take("travel", emitter.travel);
    take("life", emitter.life);
    take("speed", emitter.speed);
    take("velocity", emitter.velocity);
    take("gravity", emitter.gravity);
    take("drag", emitter.drag);
    take("orbit", emitter.orbit);
    take("size", emitter.size);
    take("stretch", emitter.stretch);
    take("rotation", emitter.rotation);
    take("spin", emitter.spin);
    take("sizeOverLife", emitter.sizeOverLife);
    take("alphaOverLife", emitter.alphaOverLife);
    // Whatever is left was taken by no field, so a misspelt member is reported instead of silently
    // ignored. Every new field therefore needs its own take above.
    if (!members.empty())
        throw std::runtime_error("unknown member \"" + members.begin().key() + '"');
    return emitter;
}

} // namespace

float LifeRamp::At(float progress) const
{
    // Three values span two steps: for 1, 1, 0 a progress of 0.75 gives place 1.5, halfway between
    // the last two values, so 0.5.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    // At the end of life the index is already the last one, and the minimum keeps its neighbour
    // inside the ramp.
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

ParticleRecipe ParticleRecipe::Parse(const QByteArray& json)
{
    const Value root = Value::parse(json.begin(), json.end());
    ParticleRecipe recipe;
    recipe.loop = root.value("loop", false);
    recipe.color = QColor(QString::fromStdString(root.value("color", "white")));
    // The emitters are required, as at() throws without them, whereas loop and color have
    // defaults.
    for (const Value& emitter : root.at("emitters"))
        recipe.emitters.push_back(ReadEmitter(emitter));
    return recipe;
}

} // namespace Skarn
