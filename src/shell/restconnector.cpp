/*
 * Posts form-encoded calls to one address and waits for the answer in a local event loop. execCall
 * builds the request with an optional Basic credential and no automatic redirects. It reads the
 * body in pieces capped at maxBodySize + 1 bytes and stops when the reply finishes, the timer
 * fires or the body grows too large.
 */
#include "restconnector.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

restConnector::restConnector(const QUrl &urlLink, const QByteArray &credential, int timeoutMs)
    : urlLink(urlLink), m_credential(credential), m_timeoutMs(timeoutMs)
{
}

QByteArray restConnector::formBody(const QMap<QString, QString> &fields)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        // QMap iterates in key order, so {func=x, a=1} becomes "a=1&func=x".
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

QByteArray restConnector::execCall(const QString &name, QMap<QString, QString> &fields)
{
    fields.insert(QStringLiteral("func"), name);

    QNetworkAccessManager manager;
    QNetworkRequest request(urlLink);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!m_credential.isEmpty())
        request.setRawHeader("Authorization", "Basic " + m_credential.toBase64());
    // A redirect could carry the credential to another address; an answer must come from here.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply *reply = manager.post(request, formBody(fields));
    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // Reading one byte past the limit is enough to tell an oversized body from one exactly at
        // the limit.
        body += reply->read(maxBodySize + 1 - body.size());
        if (body.size() > maxBodySize) {
            tooLarge = true;
            loop.quit();
        }
    });
    timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec();

    // A timeout leaves the reply unfinished. A missing status code means no HTTP answer arrived.
    // Both count as no answer.
    const bool answered = reply->isFinished() && !tooLarge
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Bytes still buffered when the reply finished are collected here, under the same cap.
    if (answered)
        body += reply->read(maxBodySize + 1 - body.size());
    reply->disconnect();
    reply->abort(); // the manager deletes it
    if (!answered || body.size() > maxBodySize)
        return QByteArray();
    return body;
}
