#pragma once

#include "InstanceClient.h"

#include <QByteArray>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>

namespace shell::instance {

// Where the channel's socket lives, as both sides of the channel reach it: the folder, held open,
// the file name in it, and a socket address for it. Where the folder's path is too long for a
// socket address, the address goes through the open folder (/proc/self/fd/<folder>/<name>), so a
// long runtime folder still has a channel, in the same place for every copy.
class SocketPlace
{
public:
    explicit SocketPlace(const QString &path);
    // Another name in the same folder (the folder as the first place holds it open).
    SocketPlace(const SocketPlace &beside, const QByteArray &name);
    ~SocketPlace();
    SocketPlace(const SocketPlace &) = delete;
    SocketPlace &operator=(const SocketPlace &) = delete;

    // The folder could be opened and the address fits.
    bool isValid() const { return m_length > 0; }
    int folder() const { return m_folder; }
    const char *name() const { return m_name.constData(); }
    const sockaddr *address() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t addressLength() const { return m_length; }

private:
    void setAddressFor(const QByteArray &folderPath);

    int m_folder = -1;
    QByteArray m_folderPath;
    QByteArray m_name;
    sockaddr_un m_address{};
    socklen_t m_length = 0;
};

// Whether a copy listens at the place, without sending it anything.
Probe probe(const SocketPlace &place);

} // namespace shell::instance
