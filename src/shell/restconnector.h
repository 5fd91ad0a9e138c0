#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

// A minimal client of the maker's web service: posts a named call with form fields and
// hands back the response body. Waits in a local event loop, so windows keep painting.
class restConnector {
public:
    static constexpr int defaultTimeoutMs = 10000;
    // Larger answers are cut off and count as no answer.
    static constexpr qint64 maxBodySize = 1024 * 1024;

    // `credential` is the "user:password" pair; without one no Authorization header is sent.
    explicit restConnector(const QUrl &urlLink, const QByteArray &credential = {},
                           int timeoutMs = defaultTimeoutMs);

    // Adds `func` = name to the fields and posts them. The body as it came, undecoded: empty when
    // no answer arrived in time, the connection failed or the answer was too large; the HTTP
    // status plays no part.
    QByteArray execCall(const QString &name, QMap<QString, QString> &fields);

    // The fields as an application/x-www-form-urlencoded body ("+" and blanks encoded).
    static QByteArray formBody(const QMap<QString, QString> &fields);

private:
    QUrl urlLink;
    QByteArray m_credential;
    int m_timeoutMs;
};
