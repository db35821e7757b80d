/*
 * Plays the client together with a bare backend client, "bo", on one sandbox server, and checks
 * how matches are made, offered, answered and refused. The fixture's battle factory records the
 * data of each battle that starts, and the success and error callbacks write to one list, so their
 * order is checked too. Requests between the two sides lie on the server until they are fetched,
 * which is why the tests play some time between sending and reading.
 */
#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "engine/Translator.h"
#include "net/reachability/NetworkManager.h"
#include "net/requests/GameRequestsManager.h"
#include "platform/backend/BackendFrames.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "tests/net/ClientTest.h"
#include "tests/support/ModeHolder.h"

namespace Skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IdleBattle final : public BattleSession {
public:
    void Terminate(const std::string& reason) override
    {
        // Raised before the object is destroyed, so the handlers still find the battle in place.
        onBattleTerminated.Raise(reason);
        Object().Destroy();
    }
};

/// The client and "bo", who is only a backend client.
struct Matches : ClientTest {
    void SetUp() override
    {
        LogIn();
        Server().SetBattleFactory([this](const BattleData& data) {
            battles.push_back(data);
            return &Spawn<IdleBattle>();
        });
        GameRequestsManager::OnActiveRequests.Add(&listener, [this](const GameRequestResult& requests) {
            received.insert(received.end(), requests.begin(), requests.end());
        });

        const SandboxSettings& settings = sandbox->Context().Settings;
        // Bo has no ServerManager behind it, so the authentication value that goes with the user
        // id is calculated here from the key both sides share.
        platform->Backend().Authenticate(
            settings.GameId, settings.ConnectionId,
            {{"userId", "bo"}, {"auth", BackendFrames::CalcAuth("bo", settings.SharedKey)}},
            [this](std::shared_ptr<IBackendClient> client) { bo = std::move(client); }, onError);
        ASSERT_TRUE(PlayUntil([this] { return bo != nullptr; }));
    }

    void BoSends(const TextMap& data)
    {
        bo->GameRequests().Send(
            "joinbattle", data, {ServerManager::UserId()}, [] {}, onError);
    }

    std::vector<GameRequest> BosMail()
    {
        // The first pause lets the client's requests reach the server, the second lets the answer
        // to Refresh arrive. Nothing is deleted here, so earlier requests keep their places: a
        // test reads its first at 0 and the next at 1.
        Play(0.1f);
        bo->GameRequests().Refresh([] {}, onError);
        Play(0.1f);
        return bo->GameRequests().WaitingRequests();
    }

    std::shared_ptr<IBackendClient> bo;
    std::vector<BattleData> battles;
    GameRequestResult received;
    std::vector<std::string> outcomes;
    const std::function<void()> onSuccess = [this] { outcomes.emplace_back("success"); };
    const BackendErrorHandler onError = [this](const BackendError& error) { outcomes.push_back(error.CodeName()); };
};

TEST_F(Matches, ASoloMatchClosesTheSessionAndStartsItsBattle)
{
    Server().CreateSoloMatch(onSuccess, onError, {{"dungeon", "0"}, {"stage", "0"}});
    Play(0.1f);
    ASSERT_THAT(outcomes, ElementsAre("success"));

    const RoomSetup& room = sandbox->Rooms().Find(battles.at(0).MatchId)->Setup();
    // Doubled braces stand for literal ones. The player's id fills both places of allowedIds as
    // well as ownerId, and the room's data holds this text beside the dungeon and stage passed by
    // the caller.
    const std::string json =
        Format(R"({{"allowedIds":["{0}","{0}"],"ownerId":"{0}","mode":"ARSolo"}})", ServerManager::UserId());
    EXPECT_EQ(room.Type, "SkarnSolo");
    EXPECT_EQ(room.Data, TextMap({{"dungeon", "0"}, {"stage", "0"}, {"json", json}, {"use_new_ai", "True"}}));
    // The service session is closed for the battle even though the match was made successfully.
    EXPECT_FALSE(ServiceManager::IsReady());

    EXPECT_NE(Server().CurrentBattle(), nullptr);
    ServerManager::TerminateAllBattles();
    EXPECT_EQ(Server().CurrentBattle(), nullptr);
}

TEST_F(Matches, ThirtySecondsOfflineInARowTimeABattleOut)
{
    int timeouts = 0;
    NetworkManager::OnServerTimeout.Add(&listener, [&] { ++timeouts; });
    Spawn<ModeHolder>().SetCurrentGameMode(EGameMode::Duel);
    // CheckConnection makes the client notice the loss at once, so the seconds offline are counted
    // from here. The 2 s online at the end separate one outage from the next.
    const auto playOffline = [&](float seconds) {
        network->isConnected = false;
        NetworkManager::Instance()->CheckConnection();
        Play(seconds);
        network->isConnected = true;
        Play(2);
    };

    // 40 s offline without a battle count for nothing. With one, 28 s twice make 56 s but not in a
    // row, so no timeout comes; 31 s in one piece pass the limit of 30.
    playOffline(40);
    Server().CreateBattleManager({EBattleMode::ARDuo, "room-1", TextMap()});
    playOffline(28);
    playOffline(28);
    EXPECT_EQ(timeouts, 0);
    playOffline(31);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Matches, EveryMatchThatCannotBeMadeReportsAnError)
{
    Server().CreateMatchWithPlayer("bo", EBattleMode::Unknown, {}, onSuccess, onError);
    Server().CreateDuoMatch("bo", onSuccess, onError);
    Server().CreateDuoMatch("bo", onSuccess, onError);
    Play(0.1f);
    // A duel succeeds once its invitation has been taken; the second is refused before that, being too soon.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("UnknownRoomType", "GeneralError", "success"));

    // This match is still being made when the network goes, so it ends with NetworkIssue. The one
    // asked for while offline is refused at once with LoggedOut and returns false.
    Server().CreatePracticeMatch(onSuccess, onError);
    network->isConnected = false;
    NetworkManager::Instance()->CheckConnection();
    Play(0.1f);
    EXPECT_FALSE(Server().CreatePracticeMatch(onSuccess, onError));
    EXPECT_THAT(outcomes, ElementsAre("NetworkIssue", "LoggedOut"));
    // The duel that succeeded above only sent its invitation; its battle would start with bo's
    // answer.
    EXPECT_THAT(battles, IsEmpty());
}

