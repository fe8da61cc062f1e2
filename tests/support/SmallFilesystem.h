#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testing {

// A real full disk: a small tmpfs mounted over a folder for as long as this lives. It is mounted
// in a mount namespace of this process's own, so nobody else sees it and it cannot outlive the
// test. Needs root (or the capability to mount); `failure()` says why not otherwise, for a skip.
class SmallFilesystem
{
public:
    SmallFilesystem(const QString &folder, int kilobytes)
        : m_folder(QFile::encodeName(folder))
    {
        if (geteuid() != 0) {
            m_failure = QStringLiteral("a full filesystem is mounted only when the tests run as root");
            return;
        }
        // Unshared, and made private so that the mount travels nowhere, not even to the namespace
        // it came from.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_failure = QStringLiteral("no mount namespace of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) != 0) {
            m_failure = QStringLiteral("no tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }

    // Takes all the room that is left with one file, so that nothing more fits.
    bool fill(const QString &filler) const
    {
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (file.write(block) == block.size()) {
        }
        // A block that did not fit whole may still have left some bytes' room: take them too.
        while (file.write("f", 1) == 1) {
        }
        return file.error() != QFileDevice::NoError;
    }

private:
    QByteArray m_folder;
    QString m_failure;
    bool m_mounted = false;
};

} // namespace testing
