#pragma once

#include "heroes/Statement.h"

namespace Skarn {

/// The pieces, builds, styles and motions that figures are made of: every `.kit` file of a folder.
class Kit {
public:
    explicit Kit(const std::filesystem::path& folder);

    /// The block that begins `kind name`. Throws when there is none.
    const Block& Find(const std::string& kind, const std::string& name) const;

private:
    std::map<std::pair<std::string, std::string>, Block> m_blocks;
};

} // namespace Skarn
