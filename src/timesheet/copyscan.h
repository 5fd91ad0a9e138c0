#pragma once

#include <QChar>
#include <QtAlgorithms>
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copying a cell's characters into a document while finding what needs a closer look: markup
// characters, bytes beyond ASCII, the first full stop. With SSE2 sixteen bytes or eight
// characters go at a time, the last block overlapping the one before.
namespace timesheet::cells {

struct Scan {
    bool markup = false;      // one of < > & "
    bool beyondAscii = false; // bytes only
    qsizetype firstStop = -1; // characters only: where the first '.' is
};

inline bool isMarkup(unsigned c)
{
    return c == '<' || c == '>' || c == '&' || c == '"';
}

// The bytes widened to characters at out (n of them, whatever they hold).
inline Scan copyBytes(char16_t *out, const uchar *bytes, qsizetype n)
{
    Scan scan;
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i zero = _mm_setzero_si128();
        __m128i marked = zero, all = zero;
        const auto block = [&](qsizetype at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
            const __m128i a = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
            const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
            marked = _mm_or_si128(marked, _mm_or_si128(a, b));
            all = _mm_or_si128(all, v);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8), _mm_unpackhi_epi8(v, zero));
        };
        qsizetype at = 0;
        for (; at + 16 <= n; at += 16)
            block(at);
        if (at < n)
            block(n - 16);
        scan.markup = _mm_movemask_epi8(marked) != 0;
        scan.beyondAscii = _mm_movemask_epi8(all) != 0;
        return scan;
    }
#endif
    uchar all = 0;
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = bytes[i];
        scan.markup = scan.markup || isMarkup(bytes[i]);
        all |= bytes[i];
    }
    scan.beyondAscii = all & 0x80;
    return scan;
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

// UTF-8 decoded to out as QString::fromUtf8 decodes it, while the bytes are valid UTF-8 and do
// not start with a byte order mark (which fromUtf8 drops); nullptr, with out written to, at
// anything else. Runs of ASCII go sixteen bytes at a time. Never writes more characters than
// there are bytes. Notes markup characters in scan.
inline char16_t *decodeUtf8(char16_t *out, const uchar *bytes, qsizetype n, Scan &scan)
{
    const uchar *p = bytes;
    const uchar *const end = bytes + n;
    if (n >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf)
        return nullptr;
    const auto continues = [](uchar c) { return (c & 0xc0) == 0x80; };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i marked = zero;
#endif
    while (p < end) {
#if defined(__SSE2__)
        if (end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i a = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
            const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
            marked = _mm_or_si128(marked, _mm_or_si128(a, b));
            // All sixteen widened; only the ASCII before the first other byte is kept.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
            const unsigned beyond = unsigned(_mm_movemask_epi8(v));
            if (!beyond) {
                p += 16, out += 16;
                continue;
            }
            const unsigned ascii = qCountTrailingZeroBits(beyond);
            p += ascii, out += ascii;
        }
#endif
        const uchar c = *p;
        if (c < 0x80) {
            scan.markup = scan.markup || isMarkup(c);
            *out++ = c;
            ++p;
        } else if (c < 0xc2) {
            return nullptr; // a continuation byte alone, or an overlong lead
        } else if (c < 0xe0) {
            if (end - p < 2 || !continues(p[1]))
                return nullptr;
            *out++ = char16_t((c & 0x1f) << 6 | (p[1] & 0x3f));
            p += 2;
        } else if (c < 0xf0) {
            if (end - p < 3 || !continues(p[1]) || !continues(p[2]) || (c == 0xe0 && p[1] < 0xa0)
                || (c == 0xed && p[1] >= 0xa0))
                return nullptr; // cut short, overlong, or half of a surrogate pair
            *out++ = char16_t((c & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f));
            p += 3;
        } else if (c < 0xf5) {
            if (end - p < 4 || !continues(p[1]) || !continues(p[2]) || !continues(p[3])
                || (c == 0xf0 && p[1] < 0x90) || (c == 0xf4 && p[1] >= 0x90))
                return nullptr; // cut short, overlong, or beyond U+10FFFF
            const char32_t u = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3f) << 12 | char32_t(p[2] & 0x3f) << 6
                | char32_t(p[3] & 0x3f);
            *out++ = QChar::highSurrogate(u);
            *out++ = QChar::lowSurrogate(u);
            p += 4;
        } else {
            return nullptr;
        }
    }
#if defined(__SSE2__)
    scan.markup = scan.markup || _mm_movemask_epi8(marked) != 0;
#endif
    return out;
}

} // namespace timesheet::cells
