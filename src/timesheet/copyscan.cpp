#include "copyscan.h"

#if defined(__SSE2__) && defined(__GNUC__)
#define QUORVEL_BLOCK_DECODER
#include <tmmintrin.h>
#endif

namespace timesheet::cells {

#ifdef QUORVEL_BLOCK_DECODER

namespace {

#define QUORVEL_SSSE3 __attribute__((target("ssse3")))

// Shuffle controls that move a block's lanes from k on to the front: 16 bytes from k.
constexpr uchar fromLane[32] = {0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,
                                11,   12,   13,   14,   15,   0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

const bool blockDecoder = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));

// The lanes of a block that need a closer look: markup, the full stop while it is looked for
// (else stop is '<'), bytes beyond ASCII. '<' and '>' are the bytes that read '>' with bit 1
// set, '"' and '&' those that read '&' with bit 2 set.
QUORVEL_SSSE3 unsigned lanesToLookAt(__m128i v, __m128i stop)
{
    const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
    const __m128i amp = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(angle, amp), _mm_or_si128(_mm_cmpeq_epi8(v, stop), v))));
}

} // namespace

bool hasBlockDecoder()
{
    return blockDecoder;
}

// As the portable way, with the last bytes of a comment taken as one block: the comment's
// last sixteen bytes, those already read shuffled out. So letters beyond ASCII near the end
// leave no bytes to be copied one at a time. Comments shorter than a block go the portable way.
QUORVEL_SSSE3 char16_t *putUtf8EscapedBlocks(char16_t *out, const uchar *bytes, qsizetype n, bool divide)
{
    if (n < 16)
        return putUtf8EscapedPortable(out, bytes, n, divide);
    if (bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf)
        return nullptr;
    const uchar *p = bytes;
    const uchar *const end = bytes + n;
    const __m128i zero = _mm_setzero_si128();
    // The full stop is looked for only until the division is made.
    __m128i stop = _mm_set1_epi8(divide ? '.' : '<');
    for (;;) {
        unsigned look = 0;
        while (end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
            if ((look = lanesToLookAt(v, stop)))
                break;
            p += 16, out += 16;
        }
        if (!look) {
            const qsizetype left = end - p;
            if (!left)
                return out;
            const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i *>(end - 16));
            const __m128i v = _mm_shuffle_epi8(last, _mm_loadu_si128(reinterpret_cast<const __m128i *>(fromLane + 16 - left)));
            // Room for sixteen characters is there from two bytes on.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(v, zero));
            if (left > 8)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(v, zero));
            if (!(look = lanesToLookAt(v, stop)))
                return out + left;
        }
        const unsigned run = qCountTrailingZeroBits(look);
        p += run, out += run;
        if (*p < 0x80) {
            if (putAscii(out, p, end, divide)) {
                divide = false;
                stop = _mm_set1_epi8('<');
            }
            continue;
        }
        // Letters beyond ASCII often come together ("Größe", 会议), at most a plain ASCII
        // character between them.
        // A full stop before a letter divides nothing.
        constexpr quint64 markup = 1ull << '<' | 1ull << '>' | 1ull << '&' | 1ull << '"';
        for (;;) {
            if (!(p = decodeOne(out, p, end)))
                return nullptr;
            if (p == end)
                return out;
            if (*p >= 0x80)
                continue;
            if (end - p < 2 || p[1] < 0x80 || (*p < 64 && markup >> *p & 1))
                break;
            *out++ = *p++;
        }
    }
}

#else

bool hasBlockDecoder()
{
    return false;
}

char16_t *putUtf8EscapedBlocks(char16_t *out, const uchar *bytes, qsizetype n, bool divide)
{
    return putUtf8EscapedPortable(out, bytes, n, divide);
}

#endif

char16_t *putUtf8Escaped(char16_t *out, const uchar *bytes, qsizetype n, bool divide)
{
#ifdef QUORVEL_BLOCK_DECODER
    if (blockDecoder)
        return putUtf8EscapedBlocks(out, bytes, n, divide);
#endif
    return putUtf8EscapedPortable(out, bytes, n, divide);
}

} // namespace timesheet::cells
