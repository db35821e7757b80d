/*
 * Puts the client's network layer and a sandbox server on one stepped clock and gives tests the
 * means to launch, log in, open sessions and wait. PlayUntil is the core: it alternates Qt's
 * events, an engine step and a sandbox step until a condition holds, and the other waits are built
 * on it. The log lines gathered from construction on serve as evidence for the cases.
 */
#include "tests/net/ClientTest.h"

#include "core/config/RemoteConfigManager.h"
#include "core/save/GameData.h"
#include "data/tables/SkarnSettings.h"
#include "engine/MainThread.h"
#include "net/login/LogInManager.h"
#include "net/reachability/NetworkManager.h"
#include "net/requests/GameRequestsManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace Skarn {
namespace {

using namespace std::chrono_literals;

/// Coarser than a real frame: these tests wait out long time limits.
constexpr float CoarseFrameSeconds = 0.05f;

// Keeps the tables alive as long as the engine holds this component.
class TablesOwner final : public Component {
    SkarnSettings m_tables;
};

} // namespace

ClientTest::ClientTest()
{
    // Added before the sandbox starts, so that messages from its start are gathered too.
    Log::OnMessage().Add(&listener, [this](Log::ELevel, const std::string& message) { logged.push_back(message); });
    RestartSandbox();
}

void ClientTest::Launch()
{
    Restart(sandbox->Url());
    network = &FakeNetwork::Install();
    LocalServer::CheckReinstall();
    GameData::Create();
    RemoteConfigManager::LoadAtStartup();
    Spawn<TablesOwner>();
    LogInManager::LoadAtStartup();
    NetworkManager::CreateSingleton();
    ServerManager::CreateSingleton();
    Spawn<GameRequestsManager>();
    LogInManager::TryLogin();
}

void ClientTest::LogIn()
{
    Launch();
    ASSERT_TRUE(PlayUntil(ServerManager::IsReady));
    Play(0.2f);
}

void ClientTest::RestartSandbox()
{
    // emplace ends the old sandbox before it builds the new one. Both use the same folder, so
    // accounts outlive the restart.
    sandbox.emplace(SandboxOptions{.DataFolder = temporaryFolder.filePath("sandbox").toStdString()});
}

ServiceManager& ClientTest::OpenSession()
{
    ServiceManager::NewSession({});
    EXPECT_TRUE(PlayUntil(ServiceManager::IsReady));
    return ServiceManager::GetOrCreate();
}

bool ClientTest::PlayUntil(const std::function<bool()>& condition, float seconds)
{
    // A second limit in real time: the stepped clock stands still while work is in flight, so the
    // limit on game time alone might never be reached.
    const QDeadlineTimer patience(60s);
    const double end = engine.Clock().now + seconds;
    while (!condition()) {
        if (engine.Clock().now >= end || patience.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // While anything is under way, the step is zero seconds long. A reply thus costs no game
        // time however slow the machine is, and time limits under test do not run out because of
        // the socket.
        const bool isInFlight = Engine::Busy::IsAny() || !sandbox->IsIdle() || MainThread::HasPending();
        const float delta = isInFlight ? 0 : CoarseFrameSeconds;
        engine.Step(delta);
        sandbox->Advance(delta);
    }
    return true;
}

void ClientTest::Play(float seconds)
{
    const double end = engine.Clock().now + seconds;
    // The extra second keeps the limit behind the awaited moment, so that coarse frames do not
    // make this fail.
    EXPECT_TRUE(PlayUntil([&] { return engine.Clock().now >= end; }, seconds + 1));
}

Json ClientTest::AwaitReply(EMessageType type)
{
    Json reply;
    // Listening begins with this call and ends on return. A message whose payload is null does not
    // end the wait.
    const Subscription subscription = ServiceManager::onNewMessage.Subscribe([&](const IncomingMessageData& message) {
        if (message.Code == type)
            reply = message.Data;
    });
    EXPECT_TRUE(PlayUntil([&] { return !reply.is_null(); }));
    return reply;
}

bool ClientTest::Owns(const std::string& heroId)
{
    // Looks in the client's cache and not at the server's account, so it tells what the client has
    // been told.
    return Server().LocalCache()->GetCache<FightersData<>>("fighters").Fighters.contains(heroId);
}

int ClientTest::CountLogged(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace Skarn
