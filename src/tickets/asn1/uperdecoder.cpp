/*
 * Turns a stream of bits into numbers, strings and lists. Each read starts at the shared m_offset
 * and moves it on by the bits it took, so calls must come in the order in which the values were
 * written. Strings and lists without given bounds start with readLengthDeterminant(), and lists
 * ask takeListElement() before each element. Once a bound on the work is hit, stop() fixes the
 * error and refuses further list elements and nesting, while plain reads still go on.
 */
#include "uperdecoder.h"

#include <algorithm>

using namespace Orvane;

namespace {
// Number of significant bits of @p value: 0 for 0.
int bitLength(uint64_t value)
{
    // __builtin_clzll() is undefined for 0, hence the separate case; 255 gives 8 and 256 gives 9.
    return value == 0 ? 0 : 64 - __builtin_clzll(value);
}
} // namespace

UPERDecoder::UPERDecoder(BitArrayView data)
    : m_data(data)
{ }

bool UPERDecoder::readBoolean()
{
    return m_data.at(m_offset++) != 0;
}

// The bits hold the distance from the minimum: 1..366 has a range of 365, which takes 9 bits, and
// a stored 10 gives 11. Equal bounds take no bits and give the minimum.
int64_t UPERDecoder::readConstrainedWholeNumber(int64_t minimum, int64_t maximum)
{
    // Unsigned arithmetic: the range of the widest bounds does not fit a signed number.
    const int bits = bitLength(uint64_t(maximum) - uint64_t(minimum));
    const auto value = m_data.valueAtMSB(m_offset, bits);
    m_offset += bits;
    return int64_t(uint64_t(minimum) + value);
}

int64_t UPERDecoder::readUnconstrainedWholeNumber()
{
    const auto length = readLengthDeterminant();
    if (length > 8) {
        setError("Encountered INTEGER bigger than 64bit, not implemented.");
        return 0;
    }
    // Without this return the sign test below would shift by -1.
    if (length == 0) {
        return 0;
    }
    const int bits = int(length) * 8;
    auto value = m_data.valueAtMSB(m_offset, bits);
    m_offset += bits;
    // Extends the sign of a shorter number: the single octet 0xFE becomes -2. Eight octets fill
    // the value already, and a shift by 64 would be undefined.
    if (bits < 64 && (value >> (bits - 1)) & 1) {
        value |= ~uint64_t(0) << bits;
    }
    return int64_t(value);
}

// The top bits of the first octet choose the form: 0x05 is 5, 0x81 0x00 is 256, and the fragment
// header 0xC2 is 32768.
int64_t UPERDecoder::readLengthDeterminant()
{
    const auto first = m_data.valueAtMSB(m_offset, 8);
    m_offset += 8;
    if (first < 0x80) {
        return int64_t(first);
    }
    if ((first & 0xC0) == 0x80) {
        const auto second = m_data.valueAtMSB(m_offset, 8);
        m_offset += 8;
        return int64_t(((first & 0x3F) << 8) | second);
    }
    if (first >= 0xC1 && first <= 0xC4) {
        // Only the first fragment is read; the payloads in use never get that long.
        return int64_t(first & 0x07) * 16384;
    }
    setError("Encountered invalid length determinant.");
    return 0;
}

QByteArray UPERDecoder::readIA5String()
{
    return readIA5StringData(readLengthDeterminant());
}

QByteArray UPERDecoder::readIA5String(int64_t minimum, int64_t maximum)
{
    const auto length = minimum == maximum ? maximum : readConstrainedWholeNumber(minimum, maximum);
    return readIA5StringData(length);
}

QByteArray UPERDecoder::readIA5StringData(int64_t length)
{
    QByteArray result;
    if (length <= 0) {
        return result;
    }
    // Characters past the end of the data are zeros: only those inside it are read bit by bit.
    result = QByteArray(int(length), '\0');
    const auto end = m_data.size();
    // Rounded up to include a character that is cut off: 10 bits left give 2 characters, the
    // second with 3 real bits. Testing the offset first keeps the subtraction from wrapping.
    const auto inside = m_offset < end ? std::min<uint64_t>(uint64_t(length), (end - m_offset + 6) / 7) : 0;
    char *out = result.data();
    for (uint64_t i = 0; i < inside; ++i) {
        out[i] = char(m_data.valueAtMSB(m_offset + 7 * i, 7));
    }
    // Moves over the full length even past the end, which takeListElement() detects by this
    // offset.
    m_offset += 7 * uint64_t(length);
    return result;
}

