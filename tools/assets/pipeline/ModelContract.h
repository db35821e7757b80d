#pragma once

#include <filesystem>
#include <string>

namespace Skarn {

/// Throws std::runtime_error with the reason when a model breaks the contract that its key gives it: a hero's form
/// (`models/<id>.glb`) stands on the origin, about 1.2 units tall, with the six clips; a booster
/// (`models/boost_NN.glb`) has its idle clip; the stand and a hero's parts need only be drawable. Any model is read as
/// the game reads it.
void CheckModel(const std::filesystem::path& key, const std::string& glb);

} // namespace Skarn
