/*
 * Claims a printed card for an account over HTTP, and later turns the signed claim into loot when
 * the game sends it back. Activate writes the owner into the Cards table and answers with a
 * signature over card and owner, and Fetch lists the claims again. Redeem checks that signature
 * and grants the content. The account's GrantedCards ties the two halves together: once a card is
 * listed there, both refuse it.
 */
#include "sandbox/cards/CardService.h"

#include "data/stats/UpgradeSettings.h"
#include "net/protocol/ResponseCodes.h"
#include "platform/backend/BackendFrames.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/Signatures.h"
#include "sandbox/accounts/Loot.h"

#include <QHttpServer>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace Skarn {
namespace {

using namespace CardActivationCodes;

constexpr char NEW_HERO_CHEST[] = "fighter";
constexpr char REPEATED_HERO_CHEST[] = "shards";

/// Made at the first start and kept with the cards that it has signed.
std::string LoadSigningKey(SqlDatabase& database)
{
    // A secret is drawn at each start, but the insert is ignored when the row exists, so the one
    // read back below is the one first stored. A changed key would make Redeem refuse every card
    // signed before.
    std::array<quint32, 8> secret{};
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    database.Execute("CREATE TABLE IF NOT EXISTS Keys (Name TEXT PRIMARY KEY, Secret TEXT NOT NULL)");
    // Eight words of eight hex digits each give a text of 64 characters.
    database.Execute("INSERT OR IGNORE INTO Keys VALUES ('cards', ?)", {fmt::format("{:08x}", fmt::join(secret, ""))});
    return std::get<std::string>(database.QueryFirst("SELECT Secret FROM Keys WHERE Name = 'cards'").value().front());
}

Json Refuse(CardsManagerError error)
{
    return {{"result", "ERROR"}, {"ErrorCode", std::to_string(static_cast<int>(error))}};
}

// Turns an exception from the handler into an ordinary JSON refusal, so the client gets a body
// that it can read in either case.
QHttpServerResponse Respond(SandboxContext& context, const std::function<Json()>& serve)
{
    Json reply;
    try {
        reply = serve();
    } catch (const std::exception& failure) {
        context.Logger.LogError(std::string("A request to the card service failed: ") + failure.what());
        reply = Refuse(CardsManagerError::DATABASE_UPDATE_ERROR);
    }
    return {"application/json", QByteArray::fromStdString(WriteJson(reply))};
}

std::string FormField(const QHttpServerRequest& request, const QString& name)
{
    // A form writes a space as "+", which QUrlQuery leaves alone. The replacement has to come
    // before decoding, or a real plus, sent as "%2B", would become a space too.
    const QUrlQuery form(QString::fromUtf8(request.body().replace('+', ' ')));
    return form.queryItemValue(name, QUrl::FullyDecoded).toStdString();
}

/// A record may also come as its JSON text. One that is unreadable gives an invalid card.
CardData ReadCard(const Json& record)
{
    try {
        return FromJson<CardData>(record.is_string() ? JsonMapper::ParseEmbedded(record) : record);
    } catch (const CodecError&) {
        return {};
    }
}

bool HasGranted(const Account& account, const std::string& cardId)
{
    return std::ranges::count(account.GrantedCards, cardId) > 0;
}

// The chest names the hero in both cases. A hero that the account already has changes the chest's
// id and adds shards of the hero's caste.
ChestData GrantHero(const ContentTables& tables, Account& account, const std::string& heroId)
{
    ChestData chest{NEW_HERO_CHEST};
    chest.Fighters[heroId] = 1;
    if (account.Heroes.contains(heroId)) {
        chest.ChestId = REPEATED_HERO_CHEST;
        chest.Shards[tables.CharactersSettings().GetCasteName(heroId)] = UpgradeSettings::Get().CardFrCount;
    }
    // Indexing adds a hero that is not there yet, so the test for a repeated hero must come before
    // this line.
    ++account.Heroes[heroId].ScanCount;
    return chest;
}

} // namespace

// The routes and handlers registered here keep a pointer to this service, so it must live as long
// as they can be called. The Cards table is created first because the routes query it.
CardService::CardService(SandboxContext& context, QHttpServer& http)
    : m_context(context)
    , m_catalog(context.Tables, context.Options.ContentFolder())
    , m_signingKey(LoadSigningKey(context.Database))
{
    context.Database.Execute("CREATE TABLE IF NOT EXISTS Cards (CardId TEXT PRIMARY KEY, OwnerId TEXT NOT NULL)");

    http.route("/api/activate", QHttpServerRequest::Method::Post, [this](const QHttpServerRequest& request) {
        return Respond(
            m_context, [&] { return Activate(FormField(request, "OwnerID"), FormField(request, "CardQR")); });
    });
    http.route(
        "/api/fetch/<arg>", QHttpServerRequest::Method::Get, [this](const QUrl&, const QHttpServerRequest& request) {
            // The path "/api/fetch/abc" splits at the slashes into "", "api", "fetch" and "abc",
            // so the owner is field 3. With no end given, an id that has slashes itself stays
            // whole.
            const QString ownerId = request.url().path().section('/', 3);
            return Respond(m_context, [&] { return Fetch(ownerId.toStdString()); });
        });
    context.Service.Handle(EMessageType::ActivateCard, std::bind_front(&CardService::OnActivateCard, this));
    context.Service.Handle(EMessageType::ValidateCards, std::bind_front(&CardService::OnValidateCards, this));
}

