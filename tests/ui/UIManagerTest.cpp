/*
 * Exercises the manager's navigation: the stack of screens, the order in which the back key is
 * offered to what is in view, panels that are still moving, and the fall back to the menu when the
 * connection goes. The fixture registers screens that merely count their calls and answers the
 * manager's question about the connection from a flag. Tests then show things, step time or
 * frames, and read the counters and the manager's state.
 */
#include "ui/UIManager.h"
#include "core/save/GameData.h"
#include "tests/support/PlatformTest.h"
#include "ui/roots/BaseRoot.h"

namespace Skarn {
namespace {

using enum EScreenType;

template <typename Base>
class Counting : public Base {
public:
    // Neither override calls the base, so a counted back key has no other effect and the screen
    // stays where it is.
    void Init() override { ++inits; }
    void OnBackButtonClick() override { ++backKeys; }

    int inits = 0;
    int backKeys = 0;
};
using Screen = Counting<ScreenBase>;

// Unlike Counting it leaves Init() alone, so it can wrap popups and panels as well.
template <typename Base>
class CountingBack : public Base {
public:
    void OnBackButtonClick() override { ++backKeys; }

    int backKeys = 0;
};

class SubView final : public BaseRoot { };
class DailyBonus final : public PopupBase { };

class Navigation : public PlatformTest {
protected:
    Navigation()
    {
        for (const EScreenType type : {MainMenuScreen, LibraryScreen, ForgeScreen})
            ui.AddScreen<Screen>(type);
        ui.AddScreen<Counting<TutorialScreenBase>>(TutorialScreen);
        // Reads the member at each call, so a test changes the connection by setting isOnline.
        ui.IsReachable = [this] { return isOnline; };
    }

    // Only for types registered as Screen: the result is dereferenced, and the cast throws
    // std::bad_cast for another class.
    static Screen& Show(EScreenType type) { return dynamic_cast<Screen&>(*UIManager::ShowScreen(type)); }

    UIManager& ui = Spawn<UIManager>();
    bool isOnline = true;
};

TEST_F(Navigation, TheStackShowsOnlyItsTopAndUnwindsInOrder)
{
    Screen& menu = Show(MainMenuScreen);
    Screen& library = Show(LibraryScreen);
    Show(ForgeScreen);
    Show(LibraryScreen);
    // A repeat of the top screen adds no entry and no Init(). The stack is now menu, library,
    // forge, library, and library.inits is 2, not 3.
    Show(LibraryScreen);
    EXPECT_EQ(UIManager::ShowScreen(ProfileScreen), nullptr);
    EXPECT_EQ(library.inits, 2);
    EXPECT_TRUE(library.IsShown());

    // The last two steps go back from the menu and then from an empty stack; both leave Unknown on
    // top.
    for (const EScreenType expected : {ForgeScreen, LibraryScreen, MainMenuScreen, Unknown, Unknown}) {
        UIManager::GoBack();
        StepSeconds(1);
        EXPECT_EQ(UIManager::TopScreenType(), expected);
        EXPECT_EQ(menu.IsShown(), expected == MainMenuScreen);
        EXPECT_EQ(library.IsActive(), expected == LibraryScreen);
    }
    // Coming back to a screen doesn't run Init() again; only showing it anew does.
    EXPECT_EQ(menu.inits, 1);
}

TEST_F(Navigation, TheBackKeyGoesToSubViewsThenTheTutorialThenTheScreen)
{
    Screen& menu = Show(MainMenuScreen);
    auto& subView = Spawn<SubView>();
    GameData::Create();
    ui.ClearTutorialCloseCallback();
    EXPECT_TRUE(ui.TryTutorialShow(ETutorialScreenType::Forge));
    subView.Show();

    // One press serves one receiver: the sub-view closes, the tutorial stays up, and the menu
    // hears nothing until the third press.
    ui.OnBackButtonClick();
    EXPECT_FALSE(subView.IsShown());
    EXPECT_TRUE(ui.IsTutorialShow());
    ui.OnBackButtonClick();
    EXPECT_FALSE(ui.IsTutorialShow());
    EXPECT_EQ(menu.backKeys, 0);
    ui.OnBackButtonClick();
    EXPECT_EQ(menu.backKeys, 1);
    // Nothing is in the way any more, yet a tutorial that has been shown once is turned down.
    EXPECT_FALSE(ui.TryTutorialShow(ETutorialScreenType::Forge));
}

TEST_F(Navigation, ALoneWhatsNewPopupThenTheBannerTakeTheBackKeyBeforeTheScreen)
{
    Screen& menu = Show(MainMenuScreen);
    auto& whatsNew = ui.AddPopup<CountingBack<PopupBase>>(EPopupType::WhatsNewPopup);
    auto& banner = ui.AddPanel<CountingBack<PanelBase>>(EPanelType::Banner);
    UIManager::ShowPanel(EPanelType::Banner);
    UIManager::ShowPopup(EPopupType::WhatsNewPopup);
    // The popup is up but isn't what Last() returns, so the back key has to find it in another
    // way.
    ASSERT_EQ(PopupBase::Last(), nullptr);

    ui.OnBackButtonClick();
    EXPECT_EQ(whatsNew.backKeys, 1);
    // The counting override swallows the key, so the popup is hidden by hand to let the next press
    // go on to the banner.
    whatsNew.Hide();
    ui.OnBackButtonClick();
    EXPECT_EQ(banner.backKeys, 1) << "also while it is still coming in";
    banner.ForceHide();
    ui.OnBackButtonClick();
    EXPECT_EQ(menu.backKeys, 1);
    EXPECT_EQ(whatsNew.backKeys + banner.backKeys, 2);
}

TEST_F(Navigation, APanelThatIsStillAnimatingInCanBeHidden)
{
    auto& panel = ui.AddPanel<PanelBase>(EPanelType::Banner);
    UIManager::ShowPanel(EPanelType::Banner);
    // False until the panel has come in, so HidePanel() can't go by this answer.
    EXPECT_FALSE(UIManager::IsPanelShow());
    UIManager::HidePanel(EPanelType::Banner);
    StepSeconds(1);
    EXPECT_FALSE(panel.IsShown());

    // Forcing an already hidden panel away must not spoil the next show.
    panel.ForceHide();
    UIManager::ShowPanel(EPanelType::Banner);
    StepSeconds(1);
    EXPECT_TRUE(UIManager::IsPanelShow());
}

TEST_F(Navigation, GoingOfflineFallsBackToTheMenuButNotFromTheLoadingScreen)
{
    ui.AddPopup<DailyBonus>(EPopupType::DailyBonusActivePopup);
    UIManager::ShowScreen(LoadingScreen);
    isOnline = false;
    StepFrames(3);
    EXPECT_EQ(UIManager::TopScreenType(), LoadingScreen);
    EXPECT_FALSE(UIManager::IsPopupShow());

    // The connection is still down here. The waiting screen and the bonus popup are put up to see
    // them go together with the library.
    Show(LibraryScreen);
    UIManager::ShowWaitingScreen();
    UIManager::ShowPopup(EPopupType::DailyBonusActivePopup);
    StepFrames(3);
    EXPECT_EQ(UIManager::TopScreenType(), MainMenuScreen);
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::DailyBonusActivePopup));
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::BadConnectionPopup));

    isOnline = true;
    // The notice leaves by itself once the connection is back; nothing here hides it.
    StepFrames();
    EXPECT_FALSE(UIManager::IsPopupShow());
}

} // namespace
} // namespace Skarn
