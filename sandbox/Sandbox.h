#pragma once

#include "sandbox/SandboxContext.h"

#include <memory>

class QHttpServer;

namespace Skarn {

class BackendService;
class CardService;
class ContentService;
class Listener;
class RoomDirectory;

/// Stands in for every hosted service, on one port. It needs a Qt event loop but no Engine, and its time moves only
/// through Advance, so it runs as a program of its own or inside a test.
class Sandbox {
public:
    /// Listens at once. Throws std::runtime_error when the port, the content or the data folder is unusable.
    explicit Sandbox(SandboxOptions options = {});
    ~Sandbox();

    quint16 Port() const;
    /// The address for a client's --server option.
    std::string Url() const;

    void Advance(double seconds);
    /// Whether every client has read all that the sandbox sent it. When this holds and no Engine::Busy token lives,
    /// no frame is under way in either direction, and a test may let time pass.
    bool IsIdle() const;
    /// While offline, every connection is cut and new ones are turned away.
    void SetOffline(bool isOffline);

    /// Gives "coins", a hero, a piece of gear, or the fragments of a class (by its id) to every account, present and
    /// future. Open service sessions get a refresh. Throws std::invalid_argument for anything else.
    void Grant(const std::string& what, int count = 1);

    SandboxContext& Context() { return m_context; }
    AccountStore& Accounts() { return m_context.Accounts; }
    SandboxFaults& Faults() { return m_context.Faults; }
    QHttpServer& Http() { return *m_http; }
    ContentService& Content() { return *m_content; }
    RoomDirectory& Rooms();
    ServiceRoutes& Service() { return m_context.Service; }

private:
    void AddServices();

    SandboxContext m_context;
    std::unique_ptr<QHttpServer> m_http;
    std::unique_ptr<ContentService> m_content;
    Listener* m_listener;
    std::unique_ptr<CardService> m_cards;
    std::unique_ptr<BackendService> m_backend;
};

} // namespace Skarn
