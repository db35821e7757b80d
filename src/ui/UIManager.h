#pragma once

#include "core/EGameMode.h"
#include "engine/Singleton.h"
#include "ui/views/PanelBase.h"
#include "ui/views/ScreensSettings.h"
#include "ui/views/TutorialViews.h"
#include "ui/views/YourTeamPopupBase.h"

namespace Skarn {

class GamePlayHUD;

/// From the bottom up. Popups, tutorials and the waiting screen share a layer, so the latest is never covered.
enum class EViewLayer { Hud, Screens, Panels, Overlays };

/// A view and its layer, as the window draws it.
class ViewEntry : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Skarn::ViewBase* view MEMBER m_view CONSTANT)
    Q_PROPERTY(int layer MEMBER m_layer CONSTANT)

public:
    ViewEntry(ViewBase& view, EViewLayer layer)
        : m_view(&view)
        , m_layer(int(layer))
    {
    }

private:
    ViewBase* m_view;
    int m_layer;
};

/// Owns every screen, popup, panel and HUD, and the back stack of screens.
///
/// Without an instance, the static operations do nothing and return null or false.
class UIManager : public Component, public Singleton<UIManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    SKARN_LIST(ViewEntry, views)

public:
    using CloseCallback = PopupBase::CloseCallback;

    /// Comes with the generic popups and the waiting and loading screens.
    UIManager();

    /// A screen is made when it is first shown; popups, panels and HUDs are made here.
    template <typename Screen, typename... Args>
    void AddScreen(EScreenType screenType, Args... args)
    {
        screensSettings.screensTemplates.push_back({screenType, ScreensSettings::TemplateOf<Screen>(args...), {}});
    }

    template <typename Popup, typename... Args>
    Popup& AddPopup(EPopupType popupType, Args&&... args)
    {
        auto& popup = AddView<Popup>(EViewLayer::Overlays, std::forward<Args>(args)...);
        m_instantiatedPopups.emplace(popupType, &popup);
        return popup;
    }

    template <typename Panel, typename... Args>
    Panel& AddPanel(EPanelType panelType, Args&&... args)
    {
        auto& panel = AddView<Panel>(EViewLayer::Panels, std::forward<Args>(args)...);
        panel.m_panelType = panelType;
        m_instantiatedPanels.emplace(panelType, &panel);
        return panel;
    }

    template <typename Hud>
    Hud& AddHud(std::initializer_list<EGameMode> gameModes)
    {
        auto& hud = AddView<Hud>(EViewLayer::Hud);
        hud.m_screenType = EScreenType::GamePlayHUD;
        for (const EGameMode gameMode : gameModes)
            m_huds.emplace(gameMode, &hud);
        return hud;
    }

    /// A view that belongs to no registry; its owner shows and hides it.
    template <typename View, typename... Args>
    View& AddView(EViewLayer layer, Args&&... args)
    {
        auto& view = AddChild<View>(View::staticMetaObject.className(), std::forward<Args>(args)...);
        views.Add(view, layer);
        return view;
    }

    // Screens

    static ScreenBase* ShowScreen(EScreenType screenType, bool needInit = true, bool withAnim = true);
    static void GoBack();
    static void HideScreen(EScreenType screenType);
    static void HideAllScreens();
    static void EmptyStack();
    /// Null until the screen has been shown once.
    static ScreenBase* GetScreen(EScreenType screenType);
    ScreenBase* TopScreen() const;
    /// Unknown for an empty stack.
    static EScreenType TopScreenType();
    int StackScreenCount() const { return int(m_screenStack.size()); }

    static void ShowWaitingScreen(std::string message = {});
    static void HideWaitingScreen();
    static bool IsWaitingScreenShow();
    /// Tells the player on the waiting screen what a long wait is for, and offers `onExit` as the way out, which the
    /// back key takes too. Does nothing, and says false, while no waiting screen is up.
    static bool ShowWaitingNotice(const std::string& notice, std::function<void()> onExit);
    static void HideWaitingNotice();

    // Popups. Each exists once: a second request replaces the texts and the callback of the first.

    static PopupBase* ShowPopup(EPopupType popupType, CloseCallback onClose = {});
    static PopupBase* GetPopup(EPopupType popupType);
    template <typename Popup>
    static Popup* GetPopup(EPopupType popupType)
    {
        return dynamic_cast<Popup*>(GetPopup(popupType));
    }
    static bool IsPopupShow();
    static bool IsPopupShow(EPopupType popupType);
    /// Hides the popup if it is shown, without reporting to its callback.
    static void HidePopup(EPopupType popupType);
    static void HideAllPopups();

    static PopupBase* ShowOneButtonPopup(std::string content, CloseCallback onClose, std::string buttonTitle);
    static void HideOneButtonPopUp() { HidePopup(EPopupType::OneButtonPopup); }
    static bool IsOneButtonPopupShow() { return IsPopupShow(EPopupType::OneButtonPopup); }
    static PopupBase* ShowTwoButtonsPopup(
        std::string content, CloseCallback onClose, std::string firstTitle, std::string secondTitle);
    static void HideTwoButtonsPopup() { HidePopup(EPopupType::TwoButtonsPopup); }
    static PopupBase* ShowDeletePopup(std::string content, CloseCallback onClose);
    static PopupBase* ShowTimerPopup(
        float seconds, std::string content, std::string leftTitle, CloseCallback onClose, std::string rightTitle = {});
    static PopupBase* ShowYourTeamPopup(
        const std::vector<TeamPoolFighter>& poolFighters, bool isInfo, YourTeamPopupBase::SelectionCallback onSelected);

    static void ShowNoInternetPopup(CloseCallback onClose = {});
    static void ShowServerTimeoutPopup(CloseCallback onClose = {});
    /// Says why the data folder takes no writes.
    static void ShowStoragePopup(std::string content);
    static void HideNoInternetPopup() { HidePopup(EPopupType::NoInternetPopup); }
    static void ShowBadConnectionPopup() { ShowPopup(EPopupType::BadConnectionPopup); }
    static void HideBadConnectionPopup() { HidePopup(EPopupType::BadConnectionPopup); }

    // Panels

    static PanelBase* GetPanel(EPanelType panelType);
    static PanelBase* ShowPanel(EPanelType panelType, bool withAnim = true);
    static void HidePanel(EPanelType panelType, bool isForce = false);
    static bool IsPanelShow();

    // HUDs

    /// The HUD of the current game mode.
    Skarn::GamePlayHUD* GamePlayHUD() const;
    void GamePlayHUDShow();
    void GamePlayHUDHide();

    // Tutorials

    void TutorialShow(ETutorialScreenType tutorial);
    /// Shows a tutorial unless the player has seen it.
    bool TryTutorialShow(ETutorialScreenType tutorial);
    void TutorialHide();
    bool IsTutorialShow() const;
    void SetOnTutorialCloseCallback(std::function<void()> action);
    void ClearTutorialCloseCallback() { SetOnTutorialCloseCallback({}); }
    TutorialScreenBase* TutorialScreen() const { return m_tutorialScreen; }

    void TutorialPreviewShow(std::string charId, bool isRight);
    void TutorialPreviewHide(bool isForce);
    bool IsTutorialPreviewShow() const;
    TutorialPreviewScreenBase* TutorialPreviewScreen() const { return m_tutorialPreviewScreen; }

    /// Hands the back key to the view whose turn it is.
    void OnBackButtonClick();

    ScreensSettings screensSettings;
    /// Asked every frame; without it the network counts as there.
    std::function<bool()> IsReachable;
    /// Called when the lost network has sent the player from another screen to the main menu.
    std::function<void()> OnFellBackToMainMenu;
    bool IsShowHoldersBanners = true;
    bool IsShowHolders = true;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The generic popup that is the given top of the popup stack or, with none given, the first generic popup shown.
    /// A generic popup shown alone is not the top of the stack, yet it covers the screen that would get the back key.
    static PopupBase* AnsweringPopup(PopupBase* last);
    static PopupBase* ShowWithContent(EPopupType popupType, std::string content, CloseCallback onClose);
    static void ShowConnectionProblem(std::string_view term, CloseCallback onClose);

    ScreenBase* CreateScreen(EScreenType screenType);
    ScreenBase* Instantiate(const ViewTemplate& viewTemplate, EScreenType screenType, EViewLayer layer);
    TutorialScreenBase* EnsureTutorialScreen();
    Routine LoadAndShowTutorialPreview(std::string charId, bool isRight);
    static EGameMode CurrentGameMode();
    ScreenBase* CurrentHud() const;

    bool ShouldWarnOfBadConnection() const;
    void FallBackToMainMenu();
    void HideDailyBonusPopups();

    std::map<EScreenType, Weak<ScreenBase>> m_instantiatedScreens;
    std::map<EPopupType, Weak<PopupBase>> m_instantiatedPopups;
    std::map<EPanelType, Weak<PanelBase>> m_instantiatedPanels;
    std::map<EGameMode, Weak<ScreenBase>> m_huds;
    std::vector<Weak<ScreenBase>> m_screenStack;
    Weak<ScreenBase> m_waitingScreen;
    Weak<TutorialScreenBase> m_tutorialScreen;
    Weak<TutorialPreviewScreenBase> m_tutorialPreviewScreen;
    RoutineHandle m_tutorialPreviewLoad;
};

} // namespace Skarn
