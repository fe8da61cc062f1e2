/*
 * Builds and checks the channel's fixed frames, and derives the socket's file name from the
 * display. For the name, the display's text is first reduced to one identity per display, then
 * percent-encoded after the key, or replaced by a digest when too long. Both copies must compute
 * the same name to meet, so a change to any of these steps separates copies built before and after
 * it.
 */
#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>

namespace shell::instance {

namespace {

constexpr int keySize = 8; // "TfrmFIO" and its terminating zero

void appendLittleEndian(QByteArray &bytes, std::uint32_t value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

std::uint32_t readLittleEndian(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

// The display as one text per display: "x11:<number>" for a local X display, "x11:<host>:<number>"
// for one reached over the network, "wayland:<socket>" for a Wayland compositor, and the text as
// given (marked) where it names no display we can read.
QByteArray x11Identity(const QByteArray &display)
{
    static constexpr char localSocketPrefix[] = "/tmp/.X11-unix/X";
    QByteArray rest = display;
    if (rest.startsWith(localSocketPrefix)) // a socket path, as some systems set it
        rest = ':' + rest.mid(sizeof localSocketPrefix - 1);
    // [protocol/][host]:number[.screen]; the screen is one display's part, not another display.
    QByteArray protocol;
    const qsizetype colon = rest.lastIndexOf(':');
    // A slash counts as the protocol's end only before the last colon: "tcp/box:0" splits into
    // "tcp" and "box:0".
    if (const qsizetype slash = rest.indexOf('/'); slash >= 0 && slash < colon) {
        protocol = rest.left(slash);
        rest = rest.mid(slash + 1);
    }
    const qsizetype hostEnd = rest.lastIndexOf(':');
    if (hostEnd < 0)
        return "x11?" + display;
    const QByteArray host = rest.left(hostEnd);
    QByteArray number = rest.mid(hostEnd + 1);
    if (const qsizetype dot = number.indexOf('.'); dot >= 0) {
        const QByteArray screen = number.mid(dot + 1);
        bool screenIsNumber = false;
        screen.toUInt(&screenIsNumber);
        // A suffix that is not a number makes the whole text unreadable, so it is kept as given
        // instead of being cut to a display it may not mean.
        if (!screenIsNumber)
            return "x11?" + display;
        number.truncate(dot);
    }
    bool isNumber = false;
    const uint displayNumber = number.toUInt(&isNumber);
    // toUInt() accepts a leading plus sign, so that is refused separately.
    if (!isNumber || number.startsWith('+'))
        return "x11?" + display;
    const bool local = (protocol.isEmpty() || protocol == "unix") && (host.isEmpty() || host == "unix");
    // Printing the parsed number removes leading zeros, so ":00" and ":0" both give "x11:0". A
    // protocol other than "unix" without a host, as in "tcp/:0", gives "x11::0" and stays apart
    // from the local display.
    return "x11:" + (local ? QByteArray() : host + ':') + QByteArray::number(displayNumber);
}

QByteArray waylandIdentity(const QString &runtimeFolder, const QByteArray &display)
{
    QByteArray socket = display;
    if (socket.startsWith('/')) {
        const QString path = QDir::cleanPath(QString::fromLocal8Bit(display));
        const QString folder = QDir::cleanPath(runtimeFolder);
        // Only a socket directly in the runtime folder is shortened: with "/run/user/1000", the
        // path "/run/user/1000/wayland-0" becomes "wayland-0", while one in a subfolder keeps its
        // full path.
        if (!folder.isEmpty() && path.startsWith(folder + u'/') && path.indexOf(u'/', folder.size() + 1) < 0)
            socket = path.mid(folder.size() + 1).toLocal8Bit(); // relative to the runtime folder
        else
            socket = path.toLocal8Bit();
    }
    return "wayland:" + socket;
}

} // namespace

QByteArray encodeFrame(Request request, std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam)
{
    // The explicit size takes in the key's terminating zero, which puts the request at offset 8
    // and the three numbers at 12, 16 and 20.
    QByteArray frame(key, keySize);
    frame.append(static_cast<char>(request));
    frame.append(3, '\0');
    appendLittleEndian(frame, message);
    appendLittleEndian(frame, wParam);
    appendLittleEndian(frame, lParam);
    return frame;
}

std::optional<Request> decodeFrame(const QByteArray &frame)
{
    // The size is tested first, so that the comparison and the fixed offsets below stay inside the
    // frame.
    if (frame.size() != frameSize || std::memcmp(frame.constData(), key, keySize) != 0)
        return std::nullopt;
    if (frame.at(9) != 0 || frame.at(10) != 0 || frame.at(11) != 0)
        return std::nullopt;
    const std::uint32_t message = readLittleEndian(frame, 12);
    const std::uint32_t wParam = readLittleEndian(frame, 16);
    const std::uint32_t lParam = readLittleEndian(frame, 20);
    if (wParam != 0 || lParam != 0)
        return std::nullopt;

    // The byte may hold a value that is no enumerator; it then matches no case and ends at the
    // final return.
    switch (static_cast<Request>(frame.at(8))) {
    case Request::IsVisible:
        return message == 0 ? std::optional(Request::IsVisible) : std::nullopt;
    case Request::Foreground:
        return message == 0 ? std::optional(Request::Foreground) : std::nullopt;
    case Request::PostMessage:
        return message == activationMessage ? std::optional(Request::PostMessage) : std::nullopt;
    }
    return std::nullopt;
}

QString socketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return folder + u'/'
           + socketName(folder, qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), windowSystemFor(platformEnvironment()));
}

QString socketName(const QString &runtimeFolder, const QByteArray &waylandDisplay, const QByteArray &x11Display,
                   WindowSystem windowSystem)
{
    QByteArray identity;
    if (windowSystem == WindowSystem::Wayland)
        identity = waylandIdentity(runtimeFolder, waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay);
    else if (windowSystem == WindowSystem::X11 && !x11Display.isEmpty())
        identity = x11Identity(x11Display);
    else if (windowSystem == WindowSystem::Other && !waylandDisplay.isEmpty())
        identity = waylandIdentity(runtimeFolder, waylandDisplay);
    else if (windowSystem == WindowSystem::Other && !x11Display.isEmpty())
        identity = x11Identity(x11Display);
    else
        return QLatin1String(key);

    // Letters, digits and ". _ : - ~" as they are; every other byte (the folder separator first)
    // as %XX, so that different displays never meet in one name.
    static constexpr int maxReadable = 64;
    QByteArray name = QByteArray(key) + '-';
    name += identity.toPercentEncoding(".:-_", {}, '%');
    // sizeof key counts the terminating zero, 8 in all, the same as "TfrmFIO-", so up to 64
    // encoded characters stay readable. The digest form has 40 characters, and its '#' stands
    // where a readable name has '-', so the two forms cannot coincide.
    if (name.size() > qsizetype(sizeof key) + maxReadable) // too long for a socket address: named by its digest
        name = QByteArray(key) + '#'
             + QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32);
    return QString::fromLatin1(name);
}

} // namespace shell::instance
