/*
 * Runs both sides of a duel challenge between friends: offering one, making the room and awaiting
 * the answer, and showing invitations that arrive. PlayerForDuel is the friend being offered or
 * challenged, m_isCreatingRoom and m_isAwaitingAnswer tell how far that challenge has got, and
 * m_inviteRequestSender names the friend whose invitation is on screen. Each list of active
 * requests goes through OnActiveRequestInvite, which first drops stale state and then looks for an
 * invitation, a crossing challenge or an answer. The countdowns of both sides share the timer
 * popup, so its visibility decides whether that state still holds.
 */
#include "battle/DuelMatchmaker.h"

#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "data/battle/BattleData.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Log.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/requests/ChallengeErrors.h"
#include "net/requests/GameRequestsManager.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

using namespace ScriptLocalization;

bool IsModeRunning()
{
    return GameManager::Instance()->CurrentGameMode() != EGameMode::Unknow;
}

void Tell(std::string text)
{
    UIManager::ShowOneButtonPopup(std::move(text), {}, PUP_BTN_OK());
}

} // namespace

// Gives the first match in list order, or -1. Entries without a Request are passed over.
int DuelMatchmaker::GetRequestIndex(const GameRequestResult& requests, const std::string& senderUserId)
{
    const auto found = std::ranges::find_if(requests,
        [&](const GameRequestData& data) { return data.Request && data.Request->SenderUserId == senderUserId; });
    return found == requests.end() ? -1 : static_cast<int>(found - requests.begin());
}

int DuelMatchmaker::GetLastRequestIndex(const GameRequestResult& requests)
{
    int newest = -1;
    for (int i = 0; i < std::ssize(requests); ++i) {
        // Only a strictly later time replaces the candidate, so the first of equals wins:
        // invitations created at 5, 9 and 9 give index 1.
        if (requests[i].RequestType == ERequestType::Invite
            && (newest < 0 || requests[i].Created > requests[newest].Created))
            newest = i;
    }
    return newest;
}

Routine DuelMatchmaker::ListenOnceInMenus()
{
    // No duel can start while the game loads, nor be asked over its first popups. The requests are kept until
    // someone listens.
    co_await WaitUntil([] { return GameManager::Instance()->AreStartupPopupsClosed(); });
    GameRequestsManager::OnActiveRequests.Add(this, &DuelMatchmaker::OnActiveRequestInvite);
}

void DuelMatchmaker::AddFriendForDuel(const PlayerProfile& profile)
{
    LocalPlayerProfile& local = *LocalPlayerProfile::Instance();
    // Asked before the profile is added, because afterwards a new friend could not be told from an
    // old one.
    IsNewAddedPlayerToFriendList = !local.GetFriendProfile(profile.Id);
    const std::optional<PlayerProfile> added = local.AddFriendProfile(profile.Id, profile.Nickname, profile.Icon);

    // The answer of a friend who has been invited must still be heard.
    ForgetHiddenCountdown();
    if (!m_isCreatingRoom && !m_isAwaitingAnswer)
        PlayerForDuel = added;
}

void DuelMatchmaker::CheckPreparePlayerForDuel()
{
    ForgetHiddenCountdown();
    // While a mode runs, the offer is put aside instead of shown. A later friend overwrites the
    // one kept, and the single routine reads the value only when its wait is over, so the latest
    // friend is offered.
    if (IsModeRunning() && PlayerForDuel) {
        m_offerAfterMode.emplace(PlayerForDuel->Id, IsNewAddedPlayerToFriendList);
        PlayerForDuel.reset();
        if (!m_offerAfterModeRoutine.IsRunning())
            m_offerAfterModeRoutine = StartRoutine(OfferOnceBackInMenus());
    }
    // A challenge under way keeps its friend, and no second question is asked over it.
    if (!PlayerForDuel || m_isCreatingRoom || m_isAwaitingAnswer)
        return;

    const std::string question = IsNewAddedPlayerToFriendList ? PUP_START_BATTLE_TEXT() : PUP_START_BATTLE_LIGHT_TEXT();
    UIManager::ShowTwoButtonsPopup(Format(question, PlayerName::Shown(PlayerForDuel->Nickname, PlayerForDuel->Id)),
        Guard([this](EBtnClicked button) { OnStartDuelAfterScanQrClosePopup(button); }), PUP_BTN_YES(), PUP_BTN_NO());
}

