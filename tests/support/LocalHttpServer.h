/*
 * Runs a local TCP server that waits for each connection's request header, then hands the socket
 * to whatever Answer or NeverAnswer installed, counting requests and hang-ups along the way.
 * Answer builds one complete HTTP/1.1 reply up front, writes it after an optional delay, then
 * closes the connection. NeverAnswer reads the request and stays silent. One of the two must be
 * called before a client connects, because Listen is what connects the newConnection handler.
 * ClosedPort and ClosedAddress give a port that was free a moment ago, for tests of failing
 * connections.
 */
#pragma once

// A tiny HTTP server on 127.0.0.1 for the tests and benchmarks: it answers every request
// with one canned answer, or never answers at all.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class LocalHttpServer {
public:
    // Port 0 lets the system pick a free port; Url reads it back with serverPort().
    LocalHttpServer() { server_.listen(QHostAddress::LocalHost, 0); }

    bool IsListening() const { return server_.isListening(); }

    QUrl Url(const QString& path = QStringLiteral("/software/wyc/info.txt")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    // Every request gets this answer, after delayMs.
    void Answer(int status, const QByteArray& contentType, const QByteArray& body,
                int delayMs = 0) {
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\n";
        if (!contentType.isEmpty()) {
            answer += "Content-Type: " + contentType + "\r\n";
        }
        // Content-Length is the body's byte count, so the client knows where the body ends even
        // before the connection closes.
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        answer += "Connection: close\r\n\r\n";
        answer += body;
        Listen([this, answer, delayMs](QTcpSocket* socket) {
            // The socket is the timer's context object, so if the client hangs up and the socket
            // is deleted first, the reply is never written.
            QTimer::singleShot(delayMs, socket, [socket, answer] {
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
    }

    // Requests are read and never answered.
    void NeverAnswer() {
        Listen([](QTcpSocket*) {});
    }

    int Requests() const { return requests_; }
    const QByteArray& LastRequest() const { return lastRequest_; }
    // How many clients have hung up on the server.
    int Hangups() const { return hangups_; }

private:
    template <typename OnRequest> void Listen(OnRequest onRequest) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, onRequest] {
            // Drains every pending connection, since one newConnection signal may stand for
            // several.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // The header buffer lives on the heap so both lambdas below can share it; the
                // disconnected handler deletes it.
                auto* head = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, head, onRequest] {
                                     // Checked before appending, so once a header is complete,
                                     // later data is ignored and the request is counted once per
                                     // connection. For example, with "GET / HTTP/1.1\r\nHost:
                                     // x\r\n" followed by "\r\n" in a second read, the first read
                                     // returns early and the second completes the header and
                                     // counts it.
                                     const bool complete = head->contains("\r\n\r\n");
                                     head->append(socket->readAll());
                                     if (complete || !head->contains("\r\n\r\n")) {
                                         return;
                                     }
                                     ++requests_;
                                     lastRequest_ = *head;
                                     onRequest(socket);
                                 });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, head] {
                    ++hangups_;
                    delete head;
                    socket->deleteLater();
                });
            }
        });
    }

    QTcpServer server_;
    int requests_ = 0;
    int hangups_ = 0;
    QByteArray lastRequest_;
};

// A port on 127.0.0.1 on which nothing listens.
inline quint16 ClosedPort() {
    QTcpServer probe;
    // Binding port 0 and then closing yields a port the system had free a moment ago.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// An address on such a port.
inline QUrl ClosedAddress(const QString& path) {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(ClosedPort()).arg(path));
}
