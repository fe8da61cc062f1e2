#include "InstanceChannel.h"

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

} // namespace

QByteArray encodeFrame(Request request, std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam)
{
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
    if (frame.size() != frameSize || std::memcmp(frame.constData(), key, keySize) != 0)
        return std::nullopt;
    if (frame.at(9) != 0 || frame.at(10) != 0 || frame.at(11) != 0)
        return std::nullopt;
    const std::uint32_t message = readLittleEndian(frame, 12);
    const std::uint32_t wParam = readLittleEndian(frame, 16);
    const std::uint32_t lParam = readLittleEndian(frame, 20);
    if (wParam != 0 || lParam != 0)
        return std::nullopt;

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
    return folder + u'/' + QLatin1String(key);
}

} // namespace shell::instance
