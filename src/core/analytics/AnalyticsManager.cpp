/*
 * Turns game occurrences into event names with parameters and passes them to the controllers in
 * list order. The named methods need a manager and end in Send, while free-form events enter
 * through SendOrQueue, which also works before a manager exists. Those early names wait in an
 * EarlyEvents component until Start forwards them. Names and parameter keys are handed on as
 * written here, so a changed spelling reports a different event.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/helpers/StringHelpers.h"

namespace Skarn {
namespace {

/// Holds the free-form events that come before the manager. As a component, it ends with the engine.
class EarlyEvents final : public Component, public Singleton<EarlyEvents> {
public:
    // Registering in the constructor makes Instance() usable as soon as the component has been
    // added, which SendOrQueue relies on.
    EarlyEvents() { RegisterInstance(); }

    // Finished names in order of arrival; free-form events carry no parameters.
    std::vector<std::string> eventsToSend;
};

// The view becomes part of the name, not a parameter: "duel_start" gives "duel_start_ar" or
// "duel_start_no_ar".
std::string WithView(const std::string& name, bool isAr)
{
    return name + (isAr ? "_ar" : "_no_ar");
}

} // namespace

AnalyticsManager::AnalyticsManager(std::vector<Weak<AnalyticsController>> analyticsControllers)
    : m_analyticsControllers(std::move(analyticsControllers))
{
}

void AnalyticsManager::Start()
{
    EarlyEvents* early = EarlyEvents::Instance();
    // No holder exists unless an event came before the manager.
    if (!early)
        return;
    for (const std::string& name : early->eventsToSend)
        Send(name);
    // The holder has its own game object, so the whole object goes once its names are sent.
    early->Object().Destroy();
}

void AnalyticsManager::SendOrQueue(const std::string& name)
{
    // The check comes first, so a blank name neither reaches a controller nor creates a holder.
    if (!StringHelpers::IsValid(name))
        return;
    // Once the manager is registered, events go straight to the controllers, even if Start has not
    // yet emptied the queue.
    if (Instance())
        return Instance()->Send(name);
    // The holder is created on the first early event, and later ones reuse it.
    if (!EarlyEvents::Instance())
        GameObject::Create("EarlyEvents").AddComponent<EarlyEvents>();
    EarlyEvents::Instance()->eventsToSend.push_back(name);
}

// The order of the parameters matters as well as their keys, because a controller may join the
// values by position.
void AnalyticsManager::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    for (AnalyticsController* controller : m_analyticsControllers) {
        // The references are weak, so a controller that has been destroyed is skipped and the
        // others still get the event.
        if (!controller)
            continue;
        // An event without parameters takes the name-only overload, so controllers need not handle
        // an empty list there.
        if (parameters.empty())
            controller->SendEvent(name);
        else
            controller->SendEvent(name, parameters);
    }
}

void AnalyticsManager::TrainingModeStart()
{
    Send("training_start");
}

void AnalyticsManager::PreviewModeStart()
{
    Send("preview_mode_start");
}

void AnalyticsManager::ScanModeStart()
{
    Send("scan_mode start");
}

void AnalyticsManager::RankAchieved(int rank)
{
    Send("rank_achieved", {{"rank_id", rank}});
}

void AnalyticsManager::RoundWithSkills(const std::string& winCharId, const std::string& loseCharId)
{
    Send("round_with_skill", {{"winner", winCharId}, {"loser", loseCharId}});
}

void AnalyticsManager::ScaleZone(const std::string& zoneName, const std::string& charId)
{
    // These two characters are left out of the zone statistics; nothing is sent for them.
    if (charId == "beast_03" || charId == "jinn_03")
        return;
    Send("scale_zone", {{"zone_name", zoneName}, {"charid", charId}});
}

void AnalyticsManager::DungeonStart(int dungeonIndex, int levelIndex)
{
    Send("dungeon_start", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

// Unlike the overload without isAr, which sends plain "dungeon_start", this one sends a name that
// depends on the view. The two are separate events.
void AnalyticsManager::DungeonStart(int dungeonIndex, int levelIndex, bool isAr)
{
    Send(WithView("dungeon_start", isAr), {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonFinish(int dungeonIndex, int levelIndex, bool isAr)
{
    Send(WithView("dungeon_finish", isAr), {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

// The indexes are sent unchanged, so here the first level of the first dungeon is reported as 0
// and 0, whereas DungeonFinish reports it as 1 and 1.
void AnalyticsManager::ExitDungeon(int dungeonIndex, int levelIndex, bool isAr)
{
    Send(WithView("exit_dungeon", isAr), {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonWin(int dungeonIndex, int levelIndex)
{
    Send("dungeon_win", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonLose(int dungeonIndex, int levelIndex)
{
    Send("dungeon_lose", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonFirstWin(int dungeonIndex, int levelIndex)
{
    Send("dungeon_first_win", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonFirstLose(int dungeonIndex, int levelIndex)
{
    Send("dungeon_first_lose", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}});
}

void AnalyticsManager::DungeonSlotsUsed(int dungeonIndex, int levelIndex, int slotsCount)
{
    Send("dungeons_slots_used", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}, {"slots_count", slotsCount}});
}

void AnalyticsManager::DungeonTokensUsed(int dungeonIndex, int levelIndex, int tokensCount)
{
    Send("dungeons_tokens_used", {{"stage_id", dungeonIndex}, {"lvl_id", levelIndex}, {"tokens_count", tokensCount}});
}

void AnalyticsManager::UsedHero(const std::string& heroId)
{
    Send("used_hero", {{"hero_id", heroId}});
}

// The score is passed as text, so a service receives a string and not a number.
void AnalyticsManager::ScoreSingleMode(const std::string& score)
{
    Send("score_single", {{"score", score}});
}

void AnalyticsManager::DuelModeLoading()
{
    Send("multiplayer_mode_loading");
}

void AnalyticsManager::DuelQRCodeScaned()
{
    Send("qr_code_scaned");
}

void AnalyticsManager::DuelModeEndBattle()
{
    Send("multiplayer_mode_end_battle");
}

// This sends the plain name, while DuelStart sends the one with the view; a call to one does not
// imply the other.
void AnalyticsManager::DuelStartBattle()
{
    Send("duel_start");
}

void AnalyticsManager::DuelStart(bool isAr)
{
    Send(WithView("duel_start", isAr));
}

void AnalyticsManager::DuelFinish(bool isAr)
{
    Send(WithView("duel_finish", isAr));
}

void AnalyticsManager::DuelWin()
{
    Send("duel_win");
}

void AnalyticsManager::DuelSlotsUsed(int slotsCount)
{
    Send("duel_slots_used", {{"slots_count", slotsCount}});
}

void AnalyticsManager::DuelTokensUsed(int tokensCount)
{
    Send("duel_tokens_used", {{"tokens_count", tokensCount}});
}

void AnalyticsManager::UsedDuelHero(const std::string& heroId)
{
    Send("used_duel_hero", {{"hero_id", heroId}});
}

void AnalyticsManager::ScoreDuelMode(const std::string& score)
{
    Send("score_multiplayer", {{"score", score}});
}

void AnalyticsManager::ScannedHero(const std::string& heroId)
{
    Send("scanned_hero", {{"hero_id", heroId}});
}

void AnalyticsManager::FirstHeroScan(const std::string& heroId)
{
    Send("first_hero_scan", {{"hero_id", heroId}});
}

void AnalyticsManager::TreasuresScan(const std::string& cardId)
{
    Send("treasures_scan", {{"card_id", cardId}});
}

// The error text itself is the event name, so each distinct text is reported as a separate event.
void AnalyticsManager::ErrorScanCard(const std::string& errStr)
{
    Send(errStr);
}

void AnalyticsManager::LevelUpHero(const std::string& heroId, int level)
{
    Send("levelup", {{"hero_id", heroId}, {"level", level}});
}

void AnalyticsManager::ReceivedItem(const std::string& typeId, const std::string& rarity)
{
    Send("received_item", {{"type_id", typeId}, {"rarity", rarity}});
}

void AnalyticsManager::ItemReforged(const std::string& item, const std::string& rarity)
{
    Send("item_reforged", {{"item", item}, {"rarity", rarity}});
}

// The hero comes first in the list although it is the last argument, and its key is "heroId", not
// the "hero_id" of the hero events above.
void AnalyticsManager::ItemEquipped(const std::string& item, const std::string& rarity, const std::string& heroId)
{
    Send("item_equipped", {{"heroId", heroId}, {"item", item}, {"rarity", rarity}});
}

void AnalyticsManager::ItemRemoved(const std::string& item, const std::string& rarity, const std::string& heroId)
{
    Send("item_removed", {{"heroId", heroId}, {"item", item}, {"rarity", rarity}});
}

} // namespace Skarn