Routine DuelMatchmaker::OfferOnceBackInMenus()
{
    // Waits for popups and the waiting screen too, so that the offer does not cover something the
    // player has yet to answer.
    co_await WaitUntil(
        [] { return !IsModeRunning() && !UIManager::IsPopupShow() && !UIManager::IsWaitingScreenShow(); });
    const auto [friendId, isNew] = *std::exchange(m_offerAfterMode, std::nullopt);
    // A duel that began meanwhile, or a friend removed meanwhile, leaves nothing to offer.
    if (m_isCreatingRoom || m_isAwaitingAnswer || !m_inviteRequestSender.empty())
        co_return;
    PlayerForDuel = LocalPlayerProfile::Instance()->GetFriendProfile(friendId);
    IsNewAddedPlayerToFriendList = isNew;
    // No mode is running at this point, so this call goes on to the question and does not put the
    // offer aside again.
    CheckPreparePlayerForDuel();
}

void DuelMatchmaker::OnStartDuelAfterScanQrClosePopup(EBtnClicked button)
{
    // Every outcome but the first button drops the friend, so a later list of requests is searched
    // for invitations again.
    if (button == EBtnClicked::FirstBtn)
        CreateDuelMatch();
    else
        PlayerForDuel.reset();
}

void DuelMatchmaker::CreateDuelMatch()
{
    // The id is copied because SendDuelRequest takes a reference and can reset PlayerForDuel,
    // which owns the string.
    if (PlayerForDuel)
        SendDuelRequest(std::string(PlayerForDuel->Id));
}

void DuelMatchmaker::SendDuelRequest(const std::string& userId)
{
    ForgetHiddenCountdown();
    // An invitation still on screen goes first: the player has to answer it before sending a
    // challenge.
    if (!m_inviteRequestSender.empty())
        return PlayerForDuel.reset();

    // Failure undoes everything the attempt has set, including a crossing invitation kept while
    // the room was being made.
    const auto onError = Guard([this](const BackendError& error) {
        m_isCreatingRoom = false;
        m_crossingInvitation.reset();
        PlayerForDuel.reset();
        UIManager::HideWaitingScreen();
        Tell(ChallengeErrorText(error));
    });
    const auto onSuccess = Guard([this] {
        Log::Warning("[FriendListScreen::OnCreateDuoMatchSuccess] !!!");
        m_isCreatingRoom = false;
        UIManager::HideWaitingScreen();
        AwaitAnswer();
    });
    // Set before the request goes out, so that a callback that came at once would still be the
    // last to write the flag.
    m_isCreatingRoom = true;
    // On a slow connection a second tap would make a second room.
    UIManager::ShowWaitingScreen();
    ServerManager::Instance()->CreateDuoMatch(userId, onSuccess, onError);
}

void DuelMatchmaker::AwaitAnswer()
{
    m_isAwaitingAnswer = true;
    m_inviteRequestSender.clear();
    // The friend's own invitation may have come while the room was being made. It is then accepted
    // here and no countdown is shown.
    if (m_crossingInvitation && PlayerForDuel && m_crossingInvitation->SenderProfile.UserId == PlayerForDuel->Id)
        return AcceptCrossingChallenge();
    m_crossingInvitation.reset();
    UIManager::ShowTimerPopup(duelWaitSecconds,
        Format(
            PUP_ENEMY_WAIT_TEXT(), PlayerForDuel ? PlayerName::Shown(PlayerForDuel->Nickname, PlayerForDuel->Id) : ""),
        PUP_ENEMY_WAIT_CANCEL(), Guard([this](EBtnClicked button) { OnWaitingOpponentClosePopup(button); }));
}

void DuelMatchmaker::OnWaitingOpponentClosePopup(EBtnClicked button)
{
    // Its one button cancels.
    if (button == EBtnClicked::Unknown)
        Tell(PUP_NORESPONSE_TEXT());
    // The room is given up after a cancel and a time-out alike.
    ServerManager::TerminateAllBattles();
    m_isAwaitingAnswer = false;
    m_crossingInvitation.reset();
    PlayerForDuel.reset();
}

/// Popups are also hidden without an answer, as when a battle ends; that must not block all later duels.
void DuelMatchmaker::ForgetHiddenCountdown()
{
    // While the timer popup shows, one of the two countdowns is alive and its state must stay.
    // m_isCreatingRoom is left alone below, because a room in the making has the waiting screen
    // and not this popup.
    if (UIManager::IsPopupShow(EPopupType::TimerPopup))
        return;
    m_inviteRequestSender.clear();
    m_isAwaitingAnswer = false;
}

