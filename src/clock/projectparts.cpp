#include "projectparts.h"

#include "data/inrange.h"
#include "data/numbers.h"

#include <QCoreApplication>

#include <iterator>

namespace projectParts {
namespace {

// The number value of one piece; plain digits are read directly.
int projectId(QByteArrayView piece)
{
    if (piece.size() <= 9) {
        int id = 0;
        bool digits = true;
        for (char c : piece) {
            digits = digits && c >= '0' && c <= '9';
            id = id * 10 + (c - '0');
        }
        if (digits)
            return id;
    }
    // An id that no int holds names no project.
    return inRange::whole<int>(numbers::numberValue(QString::fromUtf8(piece))).value_or(-1);
}

} // namespace

Ids ids(QByteArrayView stored)
{
    Ids ids;
    for (qsizetype from = 0; from < stored.size();) {
        qsizetype end = stored.indexOf(';', from);
        if (end < 0)
            end = stored.size();
        if (end > from)
            ids.append(projectId(stored.sliced(from, end - from)));
        from = end + 1;
    }
    return ids;
}

std::optional<SmallIds> smallIds(QByteArrayView stored)
{
    SmallIds small;
    int value = 0, digits = 0;
    bool ok = true;
    // Pieces of up to five digits; the largest kept id is 0x7fff.
    const auto endPiece = [&] {
        if (digits == 0)
            return;
        if (small.isFull() || value > 0x7fff)
            ok = false;
        else
            small.append(quint16(value));
        value = digits = 0;
    };
    for (const char c : stored) {
        if (c >= '0' && c <= '9' && digits < 5) {
            value = value * 10 + (c - '0');
            ++digits;
        } else if (c == ';') {
            endPiece();
        } else {
            ok = false;
        }
    }
    endPiece();
    if (!ok)
        return std::nullopt;
    return small;
}

QString lead()
{
    //: Starts the list of an entry's projects, "Filed in: Project A, Project B. ", followed by
    //: its comment. It must not hold a full stop followed by a space.
    return QCoreApplication::translate("projectParts", "Filed in: ");
}

QString part(const Ids &ids, const QHash<int, QString> &names, const QString &lead)
{
    if (ids.isEmpty())
        return {};
    static const QString noName;
    QVarLengthArray<const QString *, 8> chosen;
    qsizetype size = 0;
    for (int id : ids) {
        const auto it = names.constFind(id);
        chosen.append(it == names.cend() ? &noName : &*it);
        size += chosen.last()->size() + 2;
    }
    QString text;
    text.reserve(lead.size() + size);
    text += lead;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        if (i > 0)
            text += QLatin1String(", ");
        text += *chosen[i];
    }
    text += QLatin1String(". ");
    return text;
}

} // namespace projectParts

QString ProjectParts::get(QByteArrayView stored)
{
    if (const auto small = projectParts::smallIds(stored))
        return get(*small);
    // Another spelling ("007;3") may still hold a few small ids.
    const projectParts::Ids ids = projectParts::ids(stored);
    projectParts::SmallIds small;
    for (int id : ids) {
        if (small.isFull() || id < 0 || id > 0x7fff)
            return projectParts::part(ids, m_names, m_lead);
        small.append(quint16(id));
    }
    return get(small);
}

// Lists of up to four small ids are kept by their ids (15 bits each, the count above them).
QString ProjectParts::get(const projectParts::SmallIds &small)
{
    const int count = small.count();
    if (count == 0)
        return {};
    quint64 key = quint64(count) << 60;
    for (int i = 0; i < count; ++i)
        key |= quint64(small.ids[i]) << (15 * i);
    auto it = m_parts.constFind(key);
    if (it == m_parts.cend()) {
        const projectParts::Ids ids(small.ids.begin(), small.ids.begin() + count);
        it = m_parts.insert(key, projectParts::part(ids, m_names, m_lead));
    }
    return *it;
}
