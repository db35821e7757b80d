/*
 * Answers questions about the network from public fields that the test may change at any moment,
 * and counts the pings asked for. A ping takes its result when it is created, so a later change of
 * roundTrip reaches only later pings.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/network/Network.h"

namespace Skarn {

/// Takes the place of the device's network, and is whatever the test says.
class FakeNetwork final : public INetwork {
public:
    static FakeNetwork& Install()
    {
        auto network = std::make_unique<FakeNetwork>();
        FakeNetwork& installed = *network;
        Platform::Current().SetNetwork(std::move(network));
        return installed;
    }

    NetworkReachability InternetReachability() const override
    {
        return isConnected ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
    }

    bool CanPing() const override { return canPing; }

    std::unique_ptr<IPing> Ping(const std::string&) override
    {
        ++pingCount;
        return std::make_unique<FinishedPing>(roundTrip);
    }

    bool isConnected = true;
    bool canPing = true;
    /// Negative for pings that fail.
    int roundTrip = 20;
    int pingCount = 0;

private:
    struct FinishedPing final : IPing {
        explicit FinishedPing(int milliseconds)
            : result(milliseconds)
        {
        }

        // Done at the first poll: the optional holds a value even when that value is negative.
        std::optional<int> Poll() override { return result; }

        int result;
    };
};

} // namespace Skarn
