/*
 * Creates the data tables and sets up the local player's profile. Both receive functions instead
 * of managers, so the server is looked up at each use and may be created later.
 */
#include "app/Application.h"

#include "data/player/LocalPlayerProfile.h"
#include "data/tables/SkarnSettings.h"
#include "net/ServerManager.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

/// Ties the tables to the object tree, so that they outlive every manager that is created after them.
class TablesOwner final : public Component {
    SkarnSettings m_tables;
};

// Null until the server manager exists, and afterwards whatever cache it has.
ICacheProvider* LocalCache()
{
    return ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
}

PlayerProfile ServerProfile()
{
    PlayerProfile profile;
    profile.Id = ServerManager::UserId();
    // Without a manager or a user profile only the Id is filled in, and the name and icon keep
    // their defaults.
    if (const auto* user = ServerManager::Instance() ? ServerManager::Instance()->UserProfile() : nullptr) {
        profile.Nickname = user->DisplayName();
        profile.Icon = user->Icon();
    }
    return profile;
}

} // namespace

void Application::CreateData()
{
    // Comes first, because the component holds the tables that SkarnSettings::Instance() gives on
    // the next line.
    GameObject::Create("SkarnSettings").AddComponent<TablesOwner>();
    SkarnSettings::Instance()->FightersBaseDataTable().SetCacheSource(LocalCache);

    LocalProfileContext profile;
    profile.ServerProfile = ServerProfile;
    profile.ShowPopup = [](const std::string& text, const std::string& buttonTitle) {
        UIManager::ShowOneButtonPopup(text, {}, buttonTitle);
    };
    LocalPlayerProfile::Init(std::move(profile));
}

} // namespace Skarn
