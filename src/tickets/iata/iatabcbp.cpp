/*
 * Splits the text of an IATA boarding pass into its sections. The constructor checks the start,
 * the characters and then each leg in turn, and keeps the text only if all of that passes, so an
 * empty m_data means an invalid pass. The accessors store no positions: they work out offsets from
 * m_data on each call, walking the legs through legOffset() because each leg ends in a field of
 * variable size. Positions past the end give empty views.
 */
#include "iatabcbp.h"

#include <algorithm>

using namespace Orvane;

namespace {
constexpr int UniqueMandatorySize = 23;
constexpr int RepeatedMandatorySize = 37;
// Less than the 60 characters of the unique block plus one full leg block, so code after this
// check still has to cope with a shortened first leg.
constexpr int MinimumSize = 47;
constexpr int UniqueConditionalOffset = 60;

// Passes are ASCII nearly always: answer that without the character tables.
bool isPrintableLatin1(QChar c)
{
    const auto u = c.unicode();
    if (u < 0x80) {
        return u >= 0x20 && u < 0x7f;
    }
    return u <= 255 && c.isPrint();
}

// A view from @p pos to the end, empty when @p pos lies outside the text.
QStringView viewFrom(const QString &text, int pos)
{
    if (pos < 0 || pos >= text.size()) {
        return {};
    }
    return QStringView(text).mid(pos);
}

// QString::mid, except that a negative length (a size field larger than what holds it) gives nothing
// instead of the rest of the text.
QString midOrEmpty(const QString &text, int pos, int length)
{
    if (length <= 0 || pos < 0) {
        return {};
    }
    return text.mid(pos, length);
}
} // namespace

IataBcbp::IataBcbp() = default;
IataBcbp::~IataBcbp() = default;

IataBcbp::IataBcbp(const QString &data)
{
    if (!maybeIataBcbp(data)) {
        return;
    }
    // Trimming serves the character check only, so that a trailing line break does not reject the
    // pass. m_data keeps the text untrimmed; offsets still hold because the text has to start with
    // 'M'.
    const auto trimmed = QStringView(data).trimmed();
    if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return !isPrintableLatin1(c); })) {
        return;
    }

    // Set before validation because the section accessors read m_data; each failure below clears
    // it again.
    m_data = data;
    const auto ums = uniqueMandatorySection();
    if (!ums.isValid() || (hasUniqueConditionalSection() && !uniqueConditionalSection().isValid())) {
        m_data.clear();
        return;
    }
    int offset = UniqueMandatorySize;
    for (int leg = 0; leg < ums.numberOfLegs(); ++leg) {
        // Keeps the remaining length below from going negative when a leg's size field points past
        // the end.
        if (offset > m_data.size()) {
            m_data.clear();
            return;
        }
        const IataBcbpRepeatedMandatorySection rms(
            QStringView(m_data).mid(offset).left(std::min<qsizetype>(RepeatedMandatorySize, m_data.size() - offset)));
        if (!rms.isValid()) {
            m_data.clear();
            return;
        }
        offset += RepeatedMandatorySize + rms.variableFieldSize();
    }
}

bool IataBcbp::isValid() const
{
    return !m_data.isEmpty();
}

QString IataBcbp::rawData() const
{
    return m_data;
}

bool IataBcbp::maybeIataBcbp(const QByteArray &data)
{
    return data.size() >= MinimumSize && data[0] == 'M' && data[1] >= '0' && data[1] <= '9';
}

bool IataBcbp::maybeIataBcbp(const QString &data)
{
    // isDigit() also accepts decimal digits of other scripts; the constructor's Latin-1 check
    // rejects those later.
    return data.size() >= MinimumSize && data[0] == QLatin1Char('M') && data[1].isDigit();
}

IataBcbpUniqueMandatorySection IataBcbp::uniqueMandatorySection() const
{
    return IataBcbpUniqueMandatorySection(QStringView(m_data).left(std::min(UniqueMandatorySize, m_data.size())));
}

bool IataBcbp::hasUniqueConditionalSection() const
{
    // The size test has to come first, as it guards the index. The section has 4 leading
    // characters that its fieldSize() does not count, so the first leg's variable field must be
    // larger than 4 to hold any content.
    return m_data.size() > UniqueConditionalOffset && m_data[UniqueConditionalOffset] == QLatin1Char('>')
        && repeatedMandatorySection(0).variableFieldSize() > 4;
}

