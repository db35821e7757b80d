#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/sound/SoundKeys.h"

namespace Skarn {

/// Gives a sound key its clip.
template <typename Key>
struct SfxRow {
    void MapJson(JsonMapper& json)
    {
        json("sfxType", sfxType);
        json("sfxAudioClip", sfxAudioClip);
    }

    Key sfxType{};
    std::string sfxAudioClip;
};

using SfxCommonData = SfxRow<ESfxType>;
using SfxCharacterActionData = SfxRow<ECharacterActionSfxType>;
using SfxBoosterActionData = SfxRow<EBoosterActionSfxType>;

/// The sounds of one form of a fighter.
struct SfxCharacterData {
    void MapJson(JsonMapper& json);

    std::string charId;
    bool isLegend = false;
    std::vector<SfxCharacterActionData> sfxActions;
};

/// The sounds of a booster.
struct SfxBoosterData {
    void MapJson(JsonMapper& json);

    std::string boostId;
    std::vector<SfxBoosterActionData> sfxActions;
};

/// The sound table. The first matching row wins, and a miss gives an empty name.
struct SoundSettings {
    void MapJson(JsonMapper& json);

    std::string GetSfxName(ESfxType sfxType) const;
    std::string GetCharActionSfxName(
        std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend) const;
    std::string GetBoostActionSfxName(std::string_view boostId, EBoosterActionSfxType sfxActionType) const;

    std::vector<std::string> playlist;
    std::vector<SfxCommonData> sfxList;
    std::vector<SfxCharacterData> sfxCharactersList;
    std::vector<SfxBoosterData> sfxBoostersList;
};

} // namespace Skarn
