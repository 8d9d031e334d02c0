/*
 * Recognises plain text and turns it into document nodes. Data is accepted when it holds no
 * control bytes or when the file name ends in .txt, so nodeFromData() can also be given bytes that
 * the content check refuses; it decodes UTF-8 up to the first NUL. Filters are matched against the
 * decoded text.
 */
#include "textdocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorfilter.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Orvane;

static bool isControl(unsigned char b)
{
    return (b < 32 && (b < 9 || b > 13)) || b == 127;
}

bool TextDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return isPlainText(encodedData) || fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

bool TextDocumentProcessor::isPlainText(const QByteArray &encodedData)
{
    const char *data = encodedData.constData();
    const auto size = size_t(encodedData.size());
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, exactly: a control byte is below 32 but not 9 to 13 (signed compares, so bytes from
    // 128 up, which are negative, are taken out first), or 127. Reading the bytes one by one cost more than
    // decoding them afterwards.
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi8(32);
    // The comparisons below are strict, so 8 and 14 are the exclusive bounds of the accepted range
    // 9 to 13.
    const __m128i tab = _mm_set1_epi8(8);
    const __m128i carriageReturn = _mm_set1_epi8(14);
    const __m128i del = _mm_set1_epi8(127);
    for (; i + 16 <= size; i += 16) {
        // Byte 10 is below 32 but also whitespace, so it is cleared; 27 is below 32 and not
        // whitespace, so it stays set and ends the scan. 0xC3 is negative as a signed byte and
        // drops out, which lets multi-byte UTF-8 through.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i below32 = _mm_andnot_si128(_mm_cmplt_epi8(bytes, zero), _mm_cmplt_epi8(bytes, space));
        const __m128i whitespace = _mm_and_si128(_mm_cmpgt_epi8(bytes, tab), _mm_cmplt_epi8(bytes, carriageReturn));
        const __m128i control = _mm_or_si128(_mm_andnot_si128(whitespace, below32), _mm_cmpeq_epi8(bytes, del));
        if (_mm_movemask_epi8(control) != 0) {
            return false;
        }
    }
#endif
    // Checks what the vector loop left over, such as the last 3 of 35 bytes, or everything when
    // SSE2 is not available. Empty data counts as plain text.
    for (; i < size; ++i) {
        if (isControl(static_cast<unsigned char>(data[i]))) {
            return false;
        }
    }
    return true;
}

ExtractorDocumentNode TextDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    if (encodedData.isNull()) {
        node.setContent(QString());
        return node;
    }
    // memchr: QByteArray::indexOf walks byte by byte.
    const auto nul = static_cast<const char *>(std::memchr(encodedData.constData(), 0, size_t(encodedData.size())));
    // For "ab", NUL, "cd" the length is 2; when memchr finds no NUL the full size is decoded.
    node.setContent(
        QString::fromUtf8(encodedData.constData(), nul ? int(nul - encodedData.constData()) : encodedData.size()));
    return node;
}

bool TextDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    return filter.matches(node.content().toString());
}
