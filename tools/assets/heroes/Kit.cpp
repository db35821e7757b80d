/*
 * Reads the blocks of a folder's `.kit` files into one map keyed by verb and subject, which `Find`
 * then serves by reference.
 */
#include "heroes/Kit.h"

namespace Skarn {

Kit::Kit(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".kit")
            continue;
        for (const Block& block : ReadBlocks(entry.path())) {
            // Directory order is unspecified, so letting a later block win would make the result
            // vary.
            if (!m_blocks.try_emplace({block.head.verb, block.head.subject}, block).second)
                block.head.Fail(block.head.subject + " is defined twice");
        }
    }
}

const Block& Kit::Find(const std::string& kind, const std::string& name) const
{
    const auto found = m_blocks.find({kind, name});
    if (found == m_blocks.end())
        throw std::runtime_error("the kit has no " + kind + " \"" + name + "\"");
    return found->second;
}

} // namespace Skarn
