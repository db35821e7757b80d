/*
 * Ties the fields of the save record to their JSON keys and turns a record into text. GameData
 * parses that text back into the same type when it loads.
 */
#include "core/save/GameDataSaveObject.h"

#include "core/helpers/JsonMapper.h"

namespace Skarn {

// The keys are the stored format: after a rename, values saved under the old key are no longer
// found. A new field needs a line here to be part of the mapping.
void GameDataSaveObject::MapJson(JsonMapper& json)
{
    json("isSfxOn", isSfxOn);
    json("isMusicOn", isMusicOn);
    json("sfxVolume", sfxVolume);
    json("musicVolume", musicVolume);
    json("previewTutorialShowTargets", previewTutorialShowTargets);
    json("isDuelTutorialShowed", isDuelTutorialShowed);
    json("isDuelMenuTutorialShowed", isDuelMenuTutorialShowed);
    json("isSingleTutorialShowed", isSingleTutorialShowed);
    json("isTrainingTutorialShowed", isTrainingTutorialShowed);
    json("isRateUsComplete", isRateUsComplete);
    json("launchCount", launchCount);
    json("language", language);
    json("rejectInvitation", rejectInvitation);
    json("enableHDTextures", enableHDTextures);
    json("isArMode", isArMode);
    json("scannedCards", scannedCards);
    json("lastLaunchedVersion", lastLaunchedVersion);
    json("lastRefreshDataTime", lastRefreshDataTime);
    json("videoIsShown", videoIsShown);
    json("shownTutorials", shownTutorials);
    json("newGearIds", newGearIds);
}

std::string GameDataSaveObject::GetJSON() const
{
    return ToJsonText(*this);
}

} // namespace Skarn
