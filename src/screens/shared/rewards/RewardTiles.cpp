/*
 * Fills the tiles that show rewards and chests. AddRewardTiles turns a chest's contents into
 * tiles, with the source deciding whether gear shows a count and how a fragment's icon is found.
 * ChestReward keeps its data apart from its widgets, so a change of the data shows only after
 * DisplayData.
 */
#include "screens/shared/rewards/RewardTiles.h"

#include "data/tables/SkarnSettings.h"

#include <charconv>

namespace Skarn {
namespace {

// Accepts a text only if all of it is a number that fits: "12" gives 12, while "12x", "-1", an
// empty text and 99999999999 give nothing.
std::optional<unsigned> ParseCount(const std::string& text)
{
    unsigned count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && stop == end ? std::optional(count) : std::nullopt;
}

std::string FragmentIcon(const std::string& id, ERewardSource source)
{
    const CharactersSettings& characters = SkarnSettings::Instance()->CharactersSettings();
    // A battle's id may name a hero or a class, so the hero is tried first; an empty result falls
    // back to the class.
    const std::string ofHero = source == ERewardSource::Combat ? characters.GetClassFragmentIconByCharId(id) : "";
    return ofHero.empty() ? characters.GetClassFragmentIconByClassId(id) : ofHero;
}

} // namespace

XpReward::XpReward()
    : BaseReward(nullptr, "xp")
{
    image.SetPicture("icons/xp");
}

CoinReward::CoinReward()
    : BaseReward(nullptr, "coins")
{
    image.SetPicture("icons/coin");
}

ChestRewardData ChestRewardData::Of(const std::string& chestId, unsigned amount)
{
    return {chestId, SkarnSettings::Instance()->RewardsSettings().GetChestColor(chestId), amount};
}

ChestReward::ChestReward(QObject* parent, const char* name)
    : BaseReward(parent, name)
{
    checkIconImage.SetActive(false);
    button.SetInteractable(false);
}

void ChestReward::DisplayData()
{
    // A name given at construction is kept; only a nameless tile takes the chest's id.
    if (objectName().isEmpty())
        SetName(m_chestRewardData.Id);
    image.SetPicture(ChestPicture(m_chestRewardData.Id));
    SetTint(m_chestRewardData.Color);
    SetAmount(m_chestRewardData.Amount);
}

void ChestReward::DisplayRarity(ChestRarity rarity, unsigned amount)
{
    SetData({"", SkarnSettings::Instance()->DungeonsSettings().GetChestColor(rarity), amount});
    DisplayData();
    // Has to follow DisplayData, which sets a picture by chest id and would replace this one.
    image.SetPicture(ChestPicture(EnumHelpers::ToString(rarity) + "Chest"));
}

void ChestReward::ToggleCheckIcon(bool enable)
{
    constexpr float InactiveAlpha = 0.45f;
    if (enable)
        image.SetAlpha(InactiveAlpha);
    checkIconImage.SetActive(enable);
}

void ChestReward::SetOnButtonClickAction(std::function<void(ChestReward&)> action)
{
    button.SetInteractable(true);
    // Clears the earlier handler, so that a repeated call replaces the action and one click does
    // not run two.
    button.OnClick.Clear();
    button.OnClick.Add(this, [this, action] { action(*this); });
}

std::string ChestPicture(const std::string& chestId, bool isOpen)
{
    // Comes before isOpen is looked at, so an unknown kind looks the same closed and open. A known
    // id "X" gives "chests/X", or "chests/X_open" when open.
    if (!SkarnSettings::Instance()->RewardsSettings().Find(chestId))
        return "chests/plain";
    return "chests/" + chestId + (isOpen ? "_open" : "");
}

void AddRewardTiles(List<BaseReward>& tiles, const BattleChestData& chest, ERewardSource source)
{
    if (chest.XP != 0)
        tiles.Add<XpReward>().SetAmount(chest.XP);

    for (const auto& [gearId, countText] : chest.Gear) {
        auto& tile = tiles.Add<GearReward>();
        tile.SetName(gearId);
        tile.SetGearItem(GearItemData::Of(gearId));
        // A count that does not parse leaves the tile without an amount, but the gear is still
        // shown.
        if (const auto count = ParseCount(countText); count && source == ERewardSource::Chest)
            tile.SetAmount(*count);
    }

    if (chest.Coins != 0)
        tiles.Add<CoinReward>().SetAmount(chest.Coins);

    for (const auto& [id, amount] : chest.Shards) {
        auto& tile = tiles.Add<FragmentReward>();
        tile.SetName(id);
        tile.SetIcon(FragmentIcon(id, source));
        tile.SetAmount(amount);
    }
}

} // namespace Skarn
