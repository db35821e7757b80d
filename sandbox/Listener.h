#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace Skarn {

/// The sandbox's port. It stays bound while offline, so that nobody else takes it.
class Listener final : public QTcpServer {
public:
    void SetOffline(bool isOffline)
    {
        m_isOffline = isOffline;
        if (!isOffline)
            return;
        for (const QPointer<QTcpSocket>& socket : std::exchange(m_accepted, {})) {
            if (socket)
                socket->abort();
        }
    }

private:
    void incomingConnection(qintptr descriptor) override
    {
        auto socket = std::make_unique<QTcpSocket>(this);
        if (!socket->setSocketDescriptor(descriptor) || m_isOffline)
            return;

        // The protocol is a dialogue of small frames, which must not wait to fill a packet.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        std::erase(m_accepted, nullptr);
        m_accepted.emplace_back(socket.get());
        addPendingConnection(socket.release());
    }

    bool m_isOffline = false;
    std::vector<QPointer<QTcpSocket>> m_accepted;
};

} // namespace Skarn
