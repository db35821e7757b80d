/*
 * Builds one server from the shared context, an HTTP server, the content, card and backend
 * services and a listening port, and lets its owner steer it. The constructor binds the port
 * before it adds routes and rooms, and connections wait until the caller's event loop runs. Time
 * moves through Advance, while Grant edits the accounts first and then tells the players in open
 * service rooms.
 */
#include "sandbox/Sandbox.h"

#include "net/protocol/RoomTypes.h"
#include "sandbox/Listener.h"
#include "sandbox/accounts/Loot.h"
#include "sandbox/accounts/PlayerObject.h"
#include "sandbox/backend/BackendService.h"
#include "sandbox/battle/BattleServices.h"
#include "sandbox/cards/CardService.h"
#include "sandbox/content/ContentService.h"
#include "sandbox/database/DatabaseRoutes.h"
#include "sandbox/service/AccountRequests.h"
#include "sandbox/service/GearRequests.h"
#include "sandbox/service/ServiceRoom.h"

#include <QHttpServer>

namespace Skarn {

Sandbox::Sandbox(SandboxOptions options)
    : m_context(std::move(options))
    , m_http(std::make_unique<QHttpServer>())
    , m_content(std::make_unique<ContentService>(m_context.Options, *m_http))
    , m_cards(std::make_unique<CardService>(m_context, *m_http))
    , m_backend(std::make_unique<BackendService>(m_context, *m_http))
{
    // Held by a unique pointer so that a failed listen, which throws, still frees it.
    auto listener = std::make_unique<Listener>();
    if (!listener->listen(m_context.Options.Address, m_context.Options.Port)) {
        throw std::runtime_error(
            fmt::format("Cannot listen on port {}: {}", m_context.Options.Port, listener->errorString().toStdString()));
    }
    // The plain pointer serves Port, Url and SetOffline, and is valid only as long as m_http
    // lives.
    m_listener = listener.release();
    m_http->bind(m_listener); // Takes ownership.
    // Must follow the initialisers, because Rooms() reaches through m_backend.
    AddServices();
}

// Defined here because the unique pointers can delete their objects only where those classes are
// complete.
Sandbox::~Sandbox() = default;

/// Everything that the sandbox offers is plugged in here: HTTP routes, service requests and room types.
void Sandbox::AddServices()
{
    AddDatabaseRoutes(Http(), m_context.Database, m_context.Settings.SharedKey);
    AddAccountRequests(Service());
    AddGearRequests(Service());
    Rooms().Register(
        RoomTypes::SERVICE, [](RoomSetup setup) { return std::make_unique<ServiceRoom>(std::move(setup)); });
    AddBattleServices(Rooms(), Service());
}

quint16 Sandbox::Port() const
{
    // When the options ask for port 0, this is the port that the system chose.
    return m_listener->serverPort();
}

std::string Sandbox::Url() const
{
    QUrl url;
    url.setScheme("http");
    url.setHost(m_listener->serverAddress().toString());
    url.setPort(Port());
    return url.toString().toStdString();
}

void Sandbox::Advance(double seconds)
{
    // Due timers run first, so the sweep sees the state that they leave.
    m_context.Clock.Advance(seconds);
    m_backend->Sweep();
}

bool Sandbox::IsIdle() const
{
    return m_backend->IsIdle();
}

void Sandbox::SetOffline(bool isOffline)
{
    // The backend closes its connections with a reason before the listener aborts the sockets that
    // are left.
    if (isOffline)
        m_backend->CloseConnections("Connection lost");
    m_listener->SetOffline(isOffline);
}

void Sandbox::Grant(const std::string& what, int count)
{
    const ContentTables& tables = m_context.Tables;
    const auto& classes = tables.CharactersSettings().classFragments;
    const bool isHero = tables.CharactersSettings().Find(what) != nullptr;
    ChestData chest;
    if (what == "coins")
        chest.SetCoins(count);
    else if (tables.GearsSettings().Find(what))
        chest.Gear[what] = count;
    else if (std::ranges::count(classes, what, &ClassFragmentInfo::ClassId) > 0)
        chest.Shards[what] = count;
    else if (!isHero)
        throw std::invalid_argument("There is nothing to grant by the name " + what);

    // The name has been checked by now, so an unknown one changes no account.
    Accounts().EditAll([&](Account& account) {
        Loot::Grant(tables, chest, account);
        // Indexing creates a hero that is not yet owned, at level 1 with 0 scans, so a count of 2
        // leaves it with 2.
        if (isHero)
            account.Heroes[what].ScanCount += count;
    });
    for (const Room* room : Rooms().OfType(RoomTypes::SERVICE)) {
        for (RoomPlayer* player : room->JoinedPlayers())
            player->Send(
                EMessageType::Service, PlayerObject::Refresh(Accounts().Get(player->UserId()), m_context.Settings));
    }
}

RoomDirectory& Sandbox::Rooms()
{
    return m_backend->Rooms();
}

} // namespace Skarn
