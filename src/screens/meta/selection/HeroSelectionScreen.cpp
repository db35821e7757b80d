/*
 * Lets the player trade tokens for heroes until the team is full or the budget is spent, then
 * hands the chosen ids to the current battle. The list of heroes and the team do not know each
 * other: both raise events, and the screen moves the tokens and passes the change to the other
 * side. After each change UpdateOffer derives the locks, the blocks and the start button afresh
 * from the token counter and the team, so it has to run last.
 */
#include "screens/meta/selection/HeroSelectionScreen.h"

#include "battle/BattleController.h"
#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/MathHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/UIManager.h"

namespace Skarn {

namespace {

// Without a game manager the mode is Unknow, for which the title stays as it was and nothing is
// reported.
EGameMode CurrentGameMode()
{
    return GameManager::Instance() ? GameManager::Instance()->CurrentGameMode() : EGameMode::Unknow;
}

/// One figure to compare heroes by: the geometric mean of what a hero can take and of what it deals in ten blows.
int CombatPower(const FighterBaseData& fighter)
{
    // Armour of 100 doubles the toughness, and armour below zero counts as none. Health 600 with
    // armour 50 gives a toughness of 900; damage from 30 to 50 gives a mean blow of 40, or 400 in
    // ten blows; the root of 900 * 400 is 600.
    constexpr double HalvingArmor = 100;
    constexpr double Blows = 10;

    const double toughness = fighter.Health.MaxValue * (1 + std::max(fighter.Armor.MinValue, 0.0f) / HalvingArmor);
    const double blow = (fighter.Damage.MinValue + fighter.Damage.MaxValue) / 2;
    return MathHelpers::RoundToInt(std::sqrt(toughness * blow * Blows));
}

/// The heroes that the player owns and that have a price.
std::vector<HeroData> AvailableHeroes()
{
    const ServerManager* server = ServerManager::Instance();
    // Before the profile and the cache have arrived the list is simply empty.
    if (!server || !server->LocalCache() || !server->UserProfile())
        return {};

    const SkarnSettings& tables = *SkarnSettings::Instance();
    const auto prices = server->LocalCache()->GetCache<PricePoolData>("PricePoolData").PriceTable;
    std::vector<HeroData> heroes;
    for (const auto& [key, fighter] : OwnedFighters().Fighters) {
        const std::string& id = fighter.FighterId;
        // The lookup with at() below would throw for an id that has no price.
        if (!prices.contains(id))
            continue;
        // The same level goes to the label and into the combat power, so the two agree.
        const int level = server->UserProfile()->Upgrades().GetFighterUpgrade(id).Level;
        heroes.push_back({
            .Id = id,
            .Sprite = tables.CharactersSettings().GetCharacterIcon(id),
            .TokenCount = prices.at(id),
            .LevelNumber = level,
            .CombatPower = CombatPower(tables.FightersBaseDataTable().GetFighterData(id, level, fighter.Gear)),
        });
    }
    return heroes;
}

void OnExitPopupClose(PopupBase::EBtnClicked button)
{
    // Only the first button, the yes of the exit question, leaves the battle.
    if (button != PopupBase::EBtnClicked::FirstBtn)
        return;
    // The battle may be over by the time the player answers; the way back to the menu is the same.
    if (Battle* battle = BattleController::CurrentBattle())
        battle->EndBattle();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    UIManager::HideOneButtonPopUp();
}

} // namespace

HeroSelectionScreen::HeroSelectionScreen()
{
    heroSlotsPanel.HeroSelected.Add(this, &HeroSelectionScreen::OnHeroSelected);
    // A click on a chosen hero in the list only empties its place in the team. That place then
    // raises the drop that reaches OnHeroDropped, so both ways of dropping a hero give its tokens
    // back once.
    heroSlotsPanel.HeroDropped.Add(this, [this](const HeroData& hero) { selectedHeroesPanel.DropHero(hero); });
    selectedHeroesPanel.HeroDropped.Add(this, &HeroSelectionScreen::OnHeroDropped);
    startButton.OnClick.Add(this, &HeroSelectionScreen::OnStartButtonClick);
    infoButton.OnClick.Add(this, &HeroSelectionScreen::OnInfoButtonClick);
    backButton.OnClick.Add(this, &HeroSelectionScreen::OnBackButtonClick);
}

void HeroSelectionScreen::OnShow()
{
    const Battle* battle = BattleController::CurrentBattle();
    Offer(battle ? battle->PoolParameters() : PoolParams(), AvailableHeroes());
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::ChooseDungeonHeroes);
    UpdateTitle();
}

void HeroSelectionScreen::OnHide()
{
    // The slots live only while the screen is shown; Offer builds them again.
    selectedHeroesPanel.Deinit();
    heroSlotsPanel.Deinit();
}

void HeroSelectionScreen::Offer(const PoolParams& pool, const std::vector<HeroData>& heroes)
{
    // The number comes from the server, and each place is a widget.
    constexpr int MaxPoolSize = 64;

    // Kept because the counter goes down with each choice, and ReportTeam needs the difference.
    m_startTokensCount = pool.TokensCount;
    tokenCounter.SetValue(pool.TokensCount);
    // A size of zero or less makes no places. The team then counts as full, and UpdateOffer blocks
    // the whole list.
    selectedHeroesPanel.Init(std::min(pool.PoolSize, MaxPoolSize));
    heroSlotsPanel.Init(heroes);
    UpdateOffer();
}

