#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class Clock;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A plain HTTP GET on one fixed web server. Any failure (no connection, a
// time limit reached, an error status, an oversized answer) gives an empty
// body, so callers need only one rule for "no answer".
class HttpGet {
public:
    virtual ~HttpGet() = default;
    // target is the path with its query, e.g. "/a/b.asp?x=1".
    virtual QByteArray get(const QByteArray& target, const HttpHeaders& headers) = 0;
};

// HTTP/1.0 over a blocking socket: the caller waits, but never longer than
// connectLimitMs (name look-up included) plus readLimitMs. No cookies are
// kept or sent, and redirects are not followed. Both limits are measured on
// the clock it is given.
class TcpHttpGet : public HttpGet {
public:
    explicit TcpHttpGet(Clock& clock)
        : m_clock(clock)
    {
    }
    QByteArray get(const QByteArray& target, const HttpHeaders& headers) override;

    QString host; // empty: there is no server, every request fails at once
    quint16 port = 80;
    int connectLimitMs = 4000;
    int readLimitMs = 4000;
    // Status line, headers and body together; a larger answer is a failure.
    qint64 maxResponseBytes = 64 * 1024;

private:
    Clock& m_clock;
};