void DuelMatchmaker::OnActiveRequestInvite(const GameRequestResult& requests)
{
    Log::Warning(Format("[DuelMatchmaker::OnActiveRequestInvite] Active requests: {0}", requests.size()));
    // Stale state goes first, since the steps below choose their path by these flags.
    ForgetHiddenCountdown();
    TakeDownWithdrawnInvitation(requests);
    // With no room, no countdown and no question on screen, the friend is left over from an offer
    // that was hidden. Kept, it would stop invitations from being looked for.
    if (!m_isCreatingRoom && !m_isAwaitingAnswer && !UIManager::IsPopupShow(EPopupType::TwoButtonsPopup))
        PlayerForDuel.reset();

    if (!PlayerForDuel)
        LookForInvitation(requests);
    else if (IsModeRunning())
        PlayerForDuel.reset();
    else if (!MeetCrossingChallenge(requests) && m_isAwaitingAnswer)
        LookForAnswer(requests);
}

// A Reject that carries a match id calls off the sender's own invitation; one without it declines
// an invitation sent from here.
bool DuelMatchmaker::IsWithdrawal(const GameRequestData& request)
{
    return request.RequestType == ERequestType::Reject && request.Request
        && request.Request->Data.contains(BattleData::MATCH_ID_KEY);
}

bool DuelMatchmaker::IsWithdrawn(const GameRequestData& invitation, const GameRequestResult& requests)
{
    // Reads through Request unchecked, so both uses below depend on an earlier null test:
    // IsWithdrawal makes it for the list entries, the early return for the invitation.
    const auto roomOf = [](const GameRequestData& request) {
        const auto room = request.Request->Data.find(BattleData::MATCH_ID_KEY);
        return room != request.Request->Data.end() ? room->second : std::string();
    };
    if (!invitation.Request)
        return false;
    // Sender and room must both match. A friend who calls off room 7 and then invites to room 8
    // leaves the second invitation standing.
    return std::ranges::any_of(requests, [&](const GameRequestData& request) {
        return IsWithdrawal(request) && request.SenderProfile.UserId == invitation.SenderProfile.UserId
            && roomOf(request) == roomOf(invitation);
    });
}

void DuelMatchmaker::TakeDownWithdrawnInvitation(const GameRequestResult& requests)
{
    if (m_inviteRequestSender.empty() || !IsWithdrawn(m_inviteGameRequestData, requests))
        return;
    // Hidden without an answer: there is nobody left to answer.
    m_inviteRequestSender.clear();
    UIManager::HidePopup(EPopupType::TimerPopup);
    Tell(Translate("PUP_DUEL_CALLED_OFF"));
}

/// Two friends who challenge each other at once meet in one room: that of the one whose user id sorts first, so that
/// both phones decide alike. True when the crossing invitation has been dealt with.
bool DuelMatchmaker::MeetCrossingChallenge(const GameRequestResult& requests)
{
    // PlayerForDuel must be set here; OnActiveRequestInvite calls this only when it is.
    const auto crossing = std::ranges::find_if(requests, [this](const GameRequestData& request) {
        return request.RequestType == ERequestType::Invite && request.SenderProfile.UserId == PlayerForDuel->Id;
    });
    if (crossing == requests.end())
        return false;

    if (!m_isCreatingRoom && !m_isAwaitingAnswer) {
        // Nothing has been sent yet: the friend's invitation is asked about instead of the offer.
        UIManager::HidePopup(EPopupType::TwoButtonsPopup);
        PlayerForDuel.reset();
        LookForInvitation(requests);
        return true;
    }
    // With the ids "a12" and "b07", the phone of "a12" returns false here and goes on waiting,
    // while the phone of "b07" goes past and takes the invitation.
    if (ServerManager::UserId() < PlayerForDuel->Id)
        return false; // The friend takes this phone's invitation.

    // Kept as a copy, for it may have to outlive this list: while the room is still being made,
    // AwaitAnswer accepts it later.
    m_crossingInvitation = *crossing;
    if (m_isAwaitingAnswer)
        AcceptCrossingChallenge();
    return true;
}

void DuelMatchmaker::AcceptCrossingChallenge()
{
    // Moved into a local and emptied at once, so the same invitation cannot be accepted twice. The
    // caller must have filled it.
    const GameRequestData invitation = *std::exchange(m_crossingInvitation, std::nullopt);
    UIManager::HidePopup(EPopupType::TimerPopup);
    m_isAwaitingAnswer = false;
    PlayerForDuel.reset();
    // Before the join, which would otherwise take this phone's own room for that friend.
    ServerManager::TerminateAllBattles();
    if (GameRequestsManager::AcceptBattleInvite(invitation)) {
        GameManager::Instance()->StartDuelMode(invitation);
        Log::Warning(
            "[DuelMatchmaker::OnActiveRequestInvite] Challenges crossed. Accept invite: " + invitation.ToString());
    } else {
        Tell(PUP_SERVER_INTERNAL_ERROR());
    }
}

