#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <functional>

class QSocketNotifier;

namespace shell::instance {

// The running copy's side of the channel (see InstanceChannel.h): a plain AF_UNIX listening socket
// watched by the event loop, so that the programs need nothing beyond QtCore for it. Each
// connection may send up to three fixed frames; the first frame that is not one of them, a fourth
// frame, or a connection that stays open longer than a short deadline is dropped without acting on
// it. Reading is bounded to one frame at a time, so an oversized or endless stream never grows
// memory or blocks the program.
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

    explicit InstanceServer(Handlers handlers, QObject *parent = nullptr);
    ~InstanceServer() override; // closes every connection and removes the socket file, if still ours

    // Listens at the path with user-only access. What a crashed copy left there (or any other file
    // under the key in the user's private folder) is replaced; a live copy is left alone and
    // listening fails.
    bool listen(const QString &path);
    // The path listened at; empty when not listening.
    QString path() const;

    static constexpr int connectionDeadlineMs = 2000;

private:
    struct Connection;

    void acceptConnections();
    void readFrames(Connection &connection);
    void answer(Connection &connection, char byte);

    Handlers m_handlers;
    int m_listener = -1;
    QSocketNotifier *m_listenerNotifier = nullptr;
    QString m_path;
    // The socket file as bound, so that exit removes only our own, never one a later copy put there.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace shell::instance
