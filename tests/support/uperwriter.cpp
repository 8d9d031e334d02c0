/*
 * Encodes values as unaligned PER by appending bits to a single BitWriter. The typed methods
 * reduce their input to a length or index followed by raw bits, and return the writer for
 * chaining. Call order is the encoding order, as nothing is reordered or aligned afterwards.
 */
#include "uperwriter.h"

namespace Orvane::Test {

namespace {
// Gives 0 for 0 and 3 for 5, so a range with a single value takes no bits.
int bitLength(uint64_t value)
{
    int bits = 0;
    for (; value; value >>= 1) {
        ++bits;
    }
    return bits;
}
} // namespace

UPERWriter &UPERWriter::writeBits(uint64_t value, int count)
{
    m_bits.writeBits(value, count);
    return *this;
}

UPERWriter &UPERWriter::writeBitmap(const char *bits)
{
    for (; *bits; ++bits) {
        if (*bits == '0' || *bits == '1') {
            writeBit(*bits == '1');
        }
    }
    return *this;
}

UPERWriter &UPERWriter::writeConstrainedWholeNumber(int64_t value, int64_t min, int64_t max)
{
    // Unsigned subtraction avoids signed overflow on wide ranges. For 3 in 1..5, the range 4 needs
    // three bits and 2 is written as 010.
    return writeBits(uint64_t(value) - uint64_t(min), bitLength(uint64_t(max) - uint64_t(min)));
}

UPERWriter &UPERWriter::writeUnconstrainedWholeNumber(int64_t value)
{
    int octets = 1;
    while (octets < 8) {
        // The limit is that of two's complement: 127 and -128 fit one octet, 128 needs two. Eight
        // octets hold any int64_t, so the loop stops there without a test.
        const int64_t limit = int64_t(1) << (8 * octets - 1);
        if (value >= -limit && value < limit) {
            break;
        }
        ++octets;
    }
    writeLengthDeterminant(octets);
    return writeBits(uint64_t(value), 8 * octets);
}

UPERWriter &UPERWriter::writeLengthDeterminant(int64_t length)
{
    if (length < 128) {
        return writeBits(uint64_t(length), 8);
    }
    if (length < 16384) {
        // The top bits 10 mark the two-octet form, leaving 14 bits for the length: 300 becomes
        // 0x812C.
        return writeBits(0x8000 | uint64_t(length), 16);
    }
    return writeBits(0xC0 | uint64_t(length / 16384), 8);
}

UPERWriter &UPERWriter::writeIA5String(const QByteArray &text)
{
    writeLengthDeterminant(text.size());
    return writeIA5StringData(text);
}

UPERWriter &UPERWriter::writeIA5String(const QByteArray &text, int64_t min, int64_t max)
{
    if (min != max) {
        writeConstrainedWholeNumber(text.size(), min, max);
    }
    return writeIA5StringData(text);
}

UPERWriter &UPERWriter::writeIA5StringData(const QByteArray &text)
{
    for (const char c : text) {
        writeBits(uint8_t(c) & 0x7F, 7);
    }
    return *this;
}

UPERWriter &UPERWriter::writeUtf8String(const QString &text)
{
    return writeOctetString(text.toUtf8());
}

UPERWriter &UPERWriter::writeOctetString(const QByteArray &octets)
{
    // Counts octets, so a UTF-8 character may count more than once.
    writeLengthDeterminant(octets.size());
    m_bits.writeBytes(octets);
    return *this;
}

UPERWriter &UPERWriter::writeIndex(int index, int count, bool extensible)
{
    if (extensible) {
        // A cleared extension bit says that the index belongs to the root values.
        writeBit(false);
    }
    return writeConstrainedWholeNumber(index, 0, count - 1);
}

} // namespace Orvane::Test
