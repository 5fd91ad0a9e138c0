#include "sheetfile.h"

#include <QSaveFile>

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace timesheet {

namespace {

// The characters as UTF-8, as QString::toUtf8 writes them, while every surrogate is half of a
// pair; nullptr at a lone one (toUtf8 writes those its own way). Runs of ASCII go sixteen
// characters at a time; out needs room for three bytes a character and sixteen more.
char *encodeUtf8(char *out, const char16_t *chars, qsizetype n)
{
    const char16_t *p = chars;
    const char16_t *const end = chars + n;
    while (p < end) {
#if defined(__SSE2__)
        const __m128i high = _mm_set1_epi16(qint16(0xff80));
        const __m128i zero = _mm_setzero_si128();
        const auto load = [](const char16_t *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
        const auto store = [](char *at, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(at), v); };
        // Most of a document is markup and digits: thirty-two characters at a time while all
        // are ASCII.
        while (end - p >= 32) {
            const __m128i a = load(p), b = load(p + 8), c = load(p + 16), d = load(p + 24);
            const __m128i beyond = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), high);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, zero)) != 0xffff)
                break;
            store(out, _mm_packus_epi16(a, b));
            store(out + 16, _mm_packus_epi16(c, d));
            p += 32, out += 32;
        }
        if (p == end)
            break;
        if (end - p >= 16) {
            const __m128i a = load(p), b = load(p + 8);
            // Characters beyond ASCII have a bit at 0x80 or above; packing saturates them, so
            // only the ASCII before the first of them is kept.
            const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_packs_epi16(
                _mm_cmpeq_epi16(_mm_and_si128(a, high), zero), _mm_cmpeq_epi16(_mm_and_si128(b, high), zero))));
            store(out, _mm_packus_epi16(a, b));
            if (ascii == 0xffff) {
                p += 16, out += 16;
                continue;
            }
            const unsigned run = qCountTrailingZeroBits(~ascii);
            p += run, out += run;
        }
#endif
        const char16_t c = *p++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xc0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            *out++ = char(0xe0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        } else {
            if (!QChar::isHighSurrogate(c) || p == end || !QChar::isLowSurrogate(*p))
                return nullptr;
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *out++ = char(0xf0 | u >> 18);
            *out++ = char(0x80 | (u >> 12 & 0x3f));
            *out++ = char(0x80 | (u >> 6 & 0x3f));
            *out++ = char(0x80 | (u & 0x3f));
        }
    }
    return out;
}

} // namespace

bool writeSheetFile(const QString &path, QStringView html, QString *error)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // The pieces are large: a buffer of the file's own would only copy them once more.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A large document converted as a whole would need a second copy of many megabytes,
        // fresh memory that costs more to touch than the conversion itself: it goes out in
        // pieces through one buffer of a few dozen kilobytes. A piece never ends between the
        // two halves of a surrogate pair, so the bytes are those the whole text converts to.
        constexpr qsizetype piece = 16384;
        std::vector<char> buffer(3 * piece + 16);
        bool written = true;
        for (qsizetype at = 0; written && at < html.size();) {
            qsizetype n = qMin(piece, html.size() - at);
            if (at + n < html.size() && html[at + n - 1].isHighSurrogate())
                --n;
            const QStringView text = html.sliced(at, n);
            if (const char *end = encodeUtf8(buffer.data(), text.utf16(), n)) {
                written = file.write(buffer.data(), end - buffer.data()) == end - buffer.data();
            } else {
                const QByteArray bytes = text.toUtf8();
                written = file.write(bytes) == bytes.size();
            }
            at += n;
        }
        if (written && file.commit())
            return true;
    }
    *error = file.errorString();
    return false;
}

} // namespace timesheet
