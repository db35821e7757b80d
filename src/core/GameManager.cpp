/*
 * Implements the shared base of the application controller: static access to the fighter table and
 * the HTTP client, the choice of language, and the change of game mode.
 */
#include "core/GameManager.h"

#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/Translator.h"
#include "platform/Platform.h"

namespace Skarn {

GameManager::GameManager(GameManagerSettings settings)
    : m_settings(std::move(settings))
{
}

FightersBaseDataTable* GameManager::FighterBaseData()
{
    // Null also when no manager is registered.
    return Instance() ? Instance()->m_fighterBaseData : nullptr;
}

IHttpClient& GameManager::HttpClientInstance()
{
    return Platform::Current().Http();
}

void GameManager::PrepareLanguage()
{
    // The save data must exist before this call, as it is dereferenced unchecked.
    GameData& gameData = *GameData::Instance();
    if (gameData.Language() == ELanguage::Unknown)
        gameData.SetLanguage(LanguageOfCode(Platform::Current().Device().languageCode));
    // A language without a code leaves the translator's setting unchanged.
    if (const std::optional<std::string> code = CodeOfLanguage(gameData.Language()))
        Translator::Current().SetLanguage(*code);
}

void GameManager::SetCurrentGameMode(EGameMode gameMode)
{
    OnGameModeChanged.Raise(gameMode);
    m_currentGameMode = gameMode;
}

void GameManager::Awake()
{
    Input::Current().SetMultiTouchEnabled(false);
    RegisterInstance();
}

} // namespace Skarn
