/*
 * Fills the small labels that tell of the player's account: coins, avatar and name, and the number
 * of heroes owned. The coin counter and the profile panel both subscribe to the login event and
 * also call Follow at once if a profile exists, so it does not matter whether they are built
 * before or after the login. The hero count has no subscription here and changes only when
 * RefreshNumber is called.
 */
#include "screens/shared/player/PlayerLabels.h"

#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "net/ServerManager.h"
#include "net/reachability/NetworkManager.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/UIManager.h"

namespace Skarn {

CoinCounter::CoinCounter(QObject* parent, const char* name)
    : DefaultCounter(parent, name)
{
    // Until a login has brought the account, the number is not known, and a 0 would read as a wiped account.
    counterText.SetText({});
    ServerManager::onLogin.Add(this, &CoinCounter::Follow);
    if (UserProfileObject* profile = CurrentPlayer::Profile())
        Follow(*profile);
}

void CoinCounter::Follow(UserProfileObject& profile)
{
    ConsumablesObject& purse = profile.Consumables();
    const auto show = [this, &purse] { SetValue(purse.PlayerCoins().Coins()); };
    m_coinsChanged = purse.AddOnCoinsChangedListener(show);
    // Fills in the current number at once, without waiting for the coins to change.
    show();
}

ProfilePanel::ProfilePanel(QObject* parent, const char* name)
    : Widget(parent, name)
{
    // Icon 0 stands in until Follow brings the player's own.
    OnIconChanged(0);
    button.OnClick.Add(this, TogglePanel);
    ServerManager::onLogin.Add(this, &ProfilePanel::Follow);
    if (UserProfileObject* profile = CurrentPlayer::Profile())
        Follow(*profile);
}

void ProfilePanel::TogglePanel()
{
    if (!NetworkManager::IsReachable())
        return;
    UIManager::ShowScreen(EScreenType::ProfileScreen);
    PlaySfx(ESfxType::Click);
}

void ProfilePanel::Follow(UserProfileObject& profile)
{
    OnIconChanged(profile.Icon());
    const auto showName = [this, &profile] {
        // The bound function holds copies of the name and id, so a changed name needs a new
        // binding, which the DisplayNameChanged handler makes.
        nicknameText.BindText(
            [name = profile.DisplayName(), id = profile.Id()] { return PlayerName::Shown(name, id); });
    };
    showName();
    profile.IconChanged.Add(this, &ProfilePanel::OnIconChanged);
    profile.DisplayNameChanged.Add(this, [showName](const std::string&) { showName(); });
}

void ProfilePanel::OnIconChanged(int index)
{
    profileImage.SetPicture(ProfileIconsData::GetSprite(index));
}

void CollectedCardsCountText::RefreshNumber()
{
    // OwnedFighters returns an empty list without a cache, which would read as a player who owns
    // no heroes.
    if (!ServerManager::Instance() || !ServerManager::Instance()->LocalCache()) {
        SetText({});
        return;
    }
    const auto& heroes = SkarnSettings::Instance()->CharactersSettings().characters;
    // The total counts only collectible characters: 12 owned with 40 collectible gives "12/40".
    SetText(Format(
        "{0}/{1}", OwnedFighters().Fighters.size(), std::ranges::count_if(heroes, &CharacterModelInfo::isCollectible)));
}

} // namespace Skarn
