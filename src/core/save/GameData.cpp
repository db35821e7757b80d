/*
 * Keeps one save record in memory and mirrors it as JSON text under a single preferences key.
 * Create adds the component, Awake registers it and loads the stored text, and from then on the
 * setters change the record and call Save, which rewrites all of it. Getters read only the memory
 * copy.
 */
#include "core/save/GameData.h"

#include "core/helpers/BinaryDate.h"
#include "core/helpers/Format.h"
#include "core/helpers/JsonMapper.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

constexpr auto PrefsKey = "gamedata";

template <typename T>
bool Contains(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

GameData& GameData::Create()
{
    // The earlier instance has to go first, since Awake of the new one registers itself.
    if (Instance())
        Instance()->Object().Destroy();
    return GameObject::Create("GameData").AddComponent<GameData>();
}

void GameData::Awake()
{
    RegisterInstance();
    Load();
}

ELanguage GameData::StoredLanguage()
{
    return StoredLanguage(Platform::Current().Prefs());
}

ELanguage GameData::StoredLanguage(const Preferences& preferences)
{
    // Parses a temporary record, so this works without an Instance and leaves a loaded one
    // untouched.
    try {
        return FromJsonText<GameDataSaveObject>(preferences.GetString(PrefsKey)).language;
    } catch (const CodecError&) {
        return ELanguage::Unknown;
    }
}

void GameData::Load()
{
    const std::string text = Platform::Current().Prefs().GetString(PrefsKey);
    // Nothing stored yet: the record keeps the defaults of GameDataSaveObject.
    if (text.empty())
        return;
    try {
        // The assignment happens only after parsing has succeeded, so a CodecError leaves the
        // record as it was.
        m_curSaveObject = FromJsonText<GameDataSaveObject>(text);
    } catch (const CodecError& error) {
        Log::Error(Format("[GameData::Load] The save data is unreadable: {0}", error.what()));
    }
}

void GameData::Save()
{
    Platform::Current().Prefs().SetString(PrefsKey, m_curSaveObject.GetJSON());
}

void GameData::SetLanguage(ELanguage language)
{
    // Storing comes first so that listeners that ask Language() get the new value.
    Store(m_curSaveObject.language, language);
    OnLanguageChanged.Raise();
}

QDateTime GameData::LastRefreshDateTime() const
{
    return BinaryDate::ToDateTime(m_curSaveObject.lastRefreshDataTime);
}

void GameData::SetLastRefreshDateTime(const QDateTime& time)
{
    Store(m_curSaveObject.lastRefreshDataTime, BinaryDate::FromDateTime(time));
}

bool GameData::IsCardScanned(const std::string& cardId) const
{
    return Contains(m_curSaveObject.scannedCards, cardId);
}

void GameData::SetCardIsScanned(const std::string& cardId)
{
    // A repeated card is neither listed twice, which would raise GetScannedCardCount, nor causes
    // another write.
    if (IsCardScanned(cardId))
        return;
    m_curSaveObject.scannedCards.push_back(cardId);
    Save();
}

bool GameData::IsPreviewTutorialTargetShown(const std::string& id) const
{
    return Contains(m_curSaveObject.previewTutorialShowTargets, id);
}

void GameData::PreviewTutorialTargetShown(const std::string& id)
{
    if (IsPreviewTutorialTargetShown(id))
        return;
    m_curSaveObject.previewTutorialShowTargets.push_back(id);
    Save();
}

bool GameData::IsTutorialShowed(ETutorialScreenType type) const
{
    return Contains(m_curSaveObject.shownTutorials, type);
}

void GameData::TutorialShowed(ETutorialScreenType type)
{
    m_curSaveObject.shownTutorials.push_back(type);
    Save();
}

} // namespace Skarn
