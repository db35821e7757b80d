#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

// The beginnings of sorting and filtering the library. Nothing opens these yet, and their choices change no list.

class FilterPopUp final : public PopupBase { };

/// A panel of toggles, each kept in a flag. It begins hidden.
class OptionsRoot : public Widget {
public:
    /// Copies the flags into the toggles and shows the panel.
    void PreloadToShow();

    Button closeButton{this, "closeButton"};

protected:
    OptionsRoot();

    /// `message` is logged when the toggle is switched on.
    void Bind(Toggle& toggle, bool& flag, const char* message);

private:
    std::vector<std::pair<Toggle*, const bool*>> m_options;
};

struct SortingRootData {
    bool BySeasons = false;
    bool ByLevels = false;
    bool ByRarity = false;
    bool ByCombatPower = false;
};

class SortingRoot final : public OptionsRoot {
public:
    SortingRoot();

    Toggle seasonsToggle{this, "seasonsToggle"};
    Toggle levelsToggle{this, "levelsToggle"};
    Toggle rarityToggle{this, "rarityToggle"};
    Toggle combatPowerToggle{this, "combatPowerToggle"};
    SortingRootData data;
};

struct FilterRootData {
    bool ByAvailableHeroes = false;
};

class FilterRoot final : public OptionsRoot {
public:
    FilterRoot() { Bind(availableHeroesToggle, data.ByAvailableHeroes, "Sorting By Available Heroes"); }

    Toggle availableHeroesToggle{this, "availableHeroesToggle"};
    FilterRootData data;
};

} // namespace Skarn
