/*
 * Alternates between listening on the path and handing over to whoever holds it, until one
 * succeeds, listening proves unavailable or the time runs out.
 */
#include "InstanceClaim.h"

#include "InstanceClient.h"
#include "InstanceServer.h"

#include <QDeadlineTimer>
#include <QThread>

namespace shell::instance {

namespace {

constexpr int claimForMs = 500;
constexpr unsigned long claimRetryDelayMs = 10;

} // namespace

Claim claimChannel(InstanceServer &server, const QString &path)
{
    const QDeadlineTimer deadline(claimForMs);
    for (;;) {
        switch (server.listen(path)) {
        case InstanceServer::Listen::Listening:
            return Claim::Listening;
        case InstanceServer::Listen::Unavailable:
            return Claim::OnItsOwn;
        case InstanceServer::Listen::Taken:
            if (handOverToRunningCopy(path) == HandOver::HandedOver)
                return Claim::HandedOver;
            break; // that copy has just ended: the place may be free now
        }
        // Tested only after a full attempt, so at least one is made, and a slow hand-over can run
        // past the 500 ms.
        if (deadline.hasExpired())
            return Claim::OnItsOwn;
        QThread::msleep(claimRetryDelayMs);
    }
}

} // namespace shell::instance
