#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <optional>

// The projects part of a list's fourth cell, "Filed in: " + the names joined by ", " + ". ",
// made from an entry's stored list of project ids ("3;12;").
namespace projectParts {

using Ids = QVarLengthArray<int, 8>;

// "Filed in: " in the language in use; looked up once a list or document, not once a row.
QString lead();

// The ids of a stored list in order; a piece that is no int names no project and reads -1.
Ids ids(QByteArrayView stored);

// Up to four ids below 32768, as nearly every stored list holds.
struct SmallIds {
    std::array<quint16, 4> ids{};
    int count = 0;
};
// The ids of a stored list of up to four such pieces of digits, read in one pass; nothing for
// any other list, which ids() reads.
std::optional<SmallIds> smallIds(QByteArrayView stored);

// The part for these ids; empty when there are none. An unknown id has an empty name.
QString part(const Ids &ids, const QHash<int, QString> &names, const QString &lead);

} // namespace projectParts

// Makes parts as they are asked for. A part depends only on the ids in order, so lists of up to
// four small ids are kept by those ids and made once.
class ProjectParts {
public:
    explicit ProjectParts(QHash<int, QString> names = {}) : m_names(std::move(names)), m_lead(projectParts::lead()) {}

    QString get(QByteArrayView stored);
    QString get(const projectParts::SmallIds &ids);

private:
    QHash<int, QString> m_names;
    QString m_lead;
    QHash<quint64, QString> m_parts;
};
