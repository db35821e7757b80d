/*
 * Plain record that GameData holds in memory and stores as JSON; the initial values below are what
 * a device has before anything was saved.
 */
#pragma once

#include "core/ETutorialScreenType.h"
#include "core/localization/ELanguage.h"

namespace Skarn {

// A declaration is enough, as MapJson takes the mapper by reference.
class JsonMapper;

/// The settings and progress flags of this device, as they are stored.
struct GameDataSaveObject {
    bool isSfxOn = true;
    bool isMusicOn = true;
    // Both volumes reach the mixer through SoundManager::ReturnSoundsToActualData.
    float sfxVolume = 0.5f;
    float musicVolume = 0.5f;
    std::vector<std::string> previewTutorialShowTargets;
    bool isDuelTutorialShowed = false;
    bool isDuelMenuTutorialShowed = false;
    bool isSingleTutorialShowed = false;
    bool isTrainingTutorialShowed = false;
    bool isRateUsComplete = false;
    int launchCount = 0;
    // Also what GameData::StoredLanguage answers for an unreadable record.
    ELanguage language = ELanguage::Unknown;
    bool rejectInvitation = false;
    bool enableHDTextures = true;
    bool isArMode = true;
    std::vector<std::string> scannedCards;
    std::uint32_t lastLaunchedVersion = 0;
    /// A binary date.
    std::int64_t lastRefreshDataTime = 0;
    bool videoIsShown = false;
    std::vector<ETutorialScreenType> shownTutorials;
    std::vector<std::string> newGearIds;

    void MapJson(JsonMapper& json);
    std::string GetJSON() const;
};

} // namespace Skarn
