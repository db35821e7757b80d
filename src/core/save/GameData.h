#pragma once

#include "core/save/GameDataSaveObject.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

#include <QDateTime>

namespace Skarn {

class Preferences;

struct DungeonState;

/// The save data of this device. Every setter writes the whole record to the preferences.
class GameData final : public Component, public Singleton<GameData> {
public:
    /// Loads the stored record into a new Instance, which replaces an earlier one.
    static GameData& Create();

    /// The language stored with the record, for a moment before any Instance exists; Unknown when there is none.
    static ELanguage StoredLanguage();
    static ELanguage StoredLanguage(const Preferences& preferences);

    /// An unreadable record is logged and changes nothing.
    void Load();
    void Save();

    bool IsSfxOn() const { return m_curSaveObject.isSfxOn; }
    void SetIsSfxOn(bool value) { Store(m_curSaveObject.isSfxOn, value); }
    bool IsMusicOn() const { return m_curSaveObject.isMusicOn; }
    void SetIsMusicOn(bool value) { Store(m_curSaveObject.isMusicOn, value); }
    float SfxVolume() const { return m_curSaveObject.sfxVolume; }
    void SetSfxVolume(float value) { Store(m_curSaveObject.sfxVolume, value); }
    float MusicVolume() const { return m_curSaveObject.musicVolume; }
    void SetMusicVolume(float value) { Store(m_curSaveObject.musicVolume, value); }
    bool IsRateUsComplete() const { return m_curSaveObject.isRateUsComplete; }
    void SetIsRateUsComplete(bool value) { Store(m_curSaveObject.isRateUsComplete, value); }
    int LaunchCount() const { return m_curSaveObject.launchCount; }
    void SetLaunchCount(int value) { Store(m_curSaveObject.launchCount, value); }
    bool RejectInvitation() const { return m_curSaveObject.rejectInvitation; }
    void SetRejectInvitation(bool value) { Store(m_curSaveObject.rejectInvitation, value); }
    bool EnableHDTextures() const { return m_curSaveObject.enableHDTextures; }
    void SetEnableHDTextures(bool value) { Store(m_curSaveObject.enableHDTextures, value); }
    bool IsArMode() const { return m_curSaveObject.isArMode; }
    void SetIsArMode(bool value) { Store(m_curSaveObject.isArMode, value); }
    std::uint32_t LastLaunchedVersion() const { return m_curSaveObject.lastLaunchedVersion; }
    void SetLastLaunchedVersion(std::uint32_t value) { Store(m_curSaveObject.lastLaunchedVersion, value); }
    bool VideoIsShown() const { return m_curSaveObject.videoIsShown; }
    void SetVideoIsShown(bool value) { Store(m_curSaveObject.videoIsShown, value); }

    ELanguage Language() const { return m_curSaveObject.language; }
    /// Only stores the choice; the translator is switched by the caller.
    void SetLanguage(ELanguage language);

    QDateTime LastRefreshDateTime() const;
    void SetLastRefreshDateTime(const QDateTime& time);

    /// The live list: what is changed in place is stored by the next Save.
    std::vector<std::string>& NewGearIds() { return m_curSaveObject.newGearIds; }
    void SetNewGearIds(std::vector<std::string> ids) { Store(m_curSaveObject.newGearIds, std::move(ids)); }

    bool IsCardScanned(const std::string& cardId) const;
    void SetCardIsScanned(const std::string& cardId);
    int GetScannedCardCount() const { return static_cast<int>(m_curSaveObject.scannedCards.size()); }

    bool IsPreviewTutorialTargetShown(const std::string& id) const;
    void PreviewTutorialTargetShown(const std::string& id);
    bool IsTutorialShowed(ETutorialScreenType type) const;
    void TutorialShowed(ETutorialScreenType type);

    // The flags that came before the list of shown tutorials.
    bool IsDuelTutorialShowed() const { return m_curSaveObject.isDuelTutorialShowed; }
    [[deprecated("Use TutorialShowed instead.")]] void DuelTutorialShowed()
    {
        Store(m_curSaveObject.isDuelTutorialShowed, true);
    }
    bool IsDuelMenuTutorialShowed() const { return m_curSaveObject.isDuelMenuTutorialShowed; }
    [[deprecated("Use TutorialShowed instead.")]] void DuelMenuTutorialShowed()
    {
        Store(m_curSaveObject.isDuelMenuTutorialShowed, true);
    }
    bool IsSingleTutorialShowed() const { return m_curSaveObject.isSingleTutorialShowed; }
    [[deprecated("Use TutorialShowed instead.")]] void SingleTutorialShowed()
    {
        Store(m_curSaveObject.isSingleTutorialShowed, true);
    }
    bool IsTrainingTutorialShowed() const { return m_curSaveObject.isTrainingTutorialShowed; }
    [[deprecated("Use TutorialShowed instead.")]] void TrainingTutorialShowed()
    {
        Store(m_curSaveObject.isTrainingTutorialShowed, true);
    }

    /// Raised after the language has been stored.
    Event<> OnLanguageChanged;
    /// The dungeon progress last fetched, null before that. It is never saved.
    std::shared_ptr<DungeonState> DungeonStateData;

private:
    void Awake() override;

    template <typename T>
    void Store(T& field, T value)
    {
        field = std::move(value);
        Save();
    }

    GameDataSaveObject m_curSaveObject;
};

} // namespace Skarn
