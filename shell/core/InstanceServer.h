#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace shell::instance {

// The running copy's side of the channel (see InstanceChannel.h). Each connection may send up to
// three fixed frames; the first frame that is not one of them, a fourth frame, or a connection that
// stays open longer than a short deadline is dropped without acting on it. Reading is bounded to
// one frame at a time, so an oversized or endless stream never grows memory or blocks the program.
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
    ~InstanceServer() override;

    // Listens at the path with user-only access. What a crashed copy left there (or any other file
    // under the key in the user's private folder) is replaced; a live copy is left alone and
    // listening fails.
    bool listen(const QString &path);
    QString path() const;

    static constexpr int connectionDeadlineMs = 2000;

private:
    // What one connection has received so far.
    struct Connection
    {
        QByteArray pending;
        int frames = 0;
    };

    void acceptConnections();
    void readFrames(QLocalSocket *socket, Connection &connection);

    Handlers m_handlers;
    QLocalServer *m_server;
};

} // namespace shell::instance
