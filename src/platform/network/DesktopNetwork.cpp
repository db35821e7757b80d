/*
 * Tells whether the desktop has a network and times ICMP echoes to a host. Reachability comes from
 * the system's interfaces, and only when none of them leads out is a server on this machine probed
 * over TCP. A ping looks its host up asynchronously, sends one echo and is then polled, so the
 * lookup needs a running Qt event loop to finish.
 */
#include "platform/network/DesktopNetwork.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Skarn {
namespace {

constexpr int FAILED_PING = -1;
/// Loopback accepts or refuses at once; this only bounds the wait on a machine in trouble.
constexpr int LOCAL_CONNECT_MILLISECONDS = 100;

/// An unprivileged ICMP socket, for which the kernel fills in the checksum and sorts out the replies.
class IcmpSocket {
public:
    IcmpSocket() = default;
    // A copy would close the same descriptor a second time.
    IcmpSocket(const IcmpSocket&) = delete;
    ~IcmpSocket()
    {
        if (IsOpen())
            close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }

    bool SendEcho(quint32 address) const
    {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = htonl(address);
        icmphdr echo{};
        echo.type = ICMP_ECHO;
        return sendto(m_descriptor, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&target), sizeof target) > 0;
    }

    bool HasReply() const
    {
        icmphdr reply{};
        return recv(m_descriptor, &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY;
    }

private:
    // Negative where the system refuses such a socket, and then SendEcho fails too. It does not
    // block, so HasReply returns at once when nothing has arrived.
    int m_descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
};

class IcmpPing final : public IPing, QObject {
public:
    explicit IcmpPing(const std::string& address)
    {
        // The lookup is tied to this object, so a ping destroyed before the answer gets no
        // callback.
        QHostInfo::lookupHost(QString::fromStdString(address), static_cast<QObject*>(this),
            [this](const QHostInfo& host) { Send(host.addresses()); });
    }

    std::optional<int> Poll() override
    {
        // The timer is valid only once an echo has gone out. The time runs until the poll that
        // finds the reply, so it is only as fine as the polling is frequent.
        if (!m_result && m_sinceSent.isValid() && m_socket.HasReply())
            m_result = static_cast<int>(m_sinceSent.elapsed());
        return m_result;
    }

private:
    void Send(const QList<QHostAddress>& addresses)
    {
        const auto target = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
        if (target != addresses.end() && m_socket.SendEcho(target->toIPv4Address()))
            m_sinceSent.start();
        else
            m_result = FAILED_PING;
    }

    IcmpSocket m_socket;
    QElapsedTimer m_sinceSent;
    std::optional<int> m_result;
};

bool LeadsOut(const QNetworkInterface& interface)
{
    // Qt counts the addresses of private networks as global, but not link-local ones, which an
    // interface can have without any router.
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack)
        && std::ranges::any_of(interface.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
}

} // namespace

DesktopNetwork::DesktopNetwork(QUrl serverUrl)
    : m_serverUrl(std::move(serverUrl))
{
}

NetworkReachability DesktopNetwork::InternetReachability() const
{
    const bool isReachable =
        std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOut) || IsLocalServerAnswering();
    return isReachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool DesktopNetwork::CanPing() const
{
    return IcmpSocket().IsOpen();
}

std::unique_ptr<IPing> DesktopNetwork::Ping(const std::string& address)
{
    return std::make_unique<IcmpPing>(address);
}

bool DesktopNetwork::IsLocalServerAnswering() const
{
    // QHostAddress parses literal addresses and looks up no names. Any name but localhost gives a
    // null address, which is not loopback.
    const QHostAddress address(m_serverUrl.host() == "localhost" ? "127.0.0.1" : m_serverUrl.host());
    if (!address.isLoopback())
        return false;

    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    QTcpSocket probe;
    // An https URL without a port is probed at 443, and one that names port 8080 at 8080.
    probe.connectToHost(address, m_serverUrl.port(m_serverUrl.scheme() == "https" ? httpsPort : httpPort));
    return probe.waitForConnected(LOCAL_CONNECT_MILLISECONDS);
}

} // namespace Skarn
