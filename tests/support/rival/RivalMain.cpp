// A second player for the duel journeys: a whole client in a process of its own, played by taps.
//
// Before each frame it writes "frame" and waits for "step", which keeps it on the clock of the test however loaded the
// machine is. Any other line is an order; when that is carried out, it writes "done" and the outcome.

#include "engine/Time.h"
#include "net/ServerManager.h"
#include "tests/support/journey/BattleJourney.h"
#include "tests/support/journey/HostLine.h"

#include <QGuiApplication>

#include <iostream>

using namespace Skarn;

namespace {

class RivalClient final : public BattleJourney {
public:
    RivalClient(const std::string& serverUrl, const std::string& dataFolder)
    {
        options.platform.serverUrl = serverUrl;
        options.platform.dataFolder = dataFolder;
    }

    void TestBody() override
    {
        LaunchToMenu();
        std::string outcome = ServerManager::UserId();
        while (true) {
            std::cout << "done " << outcome << std::endl;
            while (m_order.empty())
                Step();
            outcome = CarryOut(std::exchange(m_order, {}));
        }
    }

private:
    void KeepInStep() override
    {
        std::cout << "frame" << std::endl;
        for (std::string line = ReadHostLine(); line != "step"; line = ReadHostLine())
            m_order = line;
    }

    std::string CarryOut(const std::string& order)
    {
        constexpr float Patience = 120;
        const std::string verb = order.substr(0, order.find(' '));
        const std::string object = order.substr(order.find(' ') + 1);

        if (verb == "tap")
            Play().Tap(object, Patience);
        else if (verb == "read")
            Require(
                order, [&] { return Time::FrameCount() % 10 == 0 && Play().Reads(object); }, Patience);
        else if (verb == "team")
            PickTeam();
        else if (verb == "fight")
            return FightToResult(EEffort::None) ? "won" : "lost";
        else
            throw std::runtime_error("Unknown order: " + order);
        return {};
    }

    std::string m_order;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: rival-client SERVER_URL DATA_DIR\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qunsetenv("SKARN_SCREENSHOTS");
    qunsetenv("SKARN_LANGUAGE");
    const QGuiApplication application(argc, argv);
    try {
        RivalClient(argv[1], argv[2]).TestBody();
    } catch (const std::exception& failure) {
        std::cerr << "rival-client: " << failure.what() << '\n';
    }
    return 1;
}