void HeroSelectionScreen::UpdateTitle()
{
    // A duel has no dungeon or level to name, so a title left from an earlier dungeon is cleared.
    if (CurrentGameMode() == EGameMode::Duel) {
        dungeonAndLevelText.SetText({});
    } else if (CurrentGameMode() == EGameMode::Single) {
        dungeonAndLevelText.SetText(Format("{0} {1} - {2}", ScriptLocalization::SCR_DEBRIEFING_DUNGEON(),
            s_dungeonNumber, Format(ScriptLocalization::HUD_LEVEL_TITLE(), s_levelNumber)));
    }
}

std::vector<std::string> HeroSelectionScreen::GetSelectedHeroes() const
{
    std::vector<std::string> ids;
    for (const DefaultHeroSlot* slot : selectedHeroesPanel.defaultHeroSlots.Items()) {
        if (slot->IsBusy())
            ids.push_back(slot->Id());
    }
    return ids;
}

void HeroSelectionScreen::OnHeroSelected(const HeroData& hero, const std::function<void()>& onComplete)
{
    constexpr float ShakeStrength = 8;
    constexpr float ShakeSeconds = 0.3f;

    // The check is made against the tokens left: a hero that costs 5 is refused while the counter
    // shows 3, and nothing changes but the shake.
    if (tokenCounter.GetValue() < hero.TokenCount) {
        Log::Info("Not enough token for hero selected...");
        Tween::Shake(tokenCounter, ShakeStrength, ShakeSeconds);
        return;
    }
    tokenCounter.SetValue(tokenCounter.GetValue() - hero.TokenCount);
    // There is a free place at this point, because a full team blocks the heroes outside it and a
    // blocked slot raises no event. The action marks the hero as selected in the list, which
    // UpdateOffer relies on to leave it unlocked.
    selectedHeroesPanel.SetHero(hero, onComplete);
    UpdateOffer();
}

void HeroSelectionScreen::OnHeroDropped(const HeroData& hero)
{
    // The mark has to go before UpdateOffer, which skips selected heroes and would not check this
    // one against the tokens. Its place in the team is already free here.
    heroSlotsPanel.TryToUnselectHero(hero);
    tokenCounter.SetValue(tokenCounter.GetValue() + hero.TokenCount);
    UpdateOffer();
}

void HeroSelectionScreen::UpdateOffer()
{
    heroSlotsPanel.UpdateHeroesState(tokenCounter.GetValue());
    // Locks are about the price and blocks about the room, so a hero can carry both at once.
    selectedHeroesPanel.IsAll() ? heroSlotsPanel.BlockAllHeroes() : heroSlotsPanel.UnblockAllHeroes();
    // One hero is enough to start; the team need not be full.
    startButton.SetInteractable(!GetSelectedHeroes().empty());
}

void HeroSelectionScreen::OnStartButtonClick()
{
    PlaySfx(ESfxType::Click);
    const std::vector<std::string> ids = GetSelectedHeroes();
    Battle* battle = BattleController::CurrentBattle();
    // ReportTeam uses the current battle without a check of its own, so this one has to come
    // first.
    if (ids.empty() || !battle)
        return;

    ReportTeam(int(ids.size()));
    UIManager::ShowWaitingScreen(ScriptLocalization::PUP_DUEL_WAITING_ENEMY());
    battle->SelectFightersPool(ids);
}

void HeroSelectionScreen::ReportTeam(int heroCount) const
{
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    const Battle& battle = *BattleController::CurrentBattle();
    // From a budget of 10 with 4 left, 6 are reported.
    const int tokensUsed = m_startTokensCount - tokenCounter.GetValue();
    if (analytics && CurrentGameMode() == EGameMode::Single) {
        // The indices count from 0 and the reports from 1, as the title does.
        analytics->DungeonSlotsUsed(battle.DungeonIndex() + 1, battle.LevelIndex() + 1, heroCount);
        analytics->DungeonTokensUsed(battle.DungeonIndex() + 1, battle.LevelIndex() + 1, tokensUsed);
    } else if (analytics && CurrentGameMode() == EGameMode::Duel) {
        analytics->DuelSlotsUsed(heroCount);
        analytics->DuelTokensUsed(tokensUsed);
    }
}

void HeroSelectionScreen::OnInfoButtonClick()
{
    UIManager::Instance()->TutorialShow(ETutorialScreenType::ChooseDungeonHeroes);
    PlaySfx(ESfxType::Click);
}

void HeroSelectionScreen::OnBackButtonClick()
{
    // Stays on the screen until the player confirms; the answer goes to OnExitPopupClose.
    PlaySfx(ESfxType::Click);
    UIManager::ShowTwoButtonsPopup(ScriptLocalization::PUP_EXIT_DUNGEON(), OnExitPopupClose,
        ScriptLocalization::PUP_BTN_YES(), ScriptLocalization::PUP_BTN_NO());
}

} // namespace Skarn
