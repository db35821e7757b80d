/*
 * Turns the chests that a card brought into analytics reports and one popup. ShowCardRewards sorts
 * the input: a lone chest with one of the two hero ids goes to ShowHero, everything else, an empty
 * list too, to the chest popup. Both lead to Show, which fills the popup and hands it the caller's
 * onHide. Reports go out before the popup is looked up, so they stand even when the result is
 * false.
 */
#include "ar/activation/ActivationPopups.h"

#include "ar/activation/HeroScanProgress.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/StringHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr auto NewHeroChest = "fighter";
constexpr auto RepeatedHeroChest = "shards";

template <typename Interface, typename... Args>
bool Show(EPopupType type, std::function<void()> onHide, const Args&... content)
{
    PopupBase* popup = UIManager::GetPopup(type);
    auto* filled = dynamic_cast<Interface*>(popup);
    // The cast gives null both for a null popup and for one without Interface, so one test covers
    // both; onHide is then dropped uncalled.
    if (!filled)
        return false;
    popup->SetOnHideBtnClickAction(std::move(onHide));
    filled->Init(content...);
    popup->Show();
    return true;
}

EPopupType LevelPopupFor(const HeroScanProgress& progress)
{
    if (progress.SoftCap >= progress.HardCap)
        return EPopupType::MaxLevelHeroPopup;
    // A step of 5 scans with 2 done gives the transition popup; 5 done, or a step of 0, gives the
    // level-up popup.
    return progress.ScanCount < progress.ScanCardCount ? EPopupType::TransitionLevelHeroPopup
                                                       : EPopupType::LevelUpHeroPopup;
}

bool ShowHero(const ChestData& chest, std::function<void()> onHide)
{
    // Needs at least one fighter, which ShowCardRewards checks before the call.
    const std::string& heroId = chest.Fighters.begin()->first;
    AnalyticsManager::Instance()->ScannedHero(heroId);
    if (chest.ChestId == NewHeroChest) {
        AnalyticsManager::Instance()->FirstHeroScan(heroId);
        return Show<IScannedHeroPopup>(EPopupType::NewHeroPopup, std::move(onHide), heroId, 0u);
    }
    const auto shards = chest.Shards.find(SkarnSettings::Instance()->CharactersSettings().GetCasteName(heroId));
    // Clamped before the cast, since -1 would turn into a huge unsigned count.
    const auto fragments = static_cast<unsigned>(shards != chest.Shards.end() ? std::max(shards->second, 0) : 0);
    return Show<IScannedHeroPopup>(LevelPopupFor(HeroScanProgress::Of(heroId)), std::move(onHide), heroId, fragments);
}

void ReportGear(const ChestData& chest)
{
    for (const auto& [gearId, count] : chest.Gear) {
        const RarityType rarity = SkarnSettings::Instance()->GearsSettings().GetRarityType(gearId);
        // An id such as "a_b_3" is reported as "a_b"; one without an underscore stays whole, as
        // rfind then gives npos.
        AnalyticsManager::Instance()->ReceivedItem(
            gearId.substr(0, gearId.rfind('_')), StringHelpers::ToLower(EnumHelpers::ToString(rarity)));
    }
}

} // namespace

bool ShowCardRewards(const std::string& cardType, const std::vector<ChestData>& chests, std::function<void()> onHide)
{
    if (chests.size() == 1 && (chests[0].ChestId == NewHeroChest || chests[0].ChestId == RepeatedHeroChest))
        return !chests[0].Fighters.empty() && ShowHero(chests[0], std::move(onHide));

    AnalyticsManager::Instance()->TreasuresScan(cardType);
    std::ranges::for_each(chests, ReportGear);
    return Show<IOpenChestPopup>(EPopupType::OpenChestPopup, std::move(onHide), chests);
}

} // namespace Skarn
