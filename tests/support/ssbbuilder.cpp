/*
 * Collects bit fields by start position and turns them into a zero-filled payload of fixed size.
 * The setters store bits in the map m_fields, so they may be called in any order, and data() walks
 * that map by ascending start to write the fields out. version3() returns a builder with the
 * common fields set, to which a caller can add more.
 */
#include "ssbbuilder.h"
#include "bitwriter.h"

#include <QtGlobal>

namespace Orvane::Test {

SsbBuilder::SsbBuilder(int size)
    : m_size(size)
{ }

SsbBuilder &SsbBuilder::number(int start, int width, uint64_t value)
{
    auto &bits = m_fields[start];
    // Setting a start again replaces its earlier bits, so a field from version3() can be
    // overridden.
    bits.clear();
    for (int i = width - 1; i >= 0; --i) {
        bits.push_back((value >> i) & 1);
    }
    return *this;
}

SsbBuilder &SsbBuilder::sixBitValues(int start, const std::vector<int> &values)
{
    auto &bits = m_fields[start];
    bits.clear();
    for (const auto v : values) {
        for (int i = 5; i >= 0; --i) {
            bits.push_back((v >> i) & 1);
        }
    }
    return *this;
}

SsbBuilder &SsbBuilder::characters(int start, const QString &text)
{
    std::vector<int> values;
    for (const auto c : text) {
        // 'A' (65) becomes 33 and a space 0; sixBitValues() keeps the low six bits of larger
        // results.
        values.push_back(c.unicode() - 32);
    }
    return sixBitValues(start, values);
}

SsbBuilder &SsbBuilder::baseCharacters(int start, const QString &text)
{
    std::vector<int> values;
    for (const auto c : text) {
        // '7' gives 7, 'A' gives 10 and 'Z' gives 35.
        values.push_back(c.isDigit() ? c.unicode() - '0' : c.unicode() - 'A' + 10);
    }
    return sixBitValues(start, values);
}

QByteArray SsbBuilder::data() const
{
    BitWriter writer;
    for (const auto &[start, bits] : m_fields) {
        Q_ASSERT(start >= writer.bitCount());
        while (writer.bitCount() < start) {
            writer.writeBits(0, std::min(start - writer.bitCount(), 64));
        }
        for (const auto bit : bits) {
            writer.writeBit(bit);
        }
    }
    auto payload = writer.data();
    Q_ASSERT(payload.size() <= m_size);
    payload.append(m_size - payload.size(), '\0');
    return payload;
}

SsbBuilder SsbBuilder::version3(
    int ticketType, int issuerCode, int classOfTravel, const QString &tcn, int yearOfIssue, int issuingDay, int size)
{
    SsbBuilder builder(size);
    // The 14 default characters fill bits 48 to 131 (14 * 6 = 84); a longer tcn would run into the
    // field at 132.
    builder.number(0, 4, 3)
        .number(4, 14, issuerCode)
        .number(22, 5, ticketType)
        .number(42, 6, classOfTravel)
        .characters(48, tcn)
        .number(132, 4, yearOfIssue)
        .number(136, 9, issuingDay);
    return builder;
}

} // namespace Orvane::Test