void DuelMatchmaker::LookForAnswer(GameRequestResult requests)
{
    // The list is taken by value, so this filtering leaves the caller's untouched. Withdrawals go
    // as well: they concern the friend's own invitation and would otherwise read as a refusal of
    // this one.
    std::erase_if(requests, [](const GameRequestData& request) {
        return (request.RequestType != ERequestType::Join && request.RequestType != ERequestType::Reject)
            || IsWithdrawal(request);
    });
    // The index belongs to the filtered list, and it is looked up before PlayerForDuel is reset
    // below.
    const int index = GetRequestIndex(requests, PlayerForDuel->Id);
    if (index < 0)
        return;

    UIManager::HidePopup(EPopupType::TimerPopup);
    m_isAwaitingAnswer = false;
    PlayerForDuel.reset();

    const GameRequestData& answer = requests[index];
    if (answer.RequestType == ERequestType::Reject) {
        Tell(PUP_INVITE_DECLINED_TEXT());
        // The room made for this challenge has no opponent left, so it is closed.
        ServerManager::TerminateAllBattles();
        Log::Warning("[DuelMatchmaker::OnActiveRequestInvite] Reject my request. " + answer.ToString());
    } else {
        GameManager::Instance()->StartDuelMode(answer);
        Log::Warning("[DuelMatchmaker::OnActiveRequestInvite] Accept my request. " + answer.ToString());
    }
}

void DuelMatchmaker::LookForInvitation(const GameRequestResult& requests)
{
    const int index = GetLastRequestIndex(requests);
    // Only the newest invitation counts. If that one has been withdrawn, older ones are not tried.
    if (index < 0 || IsWithdrawn(requests[index], requests))
        return;
    const GameRequestData& invitation = requests[index];
    // Refused without asking when the player has turned invitations off or is already in a mode,
    // so the friend need not wait out the countdown.
    if (GameData::Instance()->RejectInvitation() || IsModeRunning()) {
        GameRequestsManager::RejectBattleInvite(invitation);
        return;
    }

    const ProfileData& sender = invitation.SenderProfile;
    LocalPlayerProfile::Instance()->AddFriendProfile(sender.UserId, sender.DisplayName, sender.IconId);
    // Another friend's invitation on screen keeps its place, and this one is left unanswered for
    // now. A newer one from the same friend goes through and replaces the stored data, so that the
    // answer goes to the latest room.
    if (!m_inviteRequestSender.empty() && m_inviteRequestSender != sender.UserId)
        return;

    m_inviteRequestSender = sender.UserId;
    m_inviteGameRequestData = invitation;
    UIManager::ShowTimerPopup(duelWaitSecconds,
        Format(PUP_INVITE_TOBATTLE_TEXT(), PlayerName::Shown(sender.DisplayName, sender.UserId)), PUP_BTN_YES(),
        Guard([this](EBtnClicked button) { OnInviteClosePopup(button); }), PUP_BTN_NO());
    Log::Warning("[DuelMatchmaker::OnActiveRequestInvite] Invite me." + invitation.ToString());
}

void DuelMatchmaker::OnInviteClosePopup(EBtnClicked button)
{
    // Cleared before the answer is handled, so the invitation no longer counts as on screen and a
    // challenge can be sent again.
    m_inviteRequestSender.clear();
    // Anything but the first button is a refusal, a popup closed without a press included.
    if (button != EBtnClicked::FirstBtn) {
        // The friend is told, which ends the wait on the other phone.
        GameRequestsManager::RejectBattleInvite(m_inviteGameRequestData);
    } else if (GameRequestsManager::AcceptBattleInvite(m_inviteGameRequestData)) {
        // The mode starts only after the acceptance has gone through; otherwise the player stays
        // where they are and sees an error.
        GameManager::Instance()->StartDuelMode(m_inviteGameRequestData);
        Log::Warning("[DuelMatchmaker::OnInviteClosePopup] Accept invite: " + m_inviteGameRequestData.ToString());
    } else {
        Tell(PUP_SERVER_INTERNAL_ERROR());
    }
}

} // namespace Skarn
