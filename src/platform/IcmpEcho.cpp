#include "platform/IcmpEcho.h"

#include "core/Numbers.h"

#include <QDeadlineTimer>
#include <QStringList>

#ifdef Q_OS_WIN
// winsock2.h and iphlpapi.h declare the types icmpapi.h builds on, so each
// stands in a block of its own that include sorting leaves in this order.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

#include <icmpapi.h>
#include <vector>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using Result = IcmpEcho::Result;

Result failed(const QString& why)
{
    Result r;
    r.kind = Result::Kind::Failed;
    r.error = why;
    return r;
}

// The address boxes are joined as typed, so blanks around a part are allowed;
// anything else that is not four decimal octets is not an address.
bool parseIPv4(const QString& host, quint32* networkOrder)
{
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part.size() > 3 || !Numbers::isDigits(part))
            return false;
        const uint octet = part.toUInt();
        if (octet > 255)
            return false;
        value = (value << 8) | octet;
    }
    *networkOrder = htonl(value);
    return true;
}

} // namespace

#ifdef Q_OS_WIN

IcmpEcho::Result SystemIcmpEcho::echo(
    const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs)
{
    Q_UNUSED(sequence) // IcmpSendEcho numbers its requests itself
    quint32 address = 0;
    if (!parseIPv4(host, &address))
        return failed(QStringLiteral("Not an IPv4 address: %1").arg(host));
    const QDeadlineTimer deadline(timeoutMs);
    HANDLE icmp = IcmpCreateFile();
    if (icmp == INVALID_HANDLE_VALUE)
        return failed(QStringLiteral("Cannot open an ICMP handle (error %1)").arg(GetLastError()));
    std::vector<char> reply(sizeof(ICMP_ECHO_REPLY) + size_t(payload.size()) + 8 + 1024);
    const DWORD count = IcmpSendEcho(icmp, IPAddr(address), const_cast<char*>(payload.constData()),
        WORD(payload.size()), nullptr, reply.data(), DWORD(reply.size()), DWORD(timeoutMs));
    const DWORD lastError = GetLastError();
    IcmpCloseHandle(icmp);
    Result r;
    if (count == 0) {
        if (lastError == IP_REQ_TIMED_OUT || lastError == ERROR_TIMEOUT) {
            r.kind = Result::Kind::TimedOut;
            return r;
        }
        return failed(QStringLiteral("Echo request failed (error %1)").arg(lastError));
    }
    const auto* answer = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply.data());
    if (answer->Status != IP_SUCCESS) {
        // Host unreachable and the like: no echo came back. Use up the time
        // limit, as a silent host would, so a caller's retries stay paced.
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            Sleep(DWORD(left));
        r.kind = Result::Kind::TimedOut;
        return r;
    }
    r.kind = Result::Kind::Reply;
    r.dataBytes = int(answer->DataSize);
    return r;
}

#else

namespace {

quint16 internetChecksum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        sum += quint32(quint8(bytes[i])) << 8 | quint8(bytes[i + 1]);
    if (bytes.size() % 2)
        sum += quint32(quint8(bytes.back())) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

class Socket {
public:
    explicit Socket(int fd)
        : fd(fd)
    {
    }
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    const int fd;
};

} // namespace

IcmpEcho::Result SystemIcmpEcho::echo(
    const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs)
{
    quint32 address = 0;
    if (!parseIPv4(host, &address))
        return failed(QStringLiteral("Not an IPv4 address: %1").arg(host));

    // A datagram socket needs no privilege where the system allows it; it
    // hands over replies without the IP header and matches them to us by
    // identifier. A raw socket sees every ICMP packet with its IP header.
    bool raw = false;
    int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0) {
        fd = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
        raw = true;
    }
    if (fd < 0)
        return failed(QStringLiteral("Cannot open an ICMP socket: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    const Socket socket(fd);

    const quint16 identifier = quint16(::getpid() & 0xFFFF);
    QByteArray packet(8, '\0');
    packet[0] = 8; // echo request
    packet[4] = char(identifier >> 8);
    packet[5] = char(identifier & 0xFF);
    packet[6] = char(sequence >> 8);
    packet[7] = char(sequence & 0xFF);
    packet += payload;
    const quint16 checksum = internetChecksum(packet);
    packet[2] = char(checksum >> 8);
    packet[3] = char(checksum & 0xFF);

    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    if (::sendto(socket.fd, packet.constData(), size_t(packet.size()), 0, reinterpret_cast<sockaddr*>(&to),
            sizeof to)
        < 0) {
        return failed(QStringLiteral("Cannot send the echo request: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }

    const QDeadlineTimer deadline(timeoutMs);
    char buffer[1024 + 64];
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            break;
        pollfd p { socket.fd, POLLIN, 0 };
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        sockaddr_in from {};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(
            socket.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < 0)
            continue;
        if (from.sin_addr.s_addr != address)
            continue;
        qsizetype offset = 0;
        if (raw) {
            if (n < 20)
                continue;
            offset = qsizetype(buffer[0] & 0x0F) * 4; // IP header length
        }
        if (n < offset + 8)
            continue;
        const auto* icmp = reinterpret_cast<const unsigned char*>(buffer + offset);
        if (icmp[0] != 0) // not an echo reply
            continue;
        const quint16 replySequence = quint16(icmp[6] << 8 | icmp[7]);
        const quint16 replyIdentifier = quint16(icmp[4] << 8 | icmp[5]);
        if (replySequence != sequence || (raw && replyIdentifier != identifier))
            continue;
        Result r;
        r.kind = Result::Kind::Reply;
        r.dataBytes = int(n - offset - 8);
        return r;
    }
    Result r;
    r.kind = Result::Kind::TimedOut;
    return r;
}

#endif
