#include "update/DevicePing.h"

#include "platform/Clock.h"
#include "platform/IcmpEcho.h"

namespace DevicePing {

QByteArray payload()
{
    QByteArray bytes;
    for (int i = 0; i < 89; ++i)
        bytes.append(char('0' + (i + 1) % 10));
    return bytes;
}

bool Send_Ping(IcmpEcho& icmp, Clock& clock, const QString& host, int& ping_res,
    const std::function<bool()>& betweenAttempts)
{
    const QByteArray data = payload();
    ping_res = NoneYet;
    const qint64 start = clock.monotonicMs();
    int successes = 0;
    for (;;) {
        // The echo reports its reply (or its time-out) before it returns.
        const IcmpEcho::Result reply = icmp.echo(host, data, 0, AttemptTimeoutMs);
        if (reply.kind == IcmpEcho::Result::Kind::Failed)
            return false;
        // PingReply: a reply that timed out counts as one without data.
        ping_res = reply.kind == IcmpEcho::Result::Kind::Reply && reply.dataBytes > 0 ? ReplyWithData
                                                                                      : ReplyWithoutData;
        // The echo blocks for up to its time limit; let the window repaint
        // between attempts, and stop once the user has left it.
        if (betweenAttempts && !betweenAttempts())
            return false;
        if (ping_res == ReplyWithData && ++successes >= 2)
            break;
        if (clock.monotonicMs() - start > OverallLimitMs)
            break;
    }
    return ping_res == ReplyWithData;
}

} // namespace DevicePing
