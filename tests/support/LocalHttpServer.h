#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

// A web server on 127.0.0.1 for tests of code that blocks while it waits for
// an answer. It runs on a thread of its own, so it can answer while the
// test's thread is blocked. It records every request and answers each one
// as told.
class LocalHttpServer {
public:
    enum class Behaviour {
        Answer, // send the reply and close
        Silent, // accept, read the request, never answer
        Drip, // send the reply one byte every 50 ms, then close: slow, but complete in the end
    };

    LocalHttpServer()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                m_server = new QTcpServer(&m_context);
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] { accept(); });
            },
            Qt::BlockingQueuedConnection);
    }

    ~LocalHttpServer()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    quint16 port() const { return m_port; }

    // The whole raw answer: status line, headers and body.
    void setReply(const QByteArray& raw, Behaviour behaviour = Behaviour::Answer)
    {
        QMutexLocker lock(&m_mutex);
        m_reply = raw;
        m_behaviour = behaviour;
    }
    // A 200 answer with the given body (and a Content-Length header if asked).
    void setBody(const QByteArray& body, bool withLength = true)
    {
        QByteArray raw = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
        if (withLength)
            raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        setReply(raw + "\r\n" + body);
    }

    QByteArrayList requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                if (received->contains("\r\n\r\n"))
                    return; // answered already
                received->append(socket->readAll());
                if (received->contains("\r\n\r\n"))
                    answer(socket, *received);
            });
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& request)
    {
        QByteArray reply;
        Behaviour behaviour;
        {
            QMutexLocker lock(&m_mutex);
            m_requests.append(request);
            reply = m_reply;
            behaviour = m_behaviour;
        }
        if (behaviour == Behaviour::Answer) {
            socket->write(reply);
            socket->disconnectFromHost();
        } else if (behaviour == Behaviour::Drip && !reply.isEmpty()) {
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, reply, sent] {
                socket->write(reply.mid((*sent)++, 1));
                if (*sent == reply.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            timer->start(50);
        }
    }

    QThread m_thread;
    QObject m_context;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QByteArray m_reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    Behaviour m_behaviour = Behaviour::Answer;
    QByteArrayList m_requests;
};
