#pragma once

#include "engine/scene/ModelData.h"

#include <QByteArray>

namespace Skarn {

/// Reads a self-contained binary glTF file. Models are downloaded, so every index in them is checked:
/// a malformed file throws std::runtime_error.
ModelData ReadGltf(const QByteArray& glb);

} // namespace Skarn
