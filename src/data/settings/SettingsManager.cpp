/*
 * Requests settings entries by key and tracks their arrival with one flag per key. LoadData clears
 * a flag, the arriving entry sets it, and the last one set triggers NotifyReady, where
 * BattleSettingsManager runs its waiting callbacks.
 */
#include "data/settings/SettingsManager.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "data/DBFields.h"
#include "engine/Log.h"

namespace Skarn {

using ActionHelpers::SafeInvoke;

bool SettingsManager::Ready() const
{
    // Without any flag the manager is not ready, although all_of alone is true for an empty map.
    return !m_readyFlags.empty() && std::ranges::all_of(m_readyFlags, [](const auto& flag) { return flag.second; });
}

void SettingsManager::LoadData(
    const std::string& key, IVersionedCacheProvider::OnItem onSuccess, IVersionedCacheProvider::OnError onError)
{
    if (!StringHelpers::IsValid(key)) {
        SafeInvoke(onError, BackendError{EBackendErrorCode::GeneralError, "Invalid key='" + key + "'"});
        return;
    }

    // Cleared before the request goes out, so an answer given within GetItem can set it. A request
    // that fails leaves it false, and Ready with it.
    ClearFlag(key);
    if (!m_provider) {
        SafeInvoke(onError, BackendError{EBackendErrorCode::GeneralError, "IVersionedCacheProvider not ready"});
        return;
    }

    // The entry is applied before its flag is set, so that the ready callbacks see it.
    const auto onItem = [this, key, onSuccess](const DatabaseObject& item) {
        SafeInvoke(onSuccess, item);
        SetFlag(key);
    };
    m_provider->GetItem(SettingsDBFields::CONFIG_TABLE, key, Guard(onItem),
        [onError](const BackendError& error) { SafeInvoke(onError, error); });
}

// With two keys requested, the first arrival only sets its flag; the second finds all flags set
// and notifies.
void SettingsManager::SetFlag(const std::string& flagId)
{
    m_readyFlags[flagId] = true;
    if (Ready())
        NotifyReady();
}

void SettingsManager::OnServerError(const BackendError&)
{
    Log::Error("Server/Database not ready for work");
}

void BattleSettingsManager::LoadSettings()
{
    ForgetRequests();
    LoadPlayerSettings();
}

void BattleSettingsManager::LoadPlayerSettings()
{
    using SettingsDBFields::PLAYER_CONFIG_KEY;
    try {
        if (const auto cached = m_owner.GetCache<std::optional<Skarn::PlayerSettings>>(PLAYER_CONFIG_KEY)) {
            m_playerSettings.Update(*cached);
            return;
        }
    } catch (const CodecError& error) {
        // An unreadable cached entry is only logged, and the server is asked as if there were
        // none.
        Log::Error(Format("[BattleSettingsManager::LoadPlayerSettings] {0}", error.what()));
    }

    const auto onLoaded = [this](const DatabaseObject& dbo) {
        // Updated first, because the cache gets the resulting settings and not the raw entry.
        m_playerSettings.Update(dbo);
        m_owner.SetCache(PLAYER_CONFIG_KEY, m_playerSettings);
    };
    LoadData(PLAYER_CONFIG_KEY, onLoaded, nullptr);
}

void BattleSettingsManager::RegisterReadyCallback(ReadyCallback callback)
{
    m_onReady.push_back(std::move(callback));
    if (Ready())
        NotifyReady();
}

void BattleSettingsManager::NotifyReady()
{
    // The list is emptied before the first call, so each callback runs once, and one that
    // registers another does not change the vector being walked.
    for (const ReadyCallback& callback : std::exchange(m_onReady, {}))
        SafeInvoke(callback, *this);
}

} // namespace Skarn
