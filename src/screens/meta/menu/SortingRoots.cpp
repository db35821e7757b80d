/*
 * Links toggles with flags in both directions: a user's change is written to the flag at once, and
 * opening the panel copies the flags back.
 */
#include "screens/meta/menu/SortingRoots.h"

#include "engine/Log.h"

namespace Skarn {

OptionsRoot::OptionsRoot()
{
    SetActive(false);
    closeButton.OnClick.Add(this, [this] { SetActive(false); });
}

void OptionsRoot::PreloadToShow()
{
    for (const auto& [toggle, flag] : m_options)
        toggle->SetOnWithoutNotify(*flag);
    SetActive(true);
}

// Keeps the addresses of both, so they must not move or go while the panel is in use; the
// subclasses pass their own members.
void OptionsRoot::Bind(Toggle& toggle, bool& flag, const char* message)
{
    m_options.emplace_back(&toggle, &flag);
    toggle.OnValueChanged.Add(this, [&flag, message](bool isOn) {
        flag = isOn;
        if (isOn)
            Log::Info(message);
    });
}

SortingRoot::SortingRoot()
{
    Bind(seasonsToggle, data.BySeasons, "Sorting By Seasons");
    Bind(levelsToggle, data.ByLevels, "Sorting By Levels");
    Bind(rarityToggle, data.ByRarity, "Sorting By Rarity");
    Bind(combatPowerToggle, data.ByCombatPower, "Sorting By Combat Power");
}

} // namespace Skarn
