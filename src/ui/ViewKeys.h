/*
 * Names the keys under which UIManager registers and looks up its views. The maps keyed by them
 * are ordered by value, so an enumerator's position decides when a walk over such a map reaches
 * it.
 */
#pragma once

namespace Skarn {

enum class EScreenType {
    Unknown,
    GamePlayHUD,
    WaitingScreen,
    DebriefingScreen,
    MatchmakingQrScreen,
    GameModeSelectionScreen,
    MainMenuScreen,
    LibraryScreen,
    LoadingScreen,
    TutorialScreen,
    TutorialPreviewScreen,
    FriendsListScreen,
    ScanQrScreen,
    DungeonSelectionScreen,
    LevelSelectionScreen,
    HeroSelectionScreen,
    InventoryScreen,
    ForgeScreen,
    ProfileScreen,
};

// HideAllPopups walks in this order, so OneButtonPopup (1) comes before SettingsPopup (2).
// NoInternetPopup also carries the server timeout message.
enum class EPopupType {
    Unknown,
    OneButtonPopup,
    SettingsPopup,
    TwoButtonsPopup,
    RateUsPopup,
    NoInternetPopup,
    BadConnectionPopup,
    MyQrCodePopup,
    InviteOpponentPopup,
    DeletePopup,
    TimerPopup,
    WhatsNewPopup,
    SelectCharacterPopup,
    FilterPopup,
    OpenChestPopup,
    PlayerRankPopup,
    GearInfoPopup,
    YourTeamPopup,
    RankUpPopup,
    ChestRewardPopup,
    StarterKitPopup,
    DailyBonusActivePopup,
    DailyBonusInactivePopup,
    NewHeroPopup,
    LevelUpHeroPopup,
    TransitionLevelHeroPopup,
    MaxLevelHeroPopup,
    OpenChestDebriefingPopup,
    StoragePopup,
};

enum class EPanelType { Unknown, BlessingScale, Banner };

} // namespace Skarn
