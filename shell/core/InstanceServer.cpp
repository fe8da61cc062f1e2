#include "InstanceServer.h"

#include "InstanceChannel.h"
#include "InstanceClient.h"

#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace shell::instance {

namespace {

constexpr int listenBacklog = 50;

} // namespace

// One accepted connection: its socket and the part of a frame received so far. The lambdas
// connected to its notifier own it, so it goes with the notifier.
struct InstanceServer::Connection
{
    explicit Connection(int socket) : fd(socket) {}
    ~Connection()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Ends the connection without acting on anything more it sends. The notifier stops watching
    // before the socket closes, so the event loop never watches a closed (or reused) descriptor.
    void drop()
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
            notifier = nullptr;
        }
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    int fd;
    QSocketNotifier *notifier = nullptr;
    std::array<char, frameSize> frame{};
    int received = 0;
    int frames = 0;
};

InstanceServer::InstanceServer(Handlers handlers, QObject *parent) : QObject(parent), m_handlers(std::move(handlers))
{
}

InstanceServer::~InstanceServer()
{
    if (m_listener < 0)
        return;
    delete m_listenerNotifier;
    ::close(m_listener);
    // The next start then finds nothing; a file another copy has since put there stays.
    const QByteArray native = m_path.toLocal8Bit();
    struct stat now{};
    if (::lstat(native.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(native.constData());
}

bool InstanceServer::listen(const QString &path)
{
    if (m_listener >= 0 || path.isEmpty())
        return false;
    const QByteArray native = path.toLocal8Bit();
    sockaddr_un address{};
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), native.size());

    switch (probe(path)) {
    case Probe::Live:
        return false;
    case Probe::Stale:
        ::unlink(native.constData());
        break;
    case Probe::None:
        break;
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Linux gives a socket file the mode of its socket (less the umask), so with the mode set
    // before bind the file is user-only from the moment it exists, whatever the process's umask.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0
        || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd); // a file already there (another copy started at the same instant) is not ours
        return false;
    }
    struct stat bound{};
    if (::lstat(native.constData(), &bound) != 0 || (bound.st_mode & (S_IRWXG | S_IRWXO)) != 0
        || ::listen(fd, listenBacklog) != 0) {
        ::close(fd);
        ::unlink(native.constData());
        return false;
    }

    m_listener = fd;
    m_path = path;
    m_device = bound.st_dev;
    m_inode = bound.st_ino;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &InstanceServer::acceptConnections);
    return true;
}

QString InstanceServer::path() const
{
    return m_path;
}

void InstanceServer::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: none left; anything else is tried again when the listener is next ready
        }
        auto connection = std::make_shared<Connection>(fd);
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connection->notifier = notifier;
        connect(notifier, &QSocketNotifier::activated, this, [this, connection] { readFrames(*connection); });
        auto *deadline = new QTimer(notifier);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [connection] { connection->drop(); });
        deadline->start(connectionDeadlineMs);
    }
}

void InstanceServer::readFrames(Connection &connection)
{
    while (connection.fd >= 0) {
        const ssize_t got = ::recv(connection.fd, connection.frame.data() + connection.received,
                                   frameSize - connection.received, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                connection.drop();
            return;
        }
        if (got == 0) { // the other copy is done, or gave up in the middle of a frame
            connection.drop();
            return;
        }
        connection.received += static_cast<int>(got);
        if (connection.received < frameSize)
            continue;

        connection.received = 0;
        const std::optional<Request> request =
            decodeFrame(QByteArray::fromRawData(connection.frame.data(), frameSize));
        if (!request || ++connection.frames > maxFramesPerConnection) {
            connection.drop();
            return;
        }
        switch (*request) {
        case Request::IsVisible:
            answer(connection, m_handlers.respondentVisible && m_handlers.respondentVisible() ? 1 : 0);
            break;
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

void InstanceServer::answer(Connection &connection, char byte)
{
    // One byte into an empty socket buffer: it goes at once, or the other copy is gone.
    if (::send(connection.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)
        connection.drop();
}

} // namespace shell::instance
