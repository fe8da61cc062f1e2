#include "InstanceServer.h"

#include "InstanceAddress.h"
#include "InstanceChannel.h"
#include "InstanceClient.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio> // renameat2
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace shell::instance {

namespace {

constexpr int listenBacklog = 50;
constexpr int acceptsPerWake = 16;   // then the event loop has its turn, however many wait
constexpr int firstPauseMs = 25;     // out of descriptors: the first rest, doubled up to the longest
constexpr int longestPauseMs = 200;  // well inside the half second a new copy waits on a full queue
constexpr mode_t socketMode = S_IRUSR | S_IWUSR;

// Whether a connection waits in the listener's queue.
bool connectionWaits(int listener)
{
    pollfd wait{listener, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&wait, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (wait.revents & POLLIN);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the socket file at the place if it is still the one looked at.
bool removeIfSame(const SocketPlace &place, const struct stat &seen)
{
    struct stat now{};
    if (::fstatat(place.folder(), place.name(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!sameFile(now, seen))
        return true; // something new came; binding finds out what
    return ::unlinkat(place.folder(), place.name(), 0) == 0 || errno == ENOENT;
}

enum class Room { Free, Taken, Blocked };

// Clears the place of whatever stands there and is not a live copy's socket.
Room makeRoom(const SocketPlace &place)
{
    struct stat info{};
    if (::fstatat(place.folder(), place.name(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Room::Free : Room::Blocked;
    if (S_ISSOCK(info.st_mode)) {
        // Nobody listens (or nobody we may reach: a socket an earlier copy left without write
        // access for its owner): left by a copy that is gone or cannot be found anyway.
        if (probe(place) == Probe::Live)
            return Room::Taken;
        return removeIfSame(place, info) ? Room::Free : Room::Blocked;
    }
    if (S_ISDIR(info.st_mode)) {
        // Only an empty folder goes, which is one step that either happens or not. What is in a
        // folder is never cleared: whether each entry can be removed (permissions, attributes,
        // security modules, the file system's own rules) is not known until it is tried, so a
        // clearing could stop half-way; a folder with anything in it is left whole.
        return ::unlinkat(place.folder(), place.name(), AT_REMOVEDIR) == 0 || errno == ENOENT ? Room::Free
                                                                                              : Room::Blocked;
    }
    // A file, a link (the link goes; what it points to stays), a pipe, a device node.
    return ::unlinkat(place.folder(), place.name(), 0) == 0 || errno == ENOENT ? Room::Free : Room::Blocked;
}

// A new socket bound at the place, or -1 with errno set.
int bindAt(const SocketPlace &place)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Linux gives a socket file the mode of its socket less the umask, so with the mode set before
    // bind the file is never open to others, not even for a moment.
    if (::fchmod(fd, socketMode) != 0 || ::bind(fd, place.address(), place.addressLength()) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Gives the bound socket file exactly the owner's read and write, whatever the umask took away
// (without write access its owner could not connect), and checks that it is ours.
bool settleMode(const SocketPlace &place, struct stat &bound)
{
    if (::fstatat(place.folder(), place.name(), &bound, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(bound.st_mode)
        || bound.st_uid != ::geteuid())
        return false;
    if ((bound.st_mode & 07777) == socketMode)
        return true;
    const struct stat before = bound;
    return ::fchmodat(place.folder(), place.name(), socketMode, AT_SYMLINK_NOFOLLOW) == 0
           && ::fstatat(place.folder(), place.name(), &bound, AT_SYMLINK_NOFOLLOW) == 0
           && sameFile(before, bound) && S_ISSOCK(bound.st_mode) && (bound.st_mode & 07777) == socketMode;
}

// Moves the socket file from one name to the other in one step, failing with EEXIST when
// anything is at the other name already. Where the file system has no such rename, a second link
// does the same, and the first name goes after it.
bool moveWithoutReplacing(const SocketPlace &from, const SocketPlace &to)
{
    if (::renameat2(from.folder(), from.name(), to.folder(), to.name(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::linkat(from.folder(), from.name(), to.folder(), to.name(), 0) != 0)
        return false;
    ::unlinkat(from.folder(), from.name(), 0);
    return true;
}

} // namespace

// One accepted connection: its socket, its notifier and deadline, and the part of a frame
// received so far. The server's list owns it.
struct InstanceServer::Connection
{
    explicit Connection(int socket) : fd(socket) {}
    ~Connection()
    {
        delete notifier; // with its deadline; only at the server's end, never from their signals
        if (fd >= 0)
            ::close(fd);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Ends the connection without acting on anything more it sends. The notifier stops watching
    // before the socket closes, so the event loop never watches a closed (or reused) descriptor.
    void close()
    {
        if (notifier) {
            notifier->setEnabled(false);
            deadline->stop();
            notifier->deleteLater();
            notifier = nullptr;
            deadline = nullptr;
        }
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    int fd;
    QSocketNotifier *notifier = nullptr;
    QTimer *deadline = nullptr; // a child of the notifier
    std::array<char, frameSize> frame{};
    int received = 0;
    int frames = 0;
    bool reading = false; // its frames are being acted on: it stays until that is over
};

InstanceServer::InstanceServer(Handlers handlers, QObject *parent) : QObject(parent), m_handlers(std::move(handlers))
{
}

InstanceServer::~InstanceServer()
{
    if (m_listener < 0)
        return;
    // The next start then finds nothing; a file another copy has since put there stays. The socket
    // still listens while it is looked at and removed, so that no other copy can take it for one
    // left by a crash and put its own there in between.
    struct stat now{};
    if (::fstatat(m_place->folder(), m_place->name(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == m_device
        && now.st_ino == m_inode)
        ::unlinkat(m_place->folder(), m_place->name(), 0);
    m_connections.clear();
    delete m_listenerNotifier;
    ::close(m_listener);
}

InstanceServer::Listen InstanceServer::listen(const QString &path)
{
    if (m_listener >= 0 || path.isEmpty())
        return Listen::Unavailable;
    auto place = std::make_unique<SocketPlace>(path);
    if (!place->isValid())
        return Listen::Unavailable;
    // Named after the process, so that no other copy ever uses the same name at the same time.
    const SocketPlace staging(*place, '.' + QByteArray(place->name()) + '~' + QByteArray::number(::getpid()));
    if (!staging.isValid())
        return Listen::Unavailable;

    int fd = bindAt(staging);
    if (fd < 0 && errno == EADDRINUSE) { // left by a copy that had this process's number and crashed
        ::unlinkat(staging.folder(), staging.name(), 0);
        fd = bindAt(staging);
    }
    if (fd < 0)
        return Listen::Unavailable;
    struct stat bound{};
    Listen result = Listen::Unavailable;
    if (settleMode(staging, bound) && ::listen(fd, listenBacklog) == 0) {
        // Another copy may start at the same instant and take the place between a look and the
        // move: the place is looked at again, a few times.
        result = Listen::Taken;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Room room = makeRoom(*place);
            if (room != Room::Free) {
                result = room == Room::Taken ? Listen::Taken : Listen::Unavailable;
                break;
            }
            if (moveWithoutReplacing(staging, *place)) {
                result = Listen::Listening;
                break;
            }
            if (errno != EEXIST) {
                result = Listen::Unavailable;
                break;
            }
        }
    }
    if (result != Listen::Listening) {
        ::close(fd);
        if (S_ISSOCK(bound.st_mode) && bound.st_uid == ::geteuid()) // ours, not what came in its stead
            removeIfSame(staging, bound);
        return result;
    }

    m_listener = fd;
    m_path = path;
    m_place = std::move(place);
    m_device = bound.st_dev;
    m_inode = bound.st_ino;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &InstanceServer::acceptConnections);
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, [this] { m_listenerNotifier->setEnabled(true); });
    return Listen::Listening;
}

QString InstanceServer::path() const
{
    return m_path;
}

void InstanceServer::acceptConnections()
{
    for (int accepted = 0; accepted < acceptsPerWake; ++accepted) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return; // none left
            // Out of descriptors: an idle connection gives its own up, but only for a connection
            // that waits (accept runs out of descriptors before it looks at the queue, so an empty
            // queue says so too). Out of them still, or of memory: the listener rests a moment,
            // since it stays ready while the queue is full and trying again at once would only spin.
            if (errno == EMFILE || errno == ENFILE) {
                if (!connectionWaits(m_listener))
                    return;
                if (pushOutOne(nullptr, true))
                    continue;
            }
            pauseAccepting();
            return;
        }
        m_pauseMs = 0;
        Connection &connection = *m_connections.emplace_back(std::make_unique<Connection>(fd));
        connection.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Connection *const held = &connection;
        connect(connection.notifier, &QSocketNotifier::activated, this, [this, held] { readFrames(*held); });
        connection.deadline = new QTimer(connection.notifier);
        connection.deadline->setSingleShot(true);
        connect(connection.deadline, &QTimer::timeout, this, [this, held] { drop(*held); });
        connection.deadline->start(connectionDeadlineMs);
        // A new copy sends its first request as soon as it is connected: it is acted on now, and
        // the new connection is not the one pushed out (which may end it, and shorten the list).
        readFrames(connection);
        if (m_connections.size() > static_cast<std::size_t>(maxConnections))
            pushOutOne(held, false);
    }
}

void InstanceServer::pauseAccepting()
{
    m_listenerNotifier->setEnabled(false);
    m_pauseMs = m_pauseMs == 0 ? firstPauseMs : std::min(2 * m_pauseMs, longestPauseMs);
    m_pause->start(m_pauseMs);
}

// Drops the oldest connection that has not sent a whole frame yet, or else (unless only an idle one
// may go) the oldest of all; never the one spared.
bool InstanceServer::pushOutOne(const Connection *spared, bool idleOnly)
{
    Connection *oldest = nullptr;
    for (const std::unique_ptr<Connection> &connection : m_connections) {
        if (connection.get() == spared || connection->reading || connection->fd < 0)
            continue;
        if (connection->frames == 0) {
            oldest = connection.get();
            break;
        }
        if (!oldest && !idleOnly)
            oldest = connection.get();
    }
    if (!oldest)
        return false;
    drop(*oldest);
    return true;
}

void InstanceServer::drop(Connection &connection)
{
    connection.close();
    if (connection.reading)
        return; // readFrames lets it go when it is done with it
    m_connections.remove_if([&connection](const std::unique_ptr<Connection> &each) { return each.get() == &connection; });
}

void InstanceServer::readFrames(Connection &connection)
{
    if (connection.reading)
        return;
    connection.reading = true;
    while (connection.fd >= 0) {
        const ssize_t got = ::recv(connection.fd, connection.frame.data() + connection.received,
                                   frameSize - connection.received, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                connection.close();
            break;
        }
        if (got == 0) { // the other copy is done, or gave up in the middle of a frame
            connection.close();
            break;
        }
        connection.received += static_cast<int>(got);
        if (connection.received < frameSize)
            continue;

        connection.received = 0;
        const std::optional<Request> request =
            decodeFrame(QByteArray::fromRawData(connection.frame.data(), frameSize));
        if (!request || ++connection.frames > maxFramesPerConnection) {
            connection.close();
            break;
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
    connection.reading = false;
    if (connection.fd < 0)
        drop(connection);
}

void InstanceServer::answer(Connection &connection, char byte)
{
    // One byte into an empty socket buffer: it goes at once, or the other copy is gone.
    if (::send(connection.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)
        connection.close();
}

} // namespace shell::instance
