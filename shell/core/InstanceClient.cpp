/*
 * Finds out whether another copy listens on a Unix socket and, if so, hands this start over to it.
 * Both entry points open a non-blocking socket and sort the connect result into four outcomes.
 * Only the hand-over then sends frames, all on that one connection: a visibility question, an
 * activation message unless the answer is 1, and the foreground request.
 */
#include "InstanceClient.h"

#include "InstanceAddress.h"
#include "InstanceChannel.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace shell::instance {

namespace {

constexpr int replyTimeoutMs = 1000;
constexpr int busyRetries = 50;       // a full listen queue: try again for about half a second
constexpr long busyRetryDelayNs = 10'000'000;

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Two owners would close the same descriptor number twice.
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

enum class Connect { Connected, Absent, Refused, Busy };

Connect connectTo(const Fd &socket, const SocketPlace &place)
{
    // On EAGAIN, attempts 0 to 49 each sleep 10 ms and attempt 50 gives up, so a full queue costs
    // about 500 ms. An interrupted connect uses up an attempt without sleeping.
    for (int attempt = 0;; ++attempt) {
        if (::connect(socket.get(), place.address(), place.addressLength()) == 0)
            return Connect::Connected;
        if (errno == EINTR)
            continue;
        if (errno == ECONNREFUSED)
            return Connect::Refused;
        if (errno != EAGAIN)
            return Connect::Absent;
        if (attempt >= busyRetries)
            return Connect::Busy;
        const timespec delay{0, busyRetryDelayNs};
        nanosleep(&delay, nullptr);
    }
}

bool sendFrame(const Fd &socket, const QByteArray &frame)
{
    // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE; a partial send
    // counts as failure too.
    return ::send(socket.get(), frame.constData(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == frame.size();
}

// 1 or 0 as the running copy answered, or -1 when it did not answer in time.
int readVisibility(const Fd &socket)
{
    pollfd wait{socket.get(), POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&wait, 1, replyTimeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return -1;
    unsigned char answer = 0;
    // A peer that closes without answering also wakes poll; recv then returns 0, which counts as
    // no answer.
    if (::recv(socket.get(), &answer, 1, MSG_DONTWAIT) != 1)
        return -1;
    return answer == 1 ? 1 : 0;
}

} // namespace

Probe probe(const SocketPlace &place)
{
    if (!place.isValid())
        return Probe::None;
    // Non-blocking, so that a full listen queue gives the EAGAIN that connectTo retries on, rather
    // than a connect that blocks.
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return Probe::None;
    switch (connectTo(socket, place)) {
    case Connect::Connected:
    // A full queue still proves a listener, so the server's makeRoom leaves that socket file
    // alone.
    case Connect::Busy:
        return Probe::Live;
    case Connect::Refused:
        return Probe::Stale;
    case Connect::Absent:
        break;
    }
    return Probe::None;
}

Probe probe(const QString &path)
{
    return probe(SocketPlace(path));
}

HandOver handOverToRunningCopy(const QString &path)
{
    const SocketPlace place(path);
    if (!place.isValid())
        return HandOver::NoRunningCopy;
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return HandOver::NoRunningCopy;
    switch (connectTo(socket, place)) {
    case Connect::Absent:
    case Connect::Refused:
        return HandOver::NoRunningCopy;
    case Connect::Busy:
        return HandOver::HandedOver; // a copy runs but cannot take the request now
    case Connect::Connected:
        break;
    }

    if (!sendFrame(socket, encodeFrame(Request::IsVisible)))
        return HandOver::HandedOver;
    // Without an answer the activation message is sent anyway: it changes nothing in a copy that
    // is not minimised.
    if (readVisibility(socket) != 1)
        sendFrame(socket, encodeFrame(Request::PostMessage, activationMessage, 0, 0));
    sendFrame(socket, encodeFrame(Request::Foreground));
    return HandOver::HandedOver;
}

} // namespace shell::instance
