#pragma once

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