// Unknown cards and owners are refused before the insert, so neither leaves a row behind.
Json CardService::Activate(const std::string& ownerId, const std::string& cardId)
{
    if (!m_catalog.Find(cardId))
        return Refuse(CardsManagerError::QRCODE_NOT_FOUND);
    const std::optional<Account> owner = m_context.Accounts.Find(ownerId);
    if (!owner)
        return Refuse(CardsManagerError::DATABASE_UPDATE_ERROR);

    // Its owner may ask again until the card has been granted: the first answer may have been lost.
    m_context.Database.Execute("INSERT OR IGNORE INTO Cards VALUES (?, ?)", {cardId, ownerId});
    // CardId is the primary key, so the insert does nothing for a card that is already claimed,
    // and this query tells whose it is. If A has claimed the card, B's insert is ignored and B's
    // query finds no row, while A's finds one and A gets the same answer again.
    if (!m_context.Database.QueryFirst("SELECT 1 FROM Cards WHERE CardId = ? AND OwnerId = ?", {cardId, ownerId})
        || HasGranted(*owner, cardId))
        return Refuse(CardsManagerError::QRCODE_ALREADY_ACTIVATED);

    Json reply = {{"result", "OK"}};
    reply.update(Describe(ownerId, cardId));
    return reply;
}

Json CardService::Fetch(const std::string& ownerId) const
{
    Json cards = Json::array();
    for (const SqlRow& row :
        m_context.Database.Query("SELECT CardId FROM Cards WHERE OwnerId = ? ORDER BY rowid", {ownerId})) {
        // A stored card may have left the catalogue since it was claimed. It is skipped, because
        // Describe needs a card that Find knows.
        if (const std::string& cardId = std::get<std::string>(row.front()); m_catalog.Find(cardId))
            cards.push_back(Describe(ownerId, cardId));
    }
    // The list goes out as JSON text within the reply, not as a nested array.
    return {{"result", "OK"}, {"data", WriteJson(cards)}};
}

// Dereferences the result of Find unchecked: callers must have looked the card up first.
Json CardService::Describe(const std::string& ownerId, const std::string& cardId) const
{
    return {{"CardType", m_catalog.Find(cardId)->CardType}, {"CardId", cardId}, {"CardIdSign", Sign(ownerId, cardId)}};
}

// Binds the card to one owner. An id that the catalogue accepts holds no newline, so the joined
// text can be split in only one way.
std::string CardService::Sign(const std::string& ownerId, const std::string& cardId) const
{
    return BackendFrames::CalcAuth(cardId + "\n" + ownerId, m_signingKey);
}

void CardService::OnActivateCard(ServiceRequest& request)
{
    // The record is the payload's one member: under "data" or, from the debug panel, under the card's id.
    const CardData card = request.Data.size() == 1 ? ReadCard(request.Data.front()) : CardData();
    ChestData chest;
    const int code = Redeem(request, card, chest);

    Json reply = {{JSONFields::RESPONSE_CODE, code}, {JSONFields::CARD_ID, card.CardId}};
    if (code == CAC_ACTIVATION_SUCCESS) {
        reply[JSONFields::CHESTS] = Json::array({ToJson(chest)});
        // Ahead of the reply, whose popups read the new scan count.
        request.ReplyWithRefresh(EMessageType::Service);
    }
    request.Reply(EMessageType::ActivateCard, reply);
}

// The codes from Redeem are dropped: a card that is invalid or already granted is passed over, and
// the rest are still granted. One refresh at the end covers them all.
void CardService::OnValidateCards(ServiceRequest& request)
{
    for (const Json& record : request.Data) {
        ChestData chest;
        Redeem(request, ReadCard(record), chest);
    }
    request.ReplyWithRefresh(EMessageType::Service);
}

int CardService::Redeem(ServiceRequest& request, const CardData& card, ChestData& chest)
{
    Account& account = request.Player;
    const CardKind* kind = m_catalog.Find(card.CardId);
    // The signature is computed anew for the requesting account and stands in for a look at the
    // Cards table. The test for a null kind comes first, so only ids from the catalogue are
    // signed.
    if (!kind || card.OwnerId != account.UserId || !SignaturesMatch(card.CardIdSign, Sign(account.UserId, card.CardId)))
        return CAC_NOT_VALID;
    if (HasGranted(account, card.CardId))
        return CAC_ALREADY_ACTIVATED;

    Dice dice(m_context.Random());
    // An empty ChestId marks a hero's card; any other card rolls the chest that it names.
    chest = kind->ChestId.empty() ? GrantHero(m_context.Tables, account, kind->CardType)
                                  : Loot::RollChest(m_context.Tables, kind->ChestId, account, dice);
    Loot::Grant(m_context.Tables, chest, account);
    // Listed only after the grant, so a card whose grant throws is not marked as used.
    account.GrantedCards.push_back(card.CardId);
    return CAC_ACTIVATION_SUCCESS;
}

} // namespace Skarn
