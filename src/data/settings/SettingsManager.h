#pragma once

#include "data/ICacheProvider.h"
#include "data/player/PlayerSettings.h"
#include "engine/Tracked.h"
#include "platform/backend/BackendError.h"

namespace Skarn {

/// A versioned cache of the server's settings tables. Its callbacks run on the main thread.
class IVersionedCacheProvider {
public:
    using OnItem = std::function<void(const DatabaseObject&)>;
    using OnError = std::function<void(const BackendError&)>;

    virtual ~IVersionedCacheProvider() = default;
    virtual void GetItem(const std::string& table, const std::string& key, OnItem onSuccess, OnError onError) = 0;
};

/// Asks for entries of the settings table and reports when all that it asked for have arrived.
class SettingsManager : public Tracked {
public:
    virtual ~SettingsManager() = default;

    /// The game attaches none, so its requests end without an entry.
    void SetProvider(std::shared_ptr<IVersionedCacheProvider> provider) { m_provider = std::move(provider); }

    bool Ready() const;
    void LoadData(
        const std::string& key, IVersionedCacheProvider::OnItem onSuccess, IVersionedCacheProvider::OnError onError);
    void SetFlag(const std::string& flagId);
    void ClearFlag(const std::string& flagId) { m_readyFlags[flagId] = false; }
    static void OnServerError(const BackendError& error);

protected:
    virtual void NotifyReady() { }
    void ForgetRequests() { m_readyFlags.clear(); }

private:
    std::map<std::string, bool> m_readyFlags;
    std::shared_ptr<IVersionedCacheProvider> m_provider;
};

/// Holds the XP configuration: the cached one, else the server's, else the built-in one.
class BattleSettingsManager final : public SettingsManager {
public:
    using ReadyCallback = std::function<void(const BattleSettingsManager&)>;

    /// The owner's cache outlives the manager.
    explicit BattleSettingsManager(ICacheProvider& owner)
        : m_owner(owner)
    {
    }

    IPlayerConfig& PlayerSettings() const { return m_playerSettings; }

    void LoadSettings();
    void LoadPlayerSettings();
    /// Runs the callback once: now when the settings are ready, else when they are.
    void RegisterReadyCallback(ReadyCallback callback);

private:
    void NotifyReady() override;

    ICacheProvider& m_owner;
    Skarn::PlayerSettings m_playerSettings;
    std::vector<ReadyCallback> m_onReady;
};

} // namespace Skarn
