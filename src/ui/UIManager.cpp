/*
 * Shows, hides and finds the game's views: a stack of screens, and beside it the popups, panels,
 * HUDs and overlays. ShowScreen hides the old top and pushes the new screen from that hide's
 * callback; GoBack pops in the same way and shows what lies below. Screens, the waiting screen and
 * the two tutorial views are created on first use through Instantiate and then reused, while
 * popups, panels and HUDs are only looked up here. OnBackButtonClick offers the back key to these
 * groups in a fixed order.
 */
#include "ui/UIManager.h"

#include "core/GameManager.h"
#include "core/save/GameData.h"
#include "ui/hud/GamePlayHUD.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/LoadingScreen.h"
#include "ui/popups/TimerPopup.h"
#include "ui/popups/WaitingScreen.h"
#include "ui/roots/BaseRoot.h"

#include <array>

namespace Skarn {

namespace {

template <typename Key, typename View>
View* Registered(const std::map<Key, Weak<View>>& registry, Key key)
{
    // Uses find, as operator[] would add an entry for each key asked for. The result is null for
    // an unknown key and for a view that no longer exists.
    const auto found = registry.find(key);
    return found == registry.end() ? nullptr : found->second.Get();
}

void HideIfShown(SwitchedView* view, bool isForce = false)
{
    // Takes null, so callers can pass a view that was never created.
    if (view && view->view.IsShown())
        isForce ? view->ForceHide() : view->Hide();
}

/// Shown, or on its way in.
bool IsComing(const PanelBase& panel)
{
    // A panel on its way out does not count, so the back key passes on to what lies behind it.
    const EVisibilityState state = panel.view.State();
    return state == EVisibilityState::Visible || state == EVisibilityState::Showing;
}

/// The generic popups, which answer the back key as one of their buttons would.
constexpr std::array AnsweringPopupTypes{EPopupType::NoInternetPopup, EPopupType::TimerPopup,
    EPopupType::OneButtonPopup, EPopupType::TwoButtonsPopup, EPopupType::DeletePopup, EPopupType::StoragePopup};

} // namespace

UIManager::UIManager()
{
    AddScreen<WaitingScreen>(EScreenType::WaitingScreen);
    AddScreen<LoadingScreen>(EScreenType::LoadingScreen);
    AddPopup<OneButtonPopup>(EPopupType::OneButtonPopup);
    AddPopup<TwoButtonsPopup>(EPopupType::TwoButtonsPopup);
    AddPopup<NoInternetPopup>(EPopupType::NoInternetPopup);
    AddPopup<StoragePopup>(EPopupType::StoragePopup);
    AddPopup<BadConnectionPopup>(EPopupType::BadConnectionPopup);
    AddPopup<DeletePopup>(EPopupType::DeletePopup);
    AddPopup<TimerPopup>(EPopupType::TimerPopup);
}

void UIManager::Awake()
{
    RegisterInstance();
}

void UIManager::Start()
{
    if (GameManager* game = GameManager::Instance()) {
        // Also stops a preview that is still loading, which the preview screen's own wait cannot
        // do, as it starts only on showing.
        game->OnGameModeChanged.Add(this, [this](EGameMode mode) {
            if (mode == EGameMode::Unknow)
                TutorialPreviewHide(false);
        });
    }
}

ScreenBase* UIManager::ShowScreen(EScreenType screenType, bool needInit, bool withAnim)
{
    UIManager* ui = Instance();
    if (!ui)
        return nullptr;
    ScreenBase* top = ui->TopScreen();
    // The top screen is returned as it is, without another Show or Init, even if needInit is set.
    if (top && top->ScreenType() == screenType)
        return top;

    ScreenBase* screen = GetScreen(screenType) ? GetScreen(screenType) : ui->CreateScreen(screenType);
    if (!screen)
        return nullptr;

    // Until this runs, the old screen is still the top one. It keeps its entry below the new one:
    // showing A, B and A again gives the stack A, B, A, so GoBack retraces the way. Init comes
    // after Show and so works on a screen that has been told to appear.
    const auto push = [=] {
        ui->m_screenStack.emplace_back(screen);
        screen->Show(withAnim);
        if (needInit)
            screen->Init();
    };
    // With an empty stack there is no hide to wait for, so the push happens at once.
    top ? top->Hide(push) : push();
    return screen;
}

void UIManager::GoBack()
{
    UIManager* ui = Instance();
    if (!ui || !ui->TopScreen())
        return;

    ui->TopScreen()->Hide([ui] {
        // The screen's OnHide may have emptied the stack.
        if (!ui->m_screenStack.empty())
            ui->m_screenStack.pop_back();
        // Going back from the last screen leaves the stack empty and shows nothing in its place.
        if (ScreenBase* uncovered = ui->TopScreen()) {
            uncovered->Show(true);
            if (GameManager* game = GameManager::Instance())
                game->CheckShowRateUsPopup();
        }
    });
}

void UIManager::HideScreen(EScreenType screenType)
{
    ScreenBase* screen = GetScreen(screenType);
    if (!screen)
        return;
    // Instance() is not null here, or GetScreen would have found nothing.
    auto& stack = Instance()->m_screenStack;
    // A screen outside the stack is left alone. Unlike GoBack, this does not show the screen
    // below.
    if (const auto entry = std::find(stack.begin(), stack.end(), screen); entry != stack.end()) {
        stack.erase(entry);
        screen->Hide();
    }
}

void UIManager::HideAllScreens()
{
    // Only the top needs hiding, since ShowScreen hid the others when they were covered. It must
    // happen before the stack is emptied, or there would be no top to find.
    if (Instance() && Instance()->TopScreen())
        Instance()->TopScreen()->Hide();
    EmptyStack();
}

void UIManager::EmptyStack()
{
    if (Instance())
        Instance()->m_screenStack.clear();
}

ScreenBase* UIManager::GetScreen(EScreenType screenType)
{
    return Instance() ? Registered(Instance()->m_instantiatedScreens, screenType) : nullptr;
}

ScreenBase* UIManager::TopScreen() const
{
    return m_screenStack.empty() ? nullptr : m_screenStack.back().Get();
}

EScreenType UIManager::TopScreenType()
{
    const ScreenBase* top = Instance() ? Instance()->TopScreen() : nullptr;
    return top ? top->ScreenType() : EScreenType::Unknown;
}

ScreenBase* UIManager::CreateScreen(EScreenType screenType)
{
    ScreenBase* screen = Instantiate(screensSettings.GetScreenTemplate(screenType), screenType, EViewLayer::Screens);
    // A failed creation stores null, which GetScreen reports as missing, so the next ShowScreen
    // tries again.
    m_instantiatedScreens[screenType] = screen;
    return screen;
}

ScreenBase* UIManager::Instantiate(const ViewTemplate& viewTemplate, EScreenType screenType, EViewLayer layer)
{
    if (!viewTemplate)
        return nullptr;
    ScreenBase& screen = viewTemplate(GameObject::Create("Screen", &Object()));
    screen.Object().SetName(screen.metaObject()->className());
    // ShowScreen compares this type with the requested one to see whether the screen is already on
    // top.
    screen.m_screenType = screenType;
    views.Add(screen, layer);
    return &screen;
}

void UIManager::ShowWaitingScreen(std::string message)
{
    UIManager* ui = Instance();
    // The no-internet popup takes precedence: while it is shown, no waiting screen appears.
    if (!ui || IsPopupShow(EPopupType::NoInternetPopup))
        return;

    const ScreenData* data = ui->screensSettings.Find(EScreenType::WaitingScreen);
    // Kept in its own member and not on the stack, so HideAllScreens does not touch it.
    if (!ui->m_waitingScreen && data)
        ui->m_waitingScreen = ui->Instantiate(data->screenTemplate, EScreenType::WaitingScreen, EViewLayer::Overlays);
    if (auto* screen = dynamic_cast<WaitingScreen*>(ui->m_waitingScreen.Get())) {
        screen->Show(true);
        // Also runs when the screen is already up, so a later call replaces the message.
        screen->SetMessage(std::move(message));
    }
}

void UIManager::HideWaitingScreen()
{
    if (Instance())
        HideIfShown(Instance()->m_waitingScreen);
}

bool UIManager::IsWaitingScreenShow()
{
    return Instance() && Instance()->m_waitingScreen && Instance()->m_waitingScreen->IsShown();
}

bool UIManager::ShowWaitingNotice(const std::string& notice, std::function<void()> onExit)
{
    // A notice needs a waiting screen that is shown. Otherwise the result is false and onExit is
    // dropped without being called.
    auto* screen = IsWaitingScreenShow() ? dynamic_cast<WaitingScreen*>(Instance()->m_waitingScreen.Get()) : nullptr;
    if (screen)
        screen->ShowNotice(notice, std::move(onExit));
    return screen;
}

void UIManager::HideWaitingNotice()
{
    if (auto* screen = Instance() ? dynamic_cast<WaitingScreen*>(Instance()->m_waitingScreen.Get()) : nullptr)
        screen->HideNotice();
}

PopupBase* UIManager::GetPopup(EPopupType popupType)
{
    // Only a lookup: a popup that does not exist yet gives null and is not created.
    return Instance() ? Registered(Instance()->m_instantiatedPopups, popupType) : nullptr;
}

PanelBase* UIManager::GetPanel(EPanelType panelType)
{
    return Instance() ? Registered(Instance()->m_instantiatedPanels, panelType) : nullptr;
}

PanelBase* UIManager::ShowPanel(EPanelType panelType, bool withAnim)
{
    PanelBase* panel = GetPanel(panelType);
    if (panel)
        panel->Show(withAnim);
    return panel;
}

void UIManager::HidePanel(EPanelType panelType, bool isForce)
{
    HideIfShown(GetPanel(panelType), isForce);
}

bool UIManager::IsPanelShow()
{
    return Instance() && std::ranges::any_of(Instance()->m_instantiatedPanels, [](const auto& entry) {
        return entry.second && entry.second->IsShown();
    });
}

EGameMode UIManager::CurrentGameMode()
{
    return GameManager::Instance() ? GameManager::Instance()->CurrentGameMode() : EGameMode::Unknow;
}

ScreenBase* UIManager::CurrentHud() const
{
    // Null for a mode that has no HUD.
    return Registered(m_huds, CurrentGameMode());
}

GamePlayHUD* UIManager::GamePlayHUD() const
{
    // The namespace is needed, because inside the class the plain name means this method. A HUD of
    // another type gives null.
    return dynamic_cast<Skarn::GamePlayHUD*>(CurrentHud());
}

void UIManager::GamePlayHUDShow()
{
    if (ScreenBase* hud = CurrentHud())
        hud->Show(true);
}

void UIManager::GamePlayHUDHide()
{
    // Goes through all HUDs and not just the current one, as the mode may have changed since one
    // was shown.
    for (const auto& [mode, hud] : m_huds)
        HideIfShown(hud);
}

TutorialScreenBase* UIManager::EnsureTutorialScreen()
{
    constexpr auto Type = EScreenType::TutorialScreen;
    if (!m_tutorialScreen) {
        // Stays null if there is no template or the view is of another type, and the next call
        // tries again.
        m_tutorialScreen = dynamic_cast<TutorialScreenBase*>(
            Instantiate(screensSettings.GetScreenTemplate(Type), Type, EViewLayer::Overlays));
    }
    return m_tutorialScreen;
}

void UIManager::TutorialShow(ETutorialScreenType tutorial)
{
    // A tutorial that is already up is not interrupted; the new request is dropped.
    if (IsTutorialShow() || !EnsureTutorialScreen())
        return;
    // Set before Show, because the screen chooses its pages by this type as it appears.
    m_tutorialScreen->TutorialScreenType = tutorial;
    m_tutorialScreen->Show(true);
}

bool UIManager::TryTutorialShow(ETutorialScreenType tutorial)
{
    GameData* gameData = GameData::Instance();
    // Without GameData nothing can tell whether the tutorial was seen, so it is not shown.
    if (!gameData || gameData->IsTutorialShowed(tutorial))
        return false;
    TutorialShow(tutorial);
    gameData->TutorialShowed(tutorial);
    return true;
}

void UIManager::TutorialHide()
{
    HideIfShown(m_tutorialScreen);
}

bool UIManager::IsTutorialShow() const
{
    return m_tutorialScreen && m_tutorialScreen->IsShown();
}

void UIManager::SetOnTutorialCloseCallback(std::function<void()> action)
{
    // Creates the screen if needed, so the action can be set before the first showing. It replaces
    // the earlier action and stays for later closings too.
    if (TutorialScreenBase* screen = EnsureTutorialScreen())
        screen->OnTuturialClose = std::move(action);
}

void UIManager::TutorialPreviewShow(std::string charId, bool isRight)
{
    if (IsTutorialPreviewShow())
        return;
    // A load still waiting for its frame is dropped, so the latest request wins and the screen is
    // not created twice.
    m_tutorialPreviewLoad.Stop();
    m_tutorialPreviewLoad = StartRoutine(LoadAndShowTutorialPreview(std::move(charId), isRight));
}

// Takes charId by value, since the routine goes on after the caller has returned and a reference
// could dangle by then.
Routine UIManager::LoadAndShowTutorialPreview(std::string charId, bool isRight)
{
    constexpr auto Type = EScreenType::TutorialPreviewScreen;
    if (!m_tutorialPreviewScreen) {
        co_await NextFrame();
        m_tutorialPreviewScreen = dynamic_cast<TutorialPreviewScreenBase*>(
            Instantiate(screensSettings.GetScreenAssetReference(Type), Type, EViewLayer::Overlays));
    }
    if (m_tutorialPreviewScreen) {
        m_tutorialPreviewScreen->Init(charId, isRight);
        m_tutorialPreviewScreen->Show(true);
    }
}

void UIManager::TutorialPreviewHide(bool isForce)
{
    // Comes first, or a preview that is still loading would appear after it was hidden.
    m_tutorialPreviewLoad.Stop();
    HideIfShown(m_tutorialPreviewScreen, isForce);
}

bool UIManager::IsTutorialPreviewShow() const
{
    return m_tutorialPreviewScreen && m_tutorialPreviewScreen->IsShown();
}

PopupBase* UIManager::AnsweringPopup(PopupBase* last)
{
    for (const EPopupType popupType : AnsweringPopupTypes) {
        PopupBase* popup = GetPopup(popupType);
        // With a last popup only that one can match, so a generic popup beneath it does not take
        // the key. Without one, the first that is shown in the order of AnsweringPopupTypes
        // answers.
        if (popup && (last ? popup == last : popup->IsShowed()))
            return popup;
    }
    return nullptr;
}

void UIManager::OnBackButtonClick()
{
    PopupBase* last = PopupBase::Last();
    // The bad-connection notice takes no input, and it would be back in the next frame.
    if (last && last == GetPopup(EPopupType::BadConnectionPopup))
        last = nullptr;

    // The first branch that matches uses up the key, so the order is the priority: popups come
    // before a waiting notice, then roots, the tutorial, the banner, the top screen and at last
    // the HUD. A last popup that is not a generic one is closed with the button Unknown.
    if (PopupBase* popup = AnsweringPopup(last))
        popup->OnBackButtonClick();
    else if (last)
        last->Close(PopupBase::EBtnClicked::Unknown);
    else if (auto* waiting = dynamic_cast<WaitingScreen*>(m_waitingScreen.Get());
             waiting && waiting->IsShown() && waiting->IsNoticeShown())
        waiting->OnBackButtonClick();
    else if (BaseRoot* root = BaseRoot::Last())
        root->Hide();
    else if (IsTutorialShow())
        TutorialHide();
    else if (IsPopupShow(EPopupType::RateUsPopup))
        GetPopup(EPopupType::RateUsPopup)->OnBackButtonClick();
    else if (IsPopupShow(EPopupType::WhatsNewPopup))
        GetPopup(EPopupType::WhatsNewPopup)->OnBackButtonClick();
    else if (PanelBase* banner = GetPanel(EPanelType::Banner); banner && IsComing(*banner))
        banner->OnBackButtonClick();
    else if (ScreenBase* top = TopScreen())
        top->OnBackButtonClick();
    else if (ScreenBase* hud = CurrentHud(); hud && hud->IsShown())
        hud->OnBackButtonClick();
}

} // namespace Skarn
