#include "InstanceServer.h"

#include "InstanceChannel.h"
#include "InstanceClient.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace shell::instance {

InstanceServer::InstanceServer(Handlers handlers, QObject *parent)
    : QObject(parent), m_handlers(std::move(handlers)), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::acceptConnections);
}

InstanceServer::~InstanceServer()
{
    m_server->close(); // removes the socket file, so the next start finds nothing
}

bool InstanceServer::listen(const QString &path)
{
    if (path.isEmpty())
        return false;
    switch (probe(path)) {
    case Probe::Live:
        return false;
    case Probe::Stale:
        QLocalServer::removeServer(path);
        break;
    case Probe::None:
        break;
    }
    return m_server->listen(path);
}

QString InstanceServer::path() const
{
    return m_server->fullServerName();
}

void InstanceServer::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, connection] { readFrames(socket, *connection); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(connectionDeadlineMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            readFrames(socket, *connection);
    }
}

void InstanceServer::readFrames(QLocalSocket *socket, Connection &connection)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;

    while (socket->bytesAvailable() > 0) {
        connection.pending += socket->read(frameSize - connection.pending.size());
        if (connection.pending.size() < frameSize)
            return;

        const std::optional<Request> request = decodeFrame(connection.pending);
        connection.pending.clear();
        if (!request || ++connection.frames > maxFramesPerConnection) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        switch (*request) {
        case Request::IsVisible: {
            const char answer = m_handlers.respondentVisible && m_handlers.respondentVisible() ? 1 : 0;
            socket->write(&answer, 1);
            socket->flush();
            break;
        }
        case Request::PostMessage:
            if (m_handlers.activationMessage)
                m_handlers.activationMessage();
            break;
        case Request::Foreground:
            if (m_handlers.foreground)
                m_handlers.foreground();
            break;
        }
    }
}

} // namespace shell::instance
