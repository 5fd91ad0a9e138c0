#pragma once

#include "timeentries.h"

#include "data/entryrows.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

namespace timeEntries {

// The last few keys met and where their break texts are kept; the oldest makes room.
template <typename Key>
class RecentBreaks {
public:
    template <typename Probe>
    int find(const Probe &key) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.at >= 0 && entry.key == key)
                return entry.at;
        }
        return -1;
    }
    void add(Key key, int at)
    {
        m_entries[m_next] = {std::move(key), at};
        m_next = (m_next + 1) % m_entries.size();
    }

private:
    struct Entry {
        Key key{};
        int at = -1;
    };
    std::array<Entry, 16> m_entries;
    std::size_t m_next = 0;
};

// Rows repeat a few breaks many times: each text is kept once and shared by the rows that
// hold it. A short list of the values met last is searched, which costs next to nothing,
// unlike hashing every value of every row; whole numbers are compared as numbers.
class SharedBreaks {
public:
    explicit SharedBreaks(EntryTexts &texts) : m_texts(texts) {}

    int get(const EntryRows &rows, int column)
    {
        if (const std::optional<qint64> value = rows.integer(column)) {
            int at = m_numbers.find(*value);
            if (at < 0)
                m_numbers.add(*value, at = m_texts.addBreak(rows.text(column)));
            return at;
        }
        const QByteArrayView key = rows.bytes(column);
        int at = m_stored.find(key);
        if (at < 0)
            m_stored.add(key.toByteArray(), at = m_texts.addBreak(rows.text(column)));
        return at;
    }

private:
    EntryTexts &m_texts;
    RecentBreaks<qint64> m_numbers;
    RecentBreaks<QByteArray> m_stored;
};

} // namespace timeEntries