IataBcbpUniqueConditionalSection IataBcbp::uniqueConditionalSection() const
{
    if (!hasUniqueConditionalSection()) {
        return {};
    }
    return IataBcbpUniqueConditionalSection(viewFrom(m_data, UniqueConditionalOffset));
}

int IataBcbp::legOffset(int leg) const
{
    // With a variable field of 30 characters in leg 0, leg 1 starts at 23 + 37 + 30 = 90. Passing
    // the number of legs gives the position just after the last one.
    int offset = UniqueMandatorySize;
    // Past the end every leg is empty, so stop there rather than walking a large leg number.
    for (int i = 0; i < leg && offset < m_data.size(); ++i) {
        const IataBcbpRepeatedMandatorySection rms(viewFrom(m_data, offset));
        offset += RepeatedMandatorySize + rms.variableFieldSize();
    }
    return offset;
}

IataBcbpRepeatedMandatorySection IataBcbp::repeatedMandatorySection(int leg) const
{
    if (leg < 0) {
        return {};
    }
    const auto view = viewFrom(m_data, legOffset(leg));
    return IataBcbpRepeatedMandatorySection(view.left(std::min<qsizetype>(RepeatedMandatorySize, view.size())));
}

IataBcbpRepeatedConditionalSection IataBcbp::repeatedConditionalSection(int leg) const
{
    if (leg < 0) {
        return {};
    }
    if (leg == 0) {
        // On leg 0 the unique section comes first in the variable field: a fieldSize() of 20 puts
        // this section at 60 + 4 + 20 = 84.
        const auto offset = hasUniqueConditionalSection()
            ? UniqueConditionalOffset + 4 + uniqueConditionalSection().fieldSize()
            : UniqueConditionalOffset;
        return IataBcbpRepeatedConditionalSection(viewFrom(m_data, offset));
    }
    return IataBcbpRepeatedConditionalSection(viewFrom(m_data, legOffset(leg) + RepeatedMandatorySize));
}

QString IataBcbp::airlineUseSection(int leg) const
{
    if (leg < 0) {
        return {};
    }
    const auto start = legOffset(leg);
    const auto variableSize = IataBcbpRepeatedMandatorySection(viewFrom(m_data, start)).variableFieldSize();
    if (leg == 0) {
        if (!hasUniqueConditionalSection()) {
            // Without a unique section, the whole variable field of leg 0 counts as airline use.
            return midOrEmpty(m_data, start + RepeatedMandatorySize, variableSize);
        }
        const auto uniqueSize = uniqueConditionalSection().fieldSize() + 4;
        const auto conditionalSize
            = IataBcbpRepeatedConditionalSection(viewFrom(m_data, start + RepeatedMandatorySize + uniqueSize))
                  .conditionalFieldSize();
        // The airline part is what remains of the variable field. With start 23, a variable field
        // of 50, uniqueSize 24 and conditionalSize 10, it begins at 96 and has 14 characters,
        // ending at 110 = 23 + 37 + 50. The 2 is the part of the conditional section that its size
        // leaves out.
        return midOrEmpty(m_data, start + RepeatedMandatorySize + uniqueSize + conditionalSize + 2,
            variableSize - uniqueSize - conditionalSize - 2);
    }
    const auto conditionalSize
        = IataBcbpRepeatedConditionalSection(viewFrom(m_data, start + RepeatedMandatorySize)).conditionalFieldSize();
    // A leg with an empty variable field makes this length negative, which midOrEmpty() turns into
    // an empty result.
    return midOrEmpty(m_data, start + RepeatedMandatorySize + conditionalSize + 2, variableSize - conditionalSize - 2);
}

bool IataBcbp::hasSecuritySection() const
{
    const auto offset = legOffset(uniqueMandatorySection().numberOfLegs());
    return offset >= 0 && offset < m_data.size() && m_data[offset] == QLatin1Char('^');
}

IataBcbpSecuritySection IataBcbp::securitySection() const
{
    // Does not test for the '^' marker here; hasSecuritySection() answers whether there is one.
    return IataBcbpSecuritySection(viewFrom(m_data, legOffset(uniqueMandatorySection().numberOfLegs())));
}
