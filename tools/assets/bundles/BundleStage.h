#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// Packs `remote/` into the bundles and the catalogue that a content server publishes. It runs last.
Stage BundleStage();

} // namespace Skarn
