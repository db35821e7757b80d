#pragma once

#include "engine/Event.h"

#include <string>

namespace Skarn {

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

    /// A link was opened while the game runs. The link that the game was launched with is not reported here.
    Event<const std::string&> OnLinkActivated;
};

} // namespace Skarn
