/*
 * Queues each HTTP request that the code under test sends, and ends them one at a time, oldest
 * first, when the test calls for it. Nothing is answered on its own: a request stays open until
 * the test answers it, and its callbacks then run on the test's own call stack.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/http/HttpClient.h"

#include <deque>

namespace Skarn {

/// Takes the place of the platform's HTTP client and lets the test answer each request by hand.
class FakeHttpClient final : public IHttpClient {
public:
    static FakeHttpClient& Install()
    {
        auto client = std::make_unique<FakeHttpClient>();
        FakeHttpClient& installed = *client;
        Platform::Current().SetHttp(std::move(client));
        return installed;
    }

    std::shared_ptr<IHttpCall> Send(HttpRequest request) override
    {
        requests.push_back(std::move(request));
        return std::make_shared<Call>();
    }

    /// Ends the oldest request that is still open.
    void Answer(int statusCode, std::string body, EHttpState state = EHttpState::Finished)
    {
        // The request is copied and leaves the queue before its callbacks run, since a callback
        // may send another one. With no open request, at() throws std::out_of_range.
        const HttpRequest request = requests.at(0);
        requests.pop_front();
        HttpResponse response{.state = state, .statusCode = statusCode};
        if (request.onHeaders && statusCode != 0)
            request.onHeaders(response);
        if (request.onFragment && response.HasSuccessStatus())
            request.onFragment(body);
        else
            response.body = std::move(body);
        request.onFinished(response);
    }

    void Fail() { Answer(0, {}, EHttpState::Error); }

    std::deque<HttpRequest> requests;

private:
    struct Call final : IHttpCall {
        EHttpState State() const override { return state; }
        void Abort() override { state = EHttpState::Aborted; }

        EHttpState state = EHttpState::Pending;
    };
};

} // namespace Skarn
