#include "uic9183head.h"

#include "uic9183utils.h"

using namespace Orvane;

Uic9183Head::Uic9183Head(const Uic9183Block &block)
{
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
    return QDateTime::fromString(text(24, 12), QStringLiteral("ddMMyyyyhhmm"));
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
