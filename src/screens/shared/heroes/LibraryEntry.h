#pragma once

#include <functional>
#include <string>

namespace Skarn {

/// What other screens ask of the library screen.
class ILibraryScreen {
public:
    /// Opens a hero's page.
    virtual void ShowHero(const std::string& charId) = 0;
    /// Opens the list of card holders; an empty id starts at its top.
    virtual void ShowHolders(const std::string& id) = 0;

protected:
    ~ILibraryScreen() = default;
};

/// Enters the library mode and shows its screen, which is then handed to `onShown`.
void OpenLibrary(std::function<void(ILibraryScreen&)> onShown = {});

} // namespace Skarn
