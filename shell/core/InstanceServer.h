#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <list>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace shell::instance {

class SocketPlace;

// The running copy's side of the channel (see InstanceChannel.h): a plain AF_UNIX listening socket
// watched by the event loop, so that the programs need nothing beyond QtCore for it. Each
// connection may send up to three fixed frames; the first frame that is not one of them, a fourth
// frame, or a connection that stays open longer than a short deadline is dropped without acting on
// it. Reading is bounded to one frame at a time, so an oversized or endless stream never grows
// memory or blocks the program. At most a few connections are held at once: a new one pushes out
// the oldest that has not sent a whole frame, so that a flood of idle connections costs a few file
// descriptors and never keeps a real hand-over out; when accepting fails for want of descriptors
// or memory, the server waits a moment before it tries again instead of spinning.
class InstanceServer final : public QObject
{
    Q_OBJECT
public:
    struct Handlers
    {
        std::function<bool()> respondentVisible; // answers IsVisible
        std::function<void()> activationMessage; // message 0x8000 with both parameters 0
        std::function<void()> foreground;        // the foreground request
    };

    enum class Listen {
        Listening,
        Taken,       // another copy listens there: this one should hand over to it
        Unavailable, // no channel here; the program runs on its own
    };

    explicit InstanceServer(Handlers handlers, QObject *parent = nullptr);
    ~InstanceServer() override; // removes the socket file, if still ours, and closes every connection

    // Listens at the path with user-only access (mode 0600, whatever the umask). The socket is
    // made and listens under a name of its own first and is then put at the path in one step that
    // never replaces what is there, so whatever socket stands at the path listens, unless its copy
    // is gone. Whatever stands at the path and is not a live copy's socket is replaced: a socket
    // left by a copy that crashed, a file, a symbolic link (never what it points to), an empty
    // folder. A folder with anything in it is left whole, and the place is Unavailable then, as
    // when it cannot be cleared. A live copy is left alone: the place is Taken. A runtime folder whose path is too long for a socket address is reached through the
    // open folder.
    Listen listen(const QString &path);
    // The path listened at; empty when not listening.
    QString path() const;

    static constexpr int connectionDeadlineMs = 2000;
    static constexpr int maxConnections = 8;

private:
    struct Connection;

    void acceptConnections();
    void pauseAccepting();
    bool pushOutOne(const Connection *spared, bool idleOnly);
    void readFrames(Connection &connection);
    void answer(Connection &connection, char byte);
    void drop(Connection &connection);

    Handlers m_handlers;
    int m_listener = -1;
    QSocketNotifier *m_listenerNotifier = nullptr;
    QTimer *m_pause = nullptr;
    int m_pauseMs = 0;
    std::unique_ptr<SocketPlace> m_place;
    std::list<std::unique_ptr<Connection>> m_connections; // oldest first
    QString m_path;
    // The socket file as bound, so that exit removes only our own, never one a later copy put there.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace shell::instance
