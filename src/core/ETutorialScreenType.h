#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

/// The paged tutorials. The save data keeps these numbers.
enum class ETutorialScreenType {
    Undefined,
    CharacterInfo,
    Equip,
    Forge,
    ChooseDungeon,
    ChooseDungeonHeroes,
    InGame,
    MenuProfileScreen,
    Training,
    MenuDuel,
    Scan,
};
SKARN_ENUM_NAMES(ETutorialScreenType, Undefined, CharacterInfo, Equip, Forge, ChooseDungeon, ChooseDungeonHeroes,
    InGame, MenuProfileScreen, Training, MenuDuel, Scan);

} // namespace Skarn
