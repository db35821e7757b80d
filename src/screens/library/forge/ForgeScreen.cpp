/*
 * Runs the forge, where three copies of a gear piece become the one it reforges into. OpenPicker
 * lists the pieces that qualify, and the choice returns through GearSelected to OnGearSelected,
 * which fills the input and result slots and checks the price. The reforge button sends the
 * request; its answer starts PlayReforge, which ends by clearing the slots. The input slots are
 * filled and cleared together, so gearSlot1 alone tells whether a piece is chosen.
 */
#include "screens/library/forge/ForgeScreen.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/ScriptLocalization.h"
#include "data/tables/SkarnSettings.h"
#include "net/service/ServiceManager.h"
#include "screens/library/Belongings.h"
#include "screens/library/LibraryService.h"
#include "screens/library/hero/GearRoots.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr int PiecesToReforge = 3;
constexpr int HammerBlows = 4;

const GearsSettings& Gears()
{
    return SkarnSettings::Instance()->GearsSettings();
}

std::vector<GearItemData> GetAvailableGearItemDatas()
{
    std::vector<GearItemData> candidates = Belongings::Gear();
    // An empty id means that the piece cannot be reforged, so OnGearSelected can rely on a result
    // existing.
    std::erase_if(candidates, [](const GearItemData& piece) {
        return piece.Available() < PiecesToReforge || Gears().GetReforgedGearId(piece.Id).empty();
    });
    return candidates;
}

void Fill(ForgeGearSlot& slot, const GearItemData& piece)
{
    slot.SetGearItemData(piece);
    slot.SetDescription(Gears().GetRarityNameByRarityType(piece.RarityType));
}

} // namespace

void ForgeGearRoot::Open(std::vector<GearItemData> candidates)
{
    // Equal types must be neighbours for the loop below to give each a single title; the stable
    // sort keeps the given order within a type.
    std::ranges::stable_sort(candidates, {}, &GearItemData::GearType);
    groups.Clear();
    groups.ScrollTo(0);
    std::optional<GearType> listedType;
    for (const GearItemData& piece : candidates) {
        // std::exchange returns the type before this piece and stores the new one. Types A, A, B
        // open a group at the first A and at B; the empty optional makes the first piece open one
        // too.
        if (std::exchange(listedType, piece.GearType) != piece.GearType)
            groups.Add().title.SetTerm(GearTypeTerm(piece.GearType));
        GearItem& tile = groups.At(groups.Count() - 1).pieces.Add();
        tile.Init(piece);
        tile.SetItemCount(piece.Available());
        // The piece is captured by value, as the candidates are gone when the tile is clicked.
        tile.SetOnClickAction([this, piece] {
            Hide();
            GearSelected.Raise(piece);
        });
    }
    Show();
}

ForgeScreen::ForgeScreen()
{
    anvil.SetPicture("icons/anvil");
    for (ForgeGearSlot* slot : InputSlots()) {
        slot->iconImage.SetPicture("icons/plus");
        slot->SetOnClickAction([this] { OpenPicker(); });
        slot->CloseButtonClicked.Add(this, [this](ForgeGearSlot&) {
            ClearGearSlots();
            PlaySfx(ESfxType::ClickBack);
        });
    }
    gearSlotResult.iconImage.SetPicture("icons/help");
    gearSlotResult.ToggleButton(false);
    ClearGearSlots();

    forgeGearRoot.GearSelected.Add(this, &ForgeScreen::OnGearSelected);
    reforgeButton.OnClick.Add(this, &ForgeScreen::OnReforgeBtnClick);
    exitButton.OnClick.Add(this, &ForgeScreen::OnBackButtonClick);
    infoButton.OnClick.Add(this, [] {
        UIManager::Instance()->TutorialShow(ETutorialScreenType::Forge);
        PlaySfx(ESfxType::Click);
    });
    ServiceManager::onRefreshed.Add(this, [this](const FullServiceData&) {
        if (IsShown())
            Delay(0, [this] { RecheckSelection(); });
    });
}

void ForgeScreen::OnBackButtonClick()
{
    // Leaving is blocked while the animation runs or a waiting screen is up.
    if (m_reforge.IsRunning() || UIManager::IsWaitingScreenShow())
        return;
    PlaySfx(ESfxType::ClickBack);
    if (UIManager::IsOneButtonPopupShow())
        UIManager::GetPopup(EPopupType::OneButtonPopup)->Close(PopupBase::EBtnClicked::Unknown);
    else
        GoBack();
}

