#pragma once

#include "data/player/PlayerProfile.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/requests/GameRequestData.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// Arranges duels between friends, on both phones: it offers a duel, invites and waits for the answer, and asks the
/// player about the invitations that arrive.
class DuelMatchmaker final : public Component, public Singleton<DuelMatchmaker> {
public:
    /// The first request of that sender, or -1.
    static int GetRequestIndex(const GameRequestResult& requests, const std::string& senderUserId);
    /// The newest invitation (the first, of equally new ones), or -1.
    static int GetLastRequestIndex(const GameRequestResult& requests);

    /// Adds or updates a friend from a code or a link, and makes them the one to be offered.
    void AddFriendForDuel(const PlayerProfile& profile);
    /// Asks whether to challenge `PlayerForDuel`, if there is one. While a game mode runs, such as the scan, the
    /// question waits until the player is back in the menus and nothing else is being asked.
    void CheckPreparePlayerForDuel();
    /// Invites `PlayerForDuel`.
    void CreateDuelMatch();
    /// Counts down for the answer of `PlayerForDuel`, who has been invited.
    void AwaitAnswer();
    void OnActiveRequestInvite(const GameRequestResult& requests);

    float duelWaitSecconds = 60;
    std::optional<PlayerProfile> PlayerForDuel;
    bool IsNewAddedPlayerToFriendList = false;

private:
    using EBtnClicked = PopupBase::EBtnClicked;

    void Awake() override { RegisterInstance(); }
    void Start() override { StartRoutine(ListenOnceInMenus()); }
    Routine ListenOnceInMenus();
    Routine OfferOnceBackInMenus();

    void SendDuelRequest(const std::string& userId);
    /// A Reject that names a room calls off the invitation to that room, rather than answering one.
    static bool IsWithdrawal(const GameRequestData& request);
    static bool IsWithdrawn(const GameRequestData& invitation, const GameRequestResult& requests);
    void TakeDownWithdrawnInvitation(const GameRequestResult& requests);
    bool MeetCrossingChallenge(const GameRequestResult& requests);
    void AcceptCrossingChallenge();
    void LookForAnswer(GameRequestResult requests);
    void LookForInvitation(const GameRequestResult& requests);
    void OnStartDuelAfterScanQrClosePopup(EBtnClicked button);
    void OnWaitingOpponentClosePopup(EBtnClicked button);
    void OnInviteClosePopup(EBtnClicked button);
    void ForgetHiddenCountdown();

    bool m_isCreatingRoom = false;
    bool m_isAwaitingAnswer = false;
    /// The sender of the invitation whose popup is shown.
    std::string m_inviteRequestSender;
    GameRequestData m_inviteGameRequestData;
    /// An invitation of `PlayerForDuel` that crossed this phone's own, to be taken once the room is made.
    std::optional<GameRequestData> m_crossingInvitation;
    /// The friend to be offered a duel once no game mode runs, and whether they were new to the list.
    std::optional<std::pair<std::string, bool>> m_offerAfterMode;
    RoutineHandle m_offerAfterModeRoutine;
};

} // namespace Skarn
