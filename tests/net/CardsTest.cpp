/*
 * Follows a card from its activation at the card web service, through the client's card cache, to
 * the game server that grants what it holds. Failures on the client's side reach the fixture's
 * list of errors, in order of arrival, while the game server's verdict comes back as a response
 * code in a service message. Three cases run against the sandbox in a real session, and the last
 * gives a cards manager a fake HTTP client, to feed it bad replies.
 */
#include "platform/http/HttpClient.h"
#include "tests/net/ClientTest.h"
#include "tests/support/FakeHttpClient.h"

namespace Skarn {
namespace {

using enum CardsManagerError;
using testing::ElementsAre;
using testing::IsEmpty;

struct Cards : ClientTest {
    void SetUp() override { LogIn(); }

    // Only starts the activation: the caller must play time or await the reply. A success adds
    // nothing to the errors.
    void Activate(const std::string& cardId, const std::string& ownerId = ServerManager::UserId())
    {
        OpenSession().CardsManager().ActivateCard(
            ownerId, cardId, [this](CardsManagerError code, const std::string&) { errors.push_back(code); });
    }

    // Sends a card record straight to the game server, past the web service and the cache, so that
    // a case can present a record of its own making. A reply without a code gives 0.
    int Show(const Json& record)
    {
        OpenSession().TransmitMessage(EMessageType::ActivateCard, {{"data", record}}, EServerFlags::None, {});
        return AwaitReply(EMessageType::ActivateCard).value("response_code", 0);
    }

