#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QtAlgorithms>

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

// Up to four ids below 32768, as nearly every stored list holds, in eight bytes: the places
// after the last id hold `none`, which no such id is.
struct SmallIds {
    static constexpr quint16 none = 0xffff;
    std::array<quint16, 4> ids{none, none, none, none};
    // The ids have their top bit clear: the first place with it set ends them.
    int count() const
    {
        // One load on a little-endian machine, and right on any.
        const quint64 bits = quint64(ids[0]) | quint64(ids[1]) << 16 | quint64(ids[2]) << 32 | quint64(ids[3]) << 48;
        const quint64 ends = bits & 0x8000800080008000ull;
        return ends ? int(qCountTrailingZeroBits(ends) >> 4) : int(ids.size());
    }
    bool isFull() const { return ids.back() != none; }
    // Only while not full, and only an id below 32768.
    void append(quint16 id) { ids[count()] = id; }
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
