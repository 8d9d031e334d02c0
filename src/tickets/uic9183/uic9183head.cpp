/*
 * Reads the fields of the U_HEAD record at fixed offsets in its content. The constructor keeps
 * only a block of the expected version and size, and the getters rely on that check, returning 0,
 * a null string or an invalid time without a block.
 */
#include "uic9183head.h"

#include "uic9183utils.h"

using namespace Orvane;

Uic9183Head::Uic9183Head(const Uic9183Block &block)
{
    // 53 bytes are 12 of header and 41 of content, and the last field read here, at offset 39 with
    // length 2, ends exactly at 41.
    if (block.version() == 1 && block.size() == 53) {
        m_block = block;
    }
}

int Uic9183Head::number(int offset, int length) const
{
    return isValid() ? Uic9183Utils::readAsciiEncodedNumber(m_block, offset, length) : 0;
}

QString Uic9183Head::text(int offset, int length) const
{
    return isValid() ? Uic9183Utils::readUtf8String(m_block, offset, length) : QString();
}

int Uic9183Head::issuerCompanyCodeNumeric() const
{
    return number(0, 4);
}

QString Uic9183Head::issuerCompanyCodeString() const
{
    return text(0, 4);
}

QString Uic9183Head::ticketKey() const
{
    return text(4, 20);
}

QDateTime Uic9183Head::issuingDateTime() const
{
    // "ddMMyyyyhhmm" read digit by digit: Qt's format parser costs more than the rest of a ticket's properties.
    if (!isValid()) {
        return {};
    }
    // The 12 digits fill content offsets 24 to 35, right before the flags at 36.
    const char *field = m_block.content() + 24;
    int values[5] = {};
    const int widths[5] = { 2, 2, 4, 2, 2 };
    for (int i = 0, pos = 0; i < 5; ++i) {
        for (int k = 0; k < widths[i]; ++k, ++pos) {
            // A single blank or letter makes the whole time invalid.
            if (field[pos] < '0' || field[pos] > '9') {
                return {};
            }
            values[i] = values[i] * 10 + (field[pos] - '0');
        }
    }
    const QDate date(values[2], values[1], values[0]);
    const QTime time(values[3], values[4]);
    // Digits alone are not enough: day 31 in month 02 gets this far and is refused here.
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    return QDateTime(date, time);
}

int Uic9183Head::flags() const
{
    return number(36, 1);
}

QString Uic9183Head::primaryLanguage() const
{
    return text(37, 2);
}

QString Uic9183Head::secondaryLanguage() const
{
    return text(39, 2);
}
