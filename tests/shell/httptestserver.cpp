/*
 * Answers HTTP requests on a loopback port with one canned reply. accept takes each new socket,
 * counts it and watches it. read gathers the socket's bytes in m_pending until the headers and the
 * whole Content-Length body have come. It then records the Request and, unless staySilent was
 * called, writes the status and body set by answer and closes the connection.
 */
#include "httptestserver.h"

#include <QTcpSocket>

HttpTestServer::HttpTestServer()
{
    // No port is given, so the system picks a free one; url reads it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::accept);
}

QUrl HttpTestServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/services/api/qvUpdateService.php")
                    .arg(m_server.serverPort()));
}

void HttpTestServer::answer(const QByteArray &body, int status)
{
    m_body = body;
    m_status = status;
}

void HttpTestServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void HttpTestServer::read(QTcpSocket *socket)
{
    // Data may arrive in pieces. The buffer is created on the first read.
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    // Without a Content-Length header the length is 0, so the request ends at the blank line.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    // Example: headers ending at 100 with length 10 need 114 bytes in all.
    if (data.size() - headerEnd - 4 < length)
        return;
    request.body = data.mid(headerEnd + 4, length);
    m_pending.remove(socket);
    m_requests << request;
    // A silent server records the request but never answers or disconnects.
    if (m_silent)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\n"
                  "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                  + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
    socket->disconnectFromHost();
}