    std::vector<CardsManagerError> errors;
};

TEST_F(Cards, ACardGivesItsHeroThenFragmentsAndTheRefreshComesFirst)
{
    Activate("SKARN-002-0001");
    Json reply = AwaitReply(EMessageType::ActivateCard);
    EXPECT_EQ(reply["response_code"], 20001);
    EXPECT_EQ(reply["card_id"], "SKARN-002-0001");
    EXPECT_EQ(reply["chests"][0]["chest_id"], "fighter");
    // No time is played between the reply and this check, so the hero must have reached the
    // client's cache before the reply did.
    EXPECT_TRUE(Owns("chev_02"));

    // Another card for a hero already owned: it brings 300 fragments instead, and the scan count
    // rises to 2.
    Activate("SKARN-002-0002");
    const Json chest = AwaitReply(EMessageType::ActivateCard)["chests"][0];
    EXPECT_EQ(chest["chest_id"], "shards");
    EXPECT_EQ(chest["fighters"], Json({{"chev_02", 1}}));
    EXPECT_EQ(chest["shards"], Json({{"chevs", 300}}));
    EXPECT_EQ(Profile().Upgrades().GetFighterUpgrade("chev_02").ScanCount, 2);

    Activate("SKARN-045-0001");
    reply = AwaitReply(EMessageType::ActivateCard);
    EXPECT_EQ(reply["chests"][0]["chest_id"], "CommonChest");
    // The chest's coins are read from the reply, so the check is that the balance equals the
    // initial 3000 plus whatever the chest reports.
    EXPECT_EQ(Coins(), 3000 + reply["chests"][0]["resource"]["coins"].get<int>());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Cards, UnknownSpentForgedAndBorrowedCardsGiveNothing)
{
    const std::string other = "an other/player?";
    sandbox->Accounts().Create(other);
    Activate("SKARN-002-0001", other);
    EXPECT_EQ(AwaitReply(EMessageType::ActivateCard)["response_code"], 20100);

    std::vector<CardData> theirs;
    OpenSession().CardsManager().FetchCards(other, [&](const std::vector<CardData>& cards) { theirs = cards; }, {});
    ASSERT_TRUE(PlayUntil([&] { return theirs.size() == 1; }));
    // Only the owner is changed in an otherwise genuine record, and the server must still refuse
    // it.
    theirs[0].OwnerId = ServerManager::UserId();
    EXPECT_EQ(Show(theirs[0].Serialize()), 20100);
    EXPECT_EQ(Show(nullptr), 20100);

    // Empties the client's card cache, so that what it held cannot decide the answers below.
    Server().LocalCache()->SetCache("cards_cache", CardsCache());
    // In turn a spent card, an unknown one, and two whose characters must survive the request
    // intact. Were the line break dropped, the third would activate SKARN-003-0001, which has to
    // be unspent further down.
    for (const char* cardId : {"SKARN-002-0001", "SKARN-092-0001", "SKARN-003-0001\n", "a&b=c"}) {
        Activate(cardId);
        Play(0.1f);
    }
    EXPECT_THAT(errors, ElementsAre(QRCODE_ALREADY_ACTIVATED, QRCODE_NOT_FOUND, QRCODE_NOT_FOUND, QRCODE_NOT_FOUND));
    EXPECT_FALSE(Owns("chev_02"));

    Activate("SKARN-003-0001");
    AwaitReply(EMessageType::ActivateCard);
    // The same genuine record shown a second time is refused with a code of its own, and the scan
    // count stays at 1.
    EXPECT_EQ(Show(Server().LocalCache()->GetCardsCache().Cards.at("SKARN-003-0001").Serialize()), 20101);
    EXPECT_EQ(ServerAccount().Heroes.at("chev_03").ScanCount, 1);
}

TEST_F(Cards, ACardWhoseMessageWasLostIsGrantedOnceAtTheNextSession)
{
    Activate("SKARN-002-0001");
    ServiceManager::TerminateSession("test");
    Play(0.1f);
    EXPECT_THAT(errors, ElementsAre(ACTIVATION_REQUEST_EXCEPTION));

    // The message that would claim the second card is lost on its way to the game server, so its
    // hero is missing until a later session claims it.
    sandbox->Faults().DropNextRequest(EMessageType::ActivateCard);
    Activate("SKARN-003-0001");
    Play(0.1f);
    EXPECT_TRUE(Owns("chev_02"));
    EXPECT_FALSE(Owns("chev_03"));

    RestartSandbox();
    LogIn();
    OpenSession();
    Play(0.1f);
    EXPECT_TRUE(Owns("chev_03"));
    EXPECT_EQ(ServerAccount().Heroes.at("chev_02").ScanCount, 1);

    // With both cards granted, one more session must find nothing left to validate.
    logged.clear();
    ServiceManager::TerminateSession("test");
    OpenSession();
    EXPECT_EQ(CountLogged("ValidateCards"), 0);
}

TEST_F(Cards, EachBadReplyOfTheWebServiceHasItsCode)
{
    FakeHttpClient& http = FakeHttpClient::Install();
    CardsManager cards(
        std::make_unique<CardsServerClient>(http, "https://cards"), *Server().LocalCache(), OpenSession());
    const auto onError = [this](CardsManagerError code, const std::string&) { errors.push_back(code); };

    struct Case {
        int status;
        const char* body;
        CardsManagerError ofActivation;
        CardsManagerError ofFetch;
    };
    // The data field is JSON text within a string, so it can fail at several depths: absent, text
    // that is no list, or a list whose record is incomplete. Activation reports all three as a
    // failed save, while fetching tells them apart.
    const Case cases[] = {
        {0, "", ACTIVATION_REQUEST_EXCEPTION, FETCHING_REQUEST_EXCEPTION},
        {404, "", ACTIVATION_REQUEST_ERROR, FETCHING_REQUEST_ERROR},
        {200, "<html>", UNHANDLED_EXCEPTION, UNHANDLED_EXCEPTION},
        {200, "{}", UNKNOWN, UNKNOWN},
        {200, R"({"result":"ERROR","ErrorCode":"2"})", QRCODE_ALREADY_ACTIVATED, QRCODE_ALREADY_ACTIVATED},
        {200, R"({"result":"ERROR","ErrorCode":"42"})", UNKNOWN, UNKNOWN},
        {200, R"({"result":"OK"})", SAVING_TO_CACHE_FAILED, FETCHING_RESPONSE_NO_DATA},
        {200, R"({"result":"OK","data":"7"})", SAVING_TO_CACHE_FAILED, UNHANDLED_EXCEPTION},
        {200, R"({"result":"OK","data":"[{\"CardType\":\"t\",\"CardId\":\"c\"}]"})", SAVING_TO_CACHE_FAILED,
            SAVING_TO_CACHE_FAILED},
    };
    for (const Case& each : cases) {
        cards.ActivateCard("a/b", "c", onError);
        cards.FetchCards("a/b", {}, onError);
        // The owner "a/b" goes into the form as it is, but in the path its slash has to be
        // escaped, or it would split the address.
        EXPECT_EQ(http.requests.at(0).url, "https://cards/api/activate");
        EXPECT_EQ(http.requests.at(0).form, HttpForm({{"OwnerID", "a/b"}, {"CardQR", "c"}}));
        EXPECT_EQ(http.requests.at(1).url, "https://cards/api/fetch/a%2Fb");
        // The activation was requested first and is answered first, which fixes the order of the
        // two codes expected below. Status 0 is a request that got no HTTP reply at all.
        while (!http.requests.empty())
            http.Answer(each.status, each.body, each.status == 0 ? EHttpState::Error : EHttpState::Finished);
        // The exchange also empties the list for the next row.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(each.ofActivation, each.ofFetch)) << each.body;
    }
    EXPECT_FALSE(cards.IsCacheContainsCard("c"));
}

} // namespace
} // namespace Skarn