TEST_F(Matches, AnInvitationGoesOutAndItsAnswerStartsThePendingDuel)
{
    Server().CreateDuoMatch("bo", onSuccess, onError);
    TextMap invitation = BosMail().at(0).Data;
    EXPECT_EQ(invitation["type"], "Invite");
    EXPECT_EQ(invitation["mode"], "ARDuo");
    EXPECT_EQ(invitation["profile"],
        Format(R"({{"user_id":"{0}","icon_id":0,"display_name":"{1}"}})", Profile().Id(), Profile().DisplayName()));
    EXPECT_THAT(battles, IsEmpty());

    // The answer carries nothing but its type. The battle data comes from the pending duel, hence
    // the match id of the invitation.
    BoSends({{"type", "Join"}});
    Play(3);
    EXPECT_TRUE(Server().JoinMatch(received.at(0)));
    EXPECT_EQ(battles.at(0).MatchId, invitation["match_id"]);

    // Once the battle is ready the duel is no longer pending, so the same answer has nothing left
    // to start.
    Server().BattleManager_onBattleReady();
    EXPECT_FALSE(Server().JoinMatch(received.at(0))) << "an answer holds no battle data of its own";
    EXPECT_EQ(battles.size(), 1U);
}

TEST_F(Matches, ReceivedRequestsComeOnceFromTheirTrueSenderAndMalformedOnesNotAtAll)
{
    // The first deletion fails, so requests can stay on the server and be fetched again. They
    // still have to reach the listener once each, and the mailbox has to end up empty.
    sandbox->Faults().FailNext("deleteRequests", EBackendErrorCode::InternalError);
    // Of these three, the one with the unreadable profile is not passed on. The complete
    // invitation becomes received[0], and the last, which lacks all battle data, becomes
    // received[1].
    BoSends({{"type", "Invite"}, {"profile", "{broken"}});
    BoSends({{"type", "Invite"}, {"duration", "60"}, {"mode", "ARDuo"}, {"match_id", "room-1"}, {"battle_data", "{}"},
        {"profile", R"({"user_id":"somebody else","icon_id":4,"display_name":"Bo"})"}});
    BoSends({{"type", "invite"}});
    Play(9);

    ASSERT_EQ(received.size(), 2U);
    // The profile claims another user id, but the id is taken from the sender of the request; only
    // the icon and the name come from the profile.
    EXPECT_EQ(received[0].SenderProfile, (ProfileData{"bo", 4, "Bo"}));
    EXPECT_EQ(received[0].Created.secsTo(received[0].Expired), 60);
    EXPECT_THAT(Server().Client()->GameRequests().WaitingRequests(), IsEmpty());

    // An invitation without battle data cannot be accepted, and a complete one only once.
    // Rejecting still works afterwards, and its message is the second in bo's mail, behind the
    // answer to the acceptance.
    EXPECT_FALSE(GameRequestsManager::AcceptBattleInvite(received[1]));
    EXPECT_TRUE(GameRequestsManager::AcceptBattleInvite(received[0]));
    EXPECT_FALSE(GameRequestsManager::AcceptBattleInvite(received[0]));
    EXPECT_TRUE(GameRequestsManager::RejectBattleInvite(received[0]));
    EXPECT_EQ(BosMail().at(1).Data, TextMap({{"type", "Reject"}}));
    // Unlike an answer to a duel, an invitation brings its own battle data, so no pending duel is
    // needed.
    EXPECT_TRUE(Server().JoinMatch(received[0]));
    EXPECT_EQ(battles.at(0).MatchId, "room-1");
}

TEST_F(Matches, TheQrMatchmakerInvitesAnyoneButThePlayer)
{
    struct Matchmaker final : Component, IMatchmakerQR {
        void Complete(const UserProfileObject& opponent) override { opponentId = opponent.Id(); }
        std::string opponentId;
    };
    auto& matchmaker = Spawn<Matchmaker>();
    std::function<void(const std::string&)> recognize;
    Server().SetMatchmakerFactory(
        [&](const std::string&, auto onRecognized, Event<const std::string&>& errors) -> IMatchmakerQR& {
            // Keeps the callback that the client expects to be called for each code read, so the
            // test can feed it any text without a camera.
            recognize = onRecognized;
            errors.Add(&listener, [this](const std::string& text) { outcomes.push_back(text); });
            return matchmaker;
        });
    Server().ShowQRMatchmaker({}, onError);

    // The blank text and the player's own id each give the error for a wrong code; only "bo" leads
    // to an invitation.
    for (const std::string& text : {std::string(" "), ServerManager::UserId(), std::string("bo")})
        recognize(text);
    EXPECT_EQ(BosMail().size(), 1U);
    EXPECT_EQ(matchmaker.opponentId, "bo");
    EXPECT_THAT(outcomes, ElementsAre(Translate("PUP_INCORRECT_QR"), Translate("PUP_INCORRECT_QR")));
}

} // namespace
} // namespace Skarn
