#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the update check: records each request and answers
// with a fixed status and body, or stays silent.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    HttpTestServer();

    QUrl url() const;
    void answer(const QByteArray &body, int status = 200);
    void staySilent() { m_silent = true; }

    const QList<Request> &requests() const { return m_requests; }
    int connections() const { return m_connections; }

private:
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_body;
    int m_status = 200;
    bool m_silent = false;
    int m_connections = 0;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_pending;
};