void ForgeScreen::OnShow()
{
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::Forge);
}

void ForgeScreen::OnHide()
{
    // A stopped routine no longer clears the slots itself, so that is done below.
    m_reforge.Stop();
    forgeGearRoot.HideIfShown();
    ClearGearSlots();
}

void ForgeScreen::OpenPicker()
{
    if (gearSlot1.IsBusy())
        return;
    if (const std::vector<GearItemData> candidates = GetAvailableGearItemDatas(); !candidates.empty())
        forgeGearRoot.Open(candidates);
    else
        UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_FORGE_NO_OBJECT(), {}, ScriptLocalization::PUP_BTN_OK());
    PlaySfx(ESfxType::Click);
}

void ForgeScreen::OnGearSelected(const GearItemData& piece)
{
    for (ForgeGearSlot* slot : InputSlots())
        Fill(*slot, piece);
    Fill(gearSlotResult, GearItemData::Of(Gears().GetReforgedGearId(piece.Id)));
    gearSlotResult.closeButton.SetActive(false);
    gearSlotResult.SetBlur(true);

    // Without a price the counter shows 0 and the button stays disabled.
    const std::optional<int> price = Belongings::ReforgePrice(piece.RarityType);
    const bool canPay = price && Belongings::Coins() >= *price;
    reforgeCurrencyCounter.SetValue(price.value_or(0));
    reforgeCurrencyCounter.SetStyle(canPay ? "" : "lacking");
    reforgeButton.SetDisabled(!canPay);
}

void ForgeScreen::RecheckSelection()
{
    // A running animation keeps its pieces on display, although the account may no longer hold
    // them; PlayReforge clears them at its end.
    if (!gearSlot1.IsBusy() || m_reforge.IsRunning())
        return;
    const std::vector<GearItemData> candidates = GetAvailableGearItemDatas();
    const auto piece = std::ranges::find(candidates, gearSlot1.GearItemData().Id, &GearItemData::Id);
    // Selecting the piece again rechecks the price against the coins now owned.
    if (piece == candidates.end())
        ClearGearSlots();
    else
        OnGearSelected(*piece);
}

void ForgeScreen::ClearGearSlots()
{
    for (ForgeGearSlot* slot : InputSlots())
        slot->RemoveGearItemData();
    gearSlotResult.RemoveGearItemData();
    gearSlotResult.SetBlur(false);
    reforgeCurrencyCounter.SetValue(0);
    reforgeCurrencyCounter.SetStyle("");
    reforgeButton.SetDisabled(true);
}

void ForgeScreen::OnReforgeBtnClick()
{
    PlaySfx(ESfxType::Click);
    // The result is copied at the click, because a refresh may clear the slots before the answer
    // comes. The analytics event does not depend on the screen still being shown; the animation
    // does.
    const auto onReforged = [this, result = gearSlotResult.GearItemData()] {
        const auto [item, rarity] = Belongings::AnalyticsNameOf(result);
        AnalyticsManager::Instance()->ItemReforged(item, rarity);
        if (IsShown())
            m_reforge = StartRoutine(PlayReforge());
    };
    if (LibraryService* service = LibraryService::Instance())
        service->TryToReforgeGear(gearSlot1.GearItemData().Id, Guard(onReforged));
}

Routine ForgeScreen::PlayReforge()
{
    reforgeButton.SetDisabled(true);
    for (ForgeGearSlot* slot : InputSlots())
        slot->closeButton.SetActive(false);
    SoundManager::Instance()->PlaySfx("reforge");

    // Four blows share the 2 seconds, 0.5 each.
    constexpr float BlowSeconds = ReforgeDuration / HammerBlows;
    for (int blow = 0; blow < HammerBlows; ++blow) {
        reforgeVfxObject.Launch();
        Tween::Shake(anvil, 14, BlowSeconds);
        co_await WaitSeconds(BlowSeconds);
    }

    ClearGearSlots();
    UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_FORGE_NEW_OBJECT(), {}, ScriptLocalization::PUP_BTN_OK());
}

} // namespace Skarn
