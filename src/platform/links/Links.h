#pragma once

#include "engine/Event.h"

#include <cstddef>
#include <string>

namespace Skarn {

/// The longest link that the game takes in. An invitation packs at most 4 KB, which Base64 and the address keep well
/// below this; anything longer is refused where it enters, before any part of it is read.
inline constexpr std::size_t MaxLinkLength = 8 * 1024;

enum class EShareResult {
    /// The device's own share sheet has dealt with the text.
    Done,
    /// The device has no share sheet, and the text is on the clipboard.
    Copied,
};

/// How links leave the game and come into it.
class ILinks {
public:
    virtual ~ILinks() = default;

    /// Offers the text to other applications.
    virtual void Share(const std::string& text, std::function<void(EShareResult)> onClosed) = 0;

    /// A link was opened while the game runs; it is at most `MaxLinkLength` long. The link that the game was launched
    /// with is not reported here.
    Event<const std::string&> OnLinkActivated;
};

} // namespace Skarn
