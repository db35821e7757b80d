/*
 * Handles the service requests that concern the account itself: refresh, level-up, name and
 * avatar. Each handler checks the request against the account and the content tables, changes the
 * account in place and queues one reply. A request that is turned down still gets a reply, with a
 * failure result and the figures as stored.
 */
#include "sandbox/service/AccountRequests.h"

#include "core/helpers/DictionaryHelpers.h"
#include "data/player/ConsumablesObject.h"
#include "data/stats/UpgradeSettings.h"
#include "net/protocol/JSONFields.h"
#include "net/protocol/ResponseCodes.h"
#include "sandbox/SandboxContext.h"

namespace Skarn {
namespace {

using namespace JSONFields;
using DictionaryHelpers::GetIntValue;
using DictionaryHelpers::GetStringValue;

/// Takes the price and raises the level, or changes nothing.
bool BuyLevel(const ContentTables& tables, Account& account, const std::string& heroId)
{
    if (!account.Heroes.contains(heroId))
        return false;
    OwnedHero& hero = account.Heroes.at(heroId);
    // A hero at the cap is refused, so the highest level that can be bought is the cap itself. The
    // cap depends on the hero's scan count.
    if (hero.Level >= UpgradeSettings::Get().FighterSoftCup(hero.ScanCount))
        return false;

    const int tier = tables.FightersBaseDataTable().GetTier(heroId);
    // Prices are looked up by the level to be reached: a hero at level 4 pays the price of level
    // 5. A level without either price cannot be bought.
    const std::optional<int> coinPrice = ConsumablesObject::GetLvlUpCoinsPrice(tier, hero.Level + 1);
    const std::optional<int> fragmentPrice = ConsumablesObject::GetLvlUpFragmentCount(tier, hero.Level + 1);
    const FragmentsType kind = tables.CharactersSettings().GetFragmentsTypeByClassId(heroId);
    // A reference, so that the subtraction below reaches the account.
    int& fragments = account.Fragments.at(static_cast<std::size_t>(kind));
    if (!coinPrice || !fragmentPrice || account.Coins < *coinPrice || fragments < *fragmentPrice)
        return false;

    // Every check lies above this line. A new one belongs there too, or a refusal could leave the
    // price half paid.
    account.Coins -= *coinPrice;
    fragments -= *fragmentPrice;
    ++hero.Level;
    return true;
}

void LevelUp(ServiceRequest& request)
{
    const std::string heroId = GetStringValue(request.Data, FIGHTER_ID);
    // Starts as a failure; a purchase overwrites the code and adds the new level.
    Json reply = {{RESPONSE_CODE, UpgradeResponceCodes::URC_FAILED}, {FIGHTER_ID, heroId}};
    if (BuyLevel(request.Context.Tables, request.Player, heroId))
        reply.update(
            {{RESPONSE_CODE, UpgradeResponceCodes::URS_SUCCES}, {FIGHTER_LVL, request.Player.Heroes.at(heroId).Level}});
    // The refresh brings the reply's "coins" and "fragments", and corrects a client that asked on outdated figures.
    request.ReplyWithRefresh(EMessageType::LevelUpFighter, reply);
}

/// None for a name that is blank, too long, or not one line of visible text.
std::optional<std::string> ReadName(const ServiceRequest& request)
{
    const std::string given = GetStringValue(request.Data, DISPLAY_NAME);
    if (given == request.Player.DisplayName && !given.empty())
        return given; // The name given at the first login is longer than a player may type.

    const QString name = QString::fromStdString(given).trimmed();
    // The line separator is named on its own because Unicode does not class it as a control
    // character. Trimming comes first, so a line break at the end is dropped, while one inside the
    // name refuses it.
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control || c == QChar::LineSeparator; };
    if (name.isEmpty() || name.size() > request.Context.Settings.LongestName || std::ranges::any_of(name, isControl))
        return std::nullopt;
    return name.toStdString();
}

void ReplyWithProfile(ServiceRequest& request, EMessageType type, bool isChanged)
{
    // Reads the account, not the request, so it must run after the change. On an error the client
    // gets back the name and icon that still hold.
    request.Reply(type,
        {{"result", isChanged ? "success" : "error"}, {DISPLAY_NAME, request.Player.DisplayName},
            {ICON, request.Player.Icon}});
}

void SetName(ServiceRequest& request)
{
    const std::optional<std::string> name = ReadName(request);
    if (name)
        request.Player.DisplayName = *name;
    ReplyWithProfile(request, EMessageType::SetName, name.has_value());
}

void SetProfileData(ServiceRequest& request)
{
    // A missing icon becomes -1 and fails the range check. With 5 icons, 0 to 4 are accepted.
    const int icon = GetIntValue(request.Data, ICON, -1);
    const bool isAvatar = icon >= 0 && icon < std::ssize(request.Context.Tables.ProfileIcons().iconsSprites);
    if (isAvatar) {
        request.Player.Icon = icon;
        // An unusable name does not spoil the request: the icon is stored, the old name stays, and
        // the reply says success.
        request.Player.DisplayName = ReadName(request).value_or(request.Player.DisplayName);
    }
    ReplyWithProfile(request, EMessageType::SetProfileData, isAvatar);
}

} // namespace

void AddAccountRequests(ServiceRoutes& routes)
{
    // Without a payload, the reply consists of the refresh alone.
    routes.HandleService("refresh", [](ServiceRequest& request) { request.ReplyWithRefresh(EMessageType::Service); });
    routes.Handle(EMessageType::LevelUpFighter, LevelUp);
    routes.Handle(EMessageType::SetName, SetName);
    routes.Handle(EMessageType::SetProfileData, SetProfileData);
}

} // namespace Skarn
