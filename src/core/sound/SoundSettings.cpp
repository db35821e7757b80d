/*
 * Maps the sound table from JSON and answers lookups by scanning its rows in order. Character and
 * booster sounds take two steps: first the owner's row, then the action within that row.
 */
#include "core/sound/SoundSettings.h"

namespace Skarn {

namespace {

// One search serves all three key types; the clip name is returned as a copy.
template <typename Key>
std::string FindClip(const std::vector<SfxRow<Key>>& rows, Key key)
{
    for (const auto& row : rows) {
        if (row.sfxType == key)
            return row.sfxAudioClip;
    }
    return {};
}

} // namespace

void SfxCharacterData::MapJson(JsonMapper& json)
{
    json("charId", charId);
    json("isLegend", isLegend);
    json("sfxActions", sfxActions);
}

void SfxBoosterData::MapJson(JsonMapper& json)
{
    json("boostId", boostId);
    json("sfxActions", sfxActions);
}

void SoundSettings::MapJson(JsonMapper& json)
{
    json("playlist", playlist);
    json("sfxList", sfxList);
    json("sfxCharactersList", sfxCharactersList);
    json("sfxBoostersList", sfxBoostersList);
}

std::string SoundSettings::GetSfxName(ESfxType sfxType) const
{
    return FindClip(sfxList, sfxType);
}

std::string SoundSettings::GetCharActionSfxName(
    std::string_view charId, ECharacterActionSfxType sfxActionType, bool isLegend) const
{
    for (const SfxCharacterData& row : sfxCharactersList) {
        // Id and form must both match. The first such row decides alone: if it lists only Spawn, a
        // request for Death gives an empty name, even when a later row for the same fighter has
        // one.
        if (row.charId == charId && row.isLegend == isLegend)
            return FindClip(row.sfxActions, sfxActionType);
    }
    return {};
}

std::string SoundSettings::GetBoostActionSfxName(std::string_view boostId, EBoosterActionSfxType sfxActionType) const
{
    for (const SfxBoosterData& row : sfxBoostersList) {
        if (row.boostId == boostId)
            return FindClip(row.sfxActions, sfxActionType);
    }
    return {};
}

} // namespace Skarn
