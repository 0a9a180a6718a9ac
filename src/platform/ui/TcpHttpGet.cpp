#include "platform/HttpGet.h"

#include "platform/Clock.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// Resolves host within limitMs. QHostInfo::fromName has no time limit of its
// own, so a slow resolver is left to finish on a thread of its own.
QList<QHostAddress> lookUp(const QString& host, qint64 limitMs)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return { literal };
    auto promise = std::make_shared<std::promise<QList<QHostAddress>>>();
    std::future<QList<QHostAddress>> answer = promise->get_future();
    std::thread([host, promise] { promise->set_value(QHostInfo::fromName(host).addresses()); }).detach();
    if (answer.wait_for(std::chrono::milliseconds(limitMs)) != std::future_status::ready)
        return {};
    return answer.get();
}

bool connectWithin(QTcpSocket& socket, const Clock& clock, const QString& host, quint16 port, int limitMs)
{
    const qint64 start = clock.monotonicMs();
    for (const QHostAddress& address : lookUp(host, limitMs)) {
        const qint64 left = limitMs - (clock.monotonicMs() - start);
        if (left <= 0)
            return false;
        socket.connectToHost(address, port);
        if (socket.waitForConnected(int(left)))
            return true;
        socket.abort();
    }
    return false;
}

// Where the headers end and the body begins, or -1 while the headers are incomplete.
qsizetype bodyStart(const QByteArray& response)
{
    const qsizetype crlf = response.indexOf("\r\n\r\n");
    const qsizetype lf = response.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf <= lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

// The Content-Length header's value, or -1 when it is absent or not a number.
qint64 contentLength(const QByteArray& head)
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "content-length")
            continue;
        bool ok = false;
        const qint64 n = line.mid(colon + 1).trimmed().toLongLong(&ok);
        return ok && n >= 0 ? n : -1;
    }
    return -1;
}

// 2xx status from a status line such as "HTTP/1.1 200 OK".
bool statusIsSuccess(const QByteArray& head)
{
    const QList<QByteArray> parts = head.left(head.indexOf('\n')).simplified().split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/"))
        return false;
    bool ok = false;
    const int status = parts[1].toInt(&ok);
    return ok && status >= 200 && status <= 299;
}

} // namespace

QByteArray TcpHttpGet::get(const QByteArray& target, const HttpHeaders& headers)
{
    if (host.isEmpty())
        return {};
    QTcpSocket socket;
    if (!connectWithin(socket, m_clock, host, port, connectLimitMs))
        return {};

    QByteArray request = "GET " + target + " HTTP/1.0\r\nHost: " + host.toLatin1();
    if (port != 80)
        request += ':' + QByteArray::number(port);
    request += "\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    request += "\r\n";

    // One deadline for sending the request and receiving the whole answer, so a
    // server that trickles bytes cannot keep the caller waiting.
    const qint64 sentAt = m_clock.monotonicMs();
    auto left = [&] { return int(qMax<qint64>(0, readLimitMs - (m_clock.monotonicMs() - sentAt))); };
    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        if (left() == 0 || !socket.waitForBytesWritten(left()))
            return {};
    }

    QByteArray response;
    qint64 expectedEnd = -1; // response size once headers and Content-Length are known
    for (;;) {
        response += socket.read(maxResponseBytes + 1 - response.size());
        if (response.size() > maxResponseBytes)
            return {};
        if (expectedEnd < 0) {
            const qsizetype start = bodyStart(response);
            const qint64 length = start >= 0 ? contentLength(response.left(start)) : -1;
            if (length >= 0)
                expectedEnd = start + length;
        }
        if (expectedEnd >= 0 && response.size() >= expectedEnd)
            break;
        if (socket.bytesAvailable() > 0)
            continue;
        if (left() == 0)
            return {};
        if (!socket.waitForReadyRead(left())) {
            if (socket.error() != QAbstractSocket::RemoteHostClosedError)
                return {}; // time limit or network error
            response += socket.readAll();
            break; // the server closed: the answer is complete
        }
    }
    if (response.size() > maxResponseBytes)
        return {};

    const qsizetype start = bodyStart(response);
    if (start < 0 || !statusIsSuccess(response.left(start)))
        return {};
    QByteArray body = response.mid(start);
    if (expectedEnd >= 0) {
        if (response.size() < expectedEnd)
            return {}; // cut short
        body.truncate(expectedEnd - start);
    }
    return body;
}
