#pragma once

#include <QChar>
#include <QtAlgorithms>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copying a cell's characters into a document while finding what needs a closer look: markup
// characters, the first full stop. With SSE2 eight characters go at a time, the last block
// overlapping the one before.
namespace timesheet::cells {

struct Scan {
    bool markup = false;      // one of < > & "
    qsizetype firstStop = -1; // characters only: where the first '.' is
};

inline bool isMarkup(unsigned c)
{
    return c == '<' || c == '>' || c == '&' || c == '"';
}

// The characters copied to out.
inline Scan copyChars(char16_t *out, const char16_t *chars, qsizetype n)
{
    Scan scan;
#if defined(__SSE2__)
    if (n >= 8) {
        __m128i marked = _mm_setzero_si128();
        const auto block = [&](qsizetype at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + at));
            const __m128i a = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('<')), _mm_cmpeq_epi16(v, _mm_set1_epi16('>')));
            const __m128i b = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('&')), _mm_cmpeq_epi16(v, _mm_set1_epi16('"')));
            marked = _mm_or_si128(marked, _mm_or_si128(a, b));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), v);
            // Lanes an overlapping last block shares with the one before hold no stop yet.
            const int stops = _mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16('.')));
            if (stops && scan.firstStop < 0)
                scan.firstStop = at + qCountTrailingZeroBits(unsigned(stops)) / 2;
        };
        qsizetype at = 0;
        for (; at + 8 <= n; at += 8)
            block(at);
        if (at < n)
            block(n - 8);
        scan.markup = _mm_movemask_epi8(marked) != 0;
        return scan;
    }
#endif
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = chars[i];
        scan.markup = scan.markup || isMarkup(chars[i]);
        if (chars[i] == u'.' && scan.firstStop < 0)
            scan.firstStop = i;
    }
    return scan;
}

} // namespace timesheet::cells