QString UPERDecoder::readUtf8String()
{
    const auto length = readLengthDeterminant();
    const auto bytes = m_data.byteArrayAt(m_offset, uint64_t(length));
    // Octets behind a zero octet are skipped too, so the next read starts after the whole field.
    m_offset += 8 * uint64_t(length);
    const auto end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

QByteArray UPERDecoder::readOctetString()
{
    const auto length = readLengthDeterminant();
    const auto bytes = m_data.byteArrayAt(m_offset, uint64_t(length));
    m_offset += 8 * uint64_t(length);
    return bytes;
}

template <typename List, typename ReadElement> List UPERDecoder::readList(ReadElement readElement)
{
    const auto count = readLengthDeterminant();
    List result;
    result.reserve(reservation(count));
    // The count is tested first, so a finished list uses up none of the element budget.
    for (int64_t i = 0; i < count && takeListElement(); ++i) {
        result.push_back(readElement());
    }
    return result;
}

QList<int> UPERDecoder::readSequenceOfConstrainedWholeNumber(int64_t minimum, int64_t maximum)
{
    return readList<QList<int>>([&] { return int(readConstrainedWholeNumber(minimum, maximum)); });
}

QList<int> UPERDecoder::readSequenceOfUnconstrainedWholeNumber()
{
    return readList<QList<int>>([this] { return int(readUnconstrainedWholeNumber()); });
}

QByteArrayList UPERDecoder::readSequenceOfIA5String()
{
    return readList<QByteArrayList>([this] { return readIA5String(); });
}

QStringList UPERDecoder::readSequenceOfUtf8String()
{
    return readList<QStringList>([this] { return readUtf8String(); });
}

void UPERDecoder::setError(const char *message)
{
    if (m_stopped) {
        return;
    }
    m_error = "uPER decoding error at offset " + QByteArray::number(qulonglong(m_offset)) + ": " + message;
}

// On false no level was taken, so the caller must not call leaveNested().
bool UPERDecoder::enterNested()
{
    if (m_stopped) {
        return false;
    }
    if (m_depth >= MaximumNestingDepth) {
        stop("Nesting deeper than 32 levels, not implemented.");
        return false;
    }
    ++m_depth;
    return true;
}

// Both counters run across all lists of the decoder, nested ones included, and seek() does not
// reset them.
bool UPERDecoder::takeListElement()
{
    if (m_stopped) {
        return false;
    }
    if (m_listElements >= MaximumListElements) {
        stop("More than 100000 list elements, not implemented.");
        return false;
    }
    // An element past the end is made of zero bits: a truncated payload has a few, a count read from garbage
    // asks for thousands of elements that all look the same. An element may take no bits: strictly past the end.
    if (m_offset > m_data.size() && m_pastEndElements++ >= MaximumListElementsPastEnd) {
        stop("More than 1000 list elements past the end of the data, not implemented.");
        return false;
    }
    ++m_listElements;
    return true;
}

// Caps what a claimed count can allocate: with 99990 elements taken, a count of 70000 inside the
// data reserves 10.
int UPERDecoder::reservation(int64_t count) const
{
    const auto allowed = m_offset > m_data.size()
        ? std::min(MaximumListElements - m_listElements, MaximumListElementsPastEnd - m_pastEndElements)
        : MaximumListElements - m_listElements;
    // The inner maximum matters after a refusal past the end, which leaves m_pastEndElements at
    // 1001 and the allowance at -1; std::clamp needs an upper bound not below 0.
    return int(std::clamp<int64_t>(count, 0, std::max<int64_t>(allowed, 0)));
}

void UPERDecoder::stop(const char *message)
{
    // Must come before the flag is set, as setError() drops messages once decoding is stopped.
    setError(message);
    m_stopped = true;
}
