#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Skarn {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// One ICMP echo under way. Destroying it gives up.
class IPing {
public:
    virtual ~IPing() = default;

    /// The round trip in milliseconds, negative after a failure; none while the answer is awaited.
    virtual std::optional<int> Poll() = 0;
};

/// What the device knows of its network.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// Whether there is a way out at all, not whether anything answers at its end.
    virtual NetworkReachability InternetReachability() const = 0;
    /// Many systems let only privileged programs send ICMP.
    virtual bool CanPing() const = 0;
    virtual std::unique_ptr<IPing> Ping(const std::string& address) = 0;
};

} // namespace Skarn
