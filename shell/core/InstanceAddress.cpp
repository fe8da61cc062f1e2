/*
 * Turns a socket path into an open folder descriptor, a file name and a filled socket address.
 * Both constructors get the descriptor first and build the address last, because the fallback
 * address names that descriptor. On failure the length stays 0, which is what isValid() tests.
 */
#include "InstanceAddress.h"

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace shell::instance {

namespace {

bool setAddress(sockaddr_un &address, socklen_t &length, const QByteArray &path)
{
    // Equal length is refused too, since the terminating zero needs a byte: a 108-byte sun_path
    // holds at most 107 characters.
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    address.sun_path[path.size()] = '\0';
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

} // namespace

SocketPlace::SocketPlace(const QString &path)
{
    const QByteArray native = path.toLocal8Bit();
    const qsizetype slash = native.lastIndexOf('/');
    if (slash < 0 || slash + 1 == native.size())
        return;
    m_name = native.mid(slash + 1);
    m_folderPath = slash == 0 ? QByteArray("/") : native.left(slash);
    m_folder = ::open(m_folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder >= 0)
        setAddressFor(m_folderPath);
}

SocketPlace::SocketPlace(const SocketPlace &beside, const QByteArray &name) : m_name(name)
{
    if (beside.m_folder < 0 || name.isEmpty() || name.contains('/'))
        return;
    m_folderPath = beside.m_folderPath;
    // A duplicate, so that each place closes its own descriptor and either may be destroyed first.
    m_folder = ::fcntl(beside.m_folder, F_DUPFD_CLOEXEC, 0);
    if (m_folder >= 0)
        setAddressFor(m_folderPath);
}

void SocketPlace::setAddressFor(const QByteArray &folderPath)
{
    const QByteArray path = folderPath.endsWith('/') ? folderPath + m_name : folderPath + '/' + m_name;
    if (setAddress(m_address, m_length, path))
        return;
    // This address works only in this process and while m_folder stays open.
    char throughFolder[sizeof m_address.sun_path];
    const int size = std::snprintf(throughFolder, sizeof throughFolder, "/proc/self/fd/%d/%s", m_folder,
                                   m_name.constData());
    if (size > 0 && size < static_cast<int>(sizeof throughFolder))
        setAddress(m_address, m_length, QByteArray(throughFolder, size));
}

SocketPlace::~SocketPlace()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace shell::instance
