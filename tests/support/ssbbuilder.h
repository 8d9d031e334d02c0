#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace Orvane::Test {

/// Builds an ERA SSB payload from fields placed at their bit positions; every bit not set by a field is 0.
class SsbBuilder
{
public:
    /// A payload of @p size bytes.
    explicit SsbBuilder(int size);

    /// A number of @p width bits at bit @p start.
    SsbBuilder &number(int start, int width, uint64_t value);
    /// 6-bit values at bit @p start, one after the other.
    SsbBuilder &sixBitValues(int start, const std::vector<int> &values);
    /// @p text in the version 3 character code (character code - 32), one 6-bit value per character.
    SsbBuilder &characters(int start, const QString &text);
    /// @p text of digits and capital letters in the base code of versions 1 and 2.
    SsbBuilder &baseCharacters(int start, const QString &text);

    /// The payload; fields must not overlap.
    QByteArray data() const;

    /// A version 3 ticket of @p size bytes with its common part: issuer, type, class, ticket control number,
    /// last digit of the year of issue and day of issue.
    static SsbBuilder version3(int ticketType, int issuerCode = 1184, int classOfTravel = 2,
        const QString &tcn = QStringLiteral("ABC123DEF456GH"), int yearOfIssue = 4, int issuingDay = 60,
        int size = 114);

private:
    int m_size;
    // Field start -> its bits, highest first.
    std::map<int, std::vector<bool>> m_fields;
};

} // namespace Orvane::Test
