/*
 * Supplies the two kinds of probe and builds one target for each configured address. A ping is
 * polled on each Update, while an HTTP request reports through a callback; both end in Done or
 * Fail of the base class, which then calls OnStop to let go of the probe.
 */
#include "net/reachability/Checkers.h"

#include "platform/Platform.h"
#include "platform/http/HttpClient.h"
#include "platform/network/Network.h"

namespace Skarn {

class PINGChecker::PingerObject final : public CheckerObject {
public:
    using CheckerObject::CheckerObject;

private:
    void DoCheck() override { m_ping = Platform::Current().Network().Ping(Address()); }

    void OnUpdate() override
    {
        // No value means the ping is still under way, and a negative one means it failed. A round
        // trip of 250 milliseconds is passed on as 0.25 seconds.
        const std::optional<int> roundTrip = m_ping->Poll();
        if (roundTrip && *roundTrip < 0)
            Fail(-1);
        else if (roundTrip)
            Done(std::chrono::duration<float>(std::chrono::milliseconds(*roundTrip)).count());
    }

    void OnStop() override { m_ping.reset(); }

    std::unique_ptr<IPing> m_ping;
};

class HTTPChecker::HTTPCheckerObject final : public CheckerObject {
public:
    using CheckerObject::CheckerObject;

private:
    void DoCheck() override
    {
        const auto onFinished = [this](const HttpResponse& response) {
            // Without an answer the time limit decides. An earlier request of this target ends as Aborted.
            if (response.IsSuccess())
                Done(CheckTime());
            else if (response.state == EHttpState::Finished)
                Fail(CheckTime());
        };
        m_request = Platform::Current().Http().Send(
            {.url = Address(), .timeout = TimeLimit(), .onFinished = Guard(onFinished)});
    }

    void OnStop() override
    {
        // The request is null when the target is stopped between Start and its first Update, and
        // then there is nothing to abort.
        if (const auto request = std::exchange(m_request, nullptr))
            request->Abort();
    }

    std::shared_ptr<IHttpCall> m_request;
};

void PINGChecker::OnInit(const CheckerRemoteSettings& settings)
{
    for (const std::string& address : settings.PingServers)
        AddTarget(std::make_unique<PingerObject>(address, settings.Timeout));
}

void HTTPChecker::OnInit(const CheckerRemoteSettings& settings)
{
    for (const std::string& url : settings.HostServers)
        AddTarget(std::make_unique<HTTPCheckerObject>(url, settings.Timeout));
}

} // namespace Skarn
