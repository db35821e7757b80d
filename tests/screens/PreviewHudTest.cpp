/*
 * Runs the preview HUD against a plain table of targets, and checks which panels and buttons
 * follow as heroes arrive and leave. Put() loads a hero and announces it, the table's Invoke calls
 * stand for the events the HUD listens to, and player acts on what is then visible. The fixture
 * shows the HUD before any hero is put down.
 */
#include "screens/hud/preview/PreviewHUD.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "screens/shared/SharedViews.h"
#include "tests/presentation/TableTest.h"
#include "tests/screens/HudTest.h"

namespace Skarn {

namespace {

class PreviewHud : public HudTest {
protected:
    PreviewHud()
        : HudTest(EGameMode::Preview)
    {
        Assets::Mount(Assets::ShareFolder() / "remote");
        GameData::Create();
        RegisterSharedViews(ui);

        // The registry that counts is the one that is current when the HUD shows, not an earlier one.
        auto& registries = Spawn<ArTargetsController>(&Spawn<PlainTargets>(), table);
        ui.GamePlayHUDShow();
        ui.GamePlayHUDHide();
        registries.Initialize(false);
        ui.GamePlayHUDShow();
    }

    // Announces the hero only once its model has loaded, because the event carries the load's
    // result. The two seconds after that let the HUD react.
    CharacterContainer& Put(const std::string& charId)
    {
        auto& slot = Spawn<ARChar>();
        slot.SetCharId(charId);
        const auto load = table.AppendWhenLoaded(slot.Object(), slot);
        EXPECT_TRUE(StepUntil([&load] { return load.IsDone(); }));
        table.InvokeCharacterAdded(load.Result());
        player.Wait(2);
        return slot;
    }

    PlainTargets& table = Spawn<PlainTargets>();
    PreviewHUD& hud = ui.AddHud<PreviewHUD>({EGameMode::Preview});
};

TEST_F(PreviewHud, AHeroIsIntroducedOnceAndItsPanelLeavesWithIt)
{
    Put("chev_01");
    EXPECT_TRUE(ui.IsTutorialPreviewShow());
    EXPECT_TRUE(player.Sees("charBlockedPanel"));
    EXPECT_FALSE(player.Sees("legendaryViewButton"));

    // The departure of another hero must not close the panel of the one on show.
    table.InvokeCharacterDestroyed("orc_01");
    EXPECT_TRUE(ui.IsTutorialPreviewShow());
    table.CleanAllTargets();
    table.InvokeCharacterDestroyed("chev_01");
    EXPECT_FALSE(ui.IsTutorialPreviewShow());
    EXPECT_TRUE(player.Reads(ScriptLocalization::HUD_SCAN_CARD()));

    Put("chev_01");
    // The hero was introduced before, so the panel stays closed until the help button asks for it.
    EXPECT_FALSE(ui.IsTutorialPreviewShow());
    EXPECT_FALSE(hud.messageRoot.Active());
    player.Tap("helpButton");
    EXPECT_TRUE(ui.IsTutorialPreviewShow());
    player.PressBack();
    EXPECT_FALSE(ui.IsTutorialPreviewShow() || UIManager::IsPopupShow());
}

TEST_F(PreviewHud, ALegendaryHeroOffersItsOtherFormAndTheDebugButtonsDriveIt)
{
    const auto& heroes = tables.CharactersSettings().characters;
    // Takes the first legendary hero; the table must hold at least one, as the result is
    // dereferenced unchecked.
    const CharacterContainer& slot = Put(std::ranges::find(heroes, true, &CharacterModelInfo::isLegendary)->id);
    const Weak<CharacterModel> plainForm = slot.Model();
    // The back key closes the introduction, which would otherwise still be up when the button is
    // tapped.
    player.Screenshot("preview").PressBack().Tap("legendaryViewButton");
    EXPECT_TRUE(StepUntil([&] { return slot.Model() != plainForm; }));

    // The debug buttons cannot be reached until they are switched on.
    EXPECT_FALSE(player.TryTap("Death"));
    hud.ToggleDebugTools();
    player.Screenshot("preview-debug");
    // Taps the tools one after another by label, so each runs in the state the previous one left.
    for (const SimpleButton* tool : hud.debugTools.Items())
        player.Tap(tool->label.Text());
    EXPECT_EQ(slot.PlayerTeam(), EPlayerTeam::TeamA);
}

} // namespace

} // namespace Skarn
