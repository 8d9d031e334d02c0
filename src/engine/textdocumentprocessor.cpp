#include "textdocumentprocessor.h"
#include "extractordocumentnode.h"
#include "extractorfilter.h"

#include <cstdint>
#include <cstring>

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
    // Eight bytes at a time: a word without a byte below 32 and without 127 needs no closer look, and text is
    // mostly such words (only line ends and tabs are below 32). Reading the bytes one by one cost more than
    // decoding them afterwards.
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const char *data = encodedData.constData();
    const auto size = size_t(encodedData.size());
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        // Exact for "some byte is below 32" (bytes from 128 up are masked out by ~word) and for "some byte is 127".
        const uint64_t below32 = (word - ones * 32) & ~word & highs;
        const uint64_t del = word ^ (ones * 127);
        const uint64_t is127 = (del - ones) & ~del & highs;
        if (!(below32 | is127)) {
            continue;
        }
        for (size_t j = i; j < i + 8; ++j) {
            if (isControl(static_cast<unsigned char>(data[j]))) {
                return false;
            }
        }
    }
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
    node.setContent(
        QString::fromUtf8(encodedData.constData(), nul ? int(nul - encodedData.constData()) : encodedData.size()));
    return node;
}

bool TextDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    return filter.matches(node.content().toString());
}
