#pragma once
#include <QByteArray>
#include <QString>

// One ICMP echo request and its reply. The update window asks whether the
// device answers before it hands over to the update tool.
class IcmpEcho {
public:
    struct Result {
        enum class Kind {
            Reply, // an echo reply arrived; dataBytes tells how much data it carried
            TimedOut, // nothing arrived within the time limit
            Failed, // the request could not be made (address, socket, network)
        };
        Kind kind = Kind::Failed;
        int dataBytes = 0;
        QString error; // Failed: why
    };

    virtual ~IcmpEcho() = default;
    // Sends one echo request with `payload` and sequence number `sequence` to
    // host (a dotted IPv4 address) and waits at most timeoutMs for its reply.
    virtual Result echo(const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs) = 0;
};

// The operating system's echo: an unprivileged ICMP datagram socket where the
// system allows one, a raw socket otherwise; IcmpSendEcho on Windows.
class SystemIcmpEcho : public IcmpEcho {
public:
    Result echo(const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs) override;
};