namespace timesheet::cells {

// One character beyond ASCII at p, written to out: where it ends, or nullptr where the bytes
// are no UTF-8 (as QString::fromUtf8 finds them). Continuation bytes read 0 to 0x3f once
// their top bit is flipped.
Q_ALWAYS_INLINE const uchar *decodeOne(char16_t *&out, const uchar *p, const uchar *end)
{
    const uchar c = *p;
    if (c < 0xc2) {
        return nullptr; // ASCII is not here; a continuation byte alone, or an overlong lead
    } else if (c < 0xe0) {
        if (end - p < 2)
            return nullptr;
        const unsigned c1 = p[1] ^ 0x80u;
        if (c1 > 0x3f)
            return nullptr;
        *out++ = char16_t((c & 0x1fu) << 6 | c1);
        return p + 2;
    } else if (c < 0xf0) {
        if (end - p < 3)
            return nullptr;
        const unsigned c1 = p[1] ^ 0x80u, c2 = p[2] ^ 0x80u;
        const unsigned u = (c & 0x0fu) << 12 | c1 << 6 | c2;
        // Not continued, overlong, or half of a surrogate pair.
        if ((c1 | c2) > 0x3f || u < 0x800 || u - 0xd800u < 0x800u)
            return nullptr;
        *out++ = char16_t(u);
        return p + 3;
    } else if (c < 0xf8) {
        if (end - p < 4)
            return nullptr;
        const unsigned c1 = p[1] ^ 0x80u, c2 = p[2] ^ 0x80u, c3 = p[3] ^ 0x80u;
        const char32_t u = (c & 0x07u) << 18 | c1 << 12 | c2 << 6 | c3;
        // Not continued, overlong, or beyond U+10FFFF.
        if ((c1 | c2 | c3) > 0x3f || u - 0x10000u >= 0x100000u)
            return nullptr;
        *out++ = QChar::highSurrogate(u);
        *out++ = QChar::lowSurrogate(u);
        return p + 4;
    }
    return nullptr;
}

// The ASCII character at p escaped, or with divide a ". " written ".<br />": true when that
// division was made.
Q_ALWAYS_INLINE bool putAscii(char16_t *&out, const uchar *&p, const uchar *end, bool divide)
{
    const auto put = [&out](const auto &text) { out = std::copy(std::begin(text), std::end(text) - 1, out); };
    const uchar c = *p++;
    switch (c) {
    case '<': put(u"&lt;"); break;
    case '>': put(u"&gt;"); break;
    case '&': put(u"&amp;"); break;
    case '"': put(u"&quot;"); break;
    case '.':
        if (divide && p < end && *p == ' ') {
            put(u".<br />");
            ++p;
            return true;
        }
        [[fallthrough]];
    default: *out++ = c; break;
    }
    return false;
}

// A comment's UTF-8 written as the document holds QString::fromUtf8 of it: decoded, escaped,
// and with divide its first ". " written ".<br />". nullptr, with out written to, where the
// bytes are no valid UTF-8 or start with a byte order mark (which fromUtf8 drops). out needs
// room for six characters a byte and six more. Where the processor has SSSE3 this is
// putUtf8EscapedBlocks, else putUtf8EscapedPortable.
char16_t *putUtf8Escaped(char16_t *out, const uchar *bytes, qsizetype n, bool divide);
// Whether putUtf8EscapedBlocks can run here.
bool hasBlockDecoder();
char16_t *putUtf8EscapedBlocks(char16_t *out, const uchar *bytes, qsizetype n, bool divide);

// The same for any processor. Runs of plain ASCII go sixteen or eight bytes at a time; the
// last block overlaps the one before where that one's last bytes were plain. Bytes beyond
// ASCII are decoded one character at a time.
inline char16_t *putUtf8EscapedPortable(char16_t *out, const uchar *bytes, qsizetype n, bool divide)
{
    const uchar *p = bytes;
    const uchar *const end = bytes + n;
    if (n >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf)
        return nullptr;
    // Every byte from here on was written as one character of its own value.
    const uchar *plainFrom = p;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The full stop is looked for only until the division is made; until then it stands in
    // for a markup character.
    __m128i stop = _mm_set1_epi8(divide ? '.' : '<');
    // The lanes of a block that need a closer look: markup, the full stop, bytes beyond ASCII.
    // '<' and '>' are the bytes that read '>' with bit 1 set, '"' and '&' those that read '&'
    // with bit 2 set.
    const auto closer = [&stop](__m128i v) {
        const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
        const __m128i amp = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(angle, amp), _mm_or_si128(_mm_cmpeq_epi8(v, stop), v))));
    };
    const auto widen = [&zero](char16_t *at, __m128i v) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at + 8), _mm_unpackhi_epi8(v, zero));
    };
#endif
    while (p < end) {
#if defined(__SSE2__)
        unsigned look = 0;
        while (end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            widen(out, v);
            if ((look = closer(v)))
                break;
            p += 16, out += 16;
        }
        if (!look && p < end) {
            const qsizetype left = end - p;
            if (end - plainFrom >= 16) {
                // The last block ends at the end; its lanes before p were written as they are.
                const qsizetype back = 16 - left;
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p - back));
                widen(out - back, v);
                look = closer(v) >> back;
                if (!look) {
                    out += left;
                    break;
                }
            } else if (left >= 8) {
                const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
                look = closer(v) & 0xff;
                if (!look) {
                    p += 8, out += 8;
                    continue;
                }
            } else {
                look = 1;
            }
        }
        if (!look)
            break;
        const unsigned run = qCountTrailingZeroBits(look);
        p += run, out += run;
#endif
        if (*p < 0x80) {
            const char16_t *const written = out;
            if (putAscii(out, p, end, divide)) {
                divide = false;
#if defined(__SSE2__)
                stop = _mm_set1_epi8('<');
#endif
            }
            if (out - written > 1)
                plainFrom = p;
            continue;
        }
        // Letters beyond ASCII often come together ("Größe"): they are decoded one after
        // another before a block is looked at again.
        do {
            p = decodeOne(out, p, end);
            if (!p)
                return nullptr;
        } while (p < end && *p >= 0x80);
        plainFrom = p;
    }
    return out;
}

} // namespace timesheet::cells
