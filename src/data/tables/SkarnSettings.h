#pragma once

#include "data/tables/ContentTables.h"
#include "engine/Assets.h"
#include "engine/Singleton.h"

namespace Skarn {

/// The game's registry of content tables; the first one made is the `Instance`. The sandbox reads `ContentTables` of
/// its own.
class SkarnSettings final : public Tracked, public Singleton<SkarnSettings>, public ContentTables {
public:
    /// Throws `TableError`.
    explicit SkarnSettings(const std::filesystem::path& contentFolder = Assets::ContentFolder());
};

} // namespace Skarn
