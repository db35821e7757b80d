/*
 * Ties each friends and QR view's enum value to the class behind it, so that other code can open a
 * view by that value without including its header; it has to run before the first of them is
 * shown.
 */
#include "screens/meta/friends/FriendsViews.h"

#include "screens/meta/friends/FriendsListScreen.h"
#include "screens/meta/friends/InviteOpponentPopup.h"
#include "screens/scan/qr/MatchmakingQrScreen.h"
#include "screens/scan/qr/MyQrCodePopup.h"
#include "screens/scan/qr/ScanQrScreen.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterFriendsViews(UIManager& ui)
{
    ui.AddScreen<FriendsListScreen>(EScreenType::FriendsListScreen);
    ui.AddScreen<ScanQrScreen>(EScreenType::ScanQrScreen);
    ui.AddScreen<MatchmakingQrScreen>(EScreenType::MatchmakingQrScreen);
    ui.AddPopup<InviteOpponentPopup>(EPopupType::InviteOpponentPopup);
    ui.AddPopup<MyQrCodePopup>(EPopupType::MyQrCodePopup);
}

} // namespace Skarn
