/*
 * Moves a postal code that ended up in the locality of an address into its own field. parse()
 * stores the address, has splitPostalCode() build a regular expression from the country's address
 * format, and then drops a code that is still repeated; result() returns the outcome. The default
 * country has to be set before parse(), as the format is picked during that call. Where the format
 * does not fit, the split changes nothing.
 */
#include "addressparser.h"

#include "platform/zupeople/addressformat.h"

#include <QDebug>
#include <QRegularExpression>

using namespace Orvane;

AddressParser::AddressParser() = default;
AddressParser::~AddressParser() = default;

void AddressParser::setDefaultCountry(const QString &countryCode)
{
    m_defaultCountry = countryCode;
}

void AddressParser::parse(const PostalAddress &address)
{
    m_result = address;
    const auto postalCode = m_result.postalCode();
    const auto locality = m_result.addressLocality();
    // A code that is already known is looked for again if the locality contains it, since it may
    // be only a part of the code that the format finds there.
    if ((postalCode.isEmpty() && !locality.isEmpty())
        || (!postalCode.isEmpty() && locality.contains(postalCode, Qt::CaseSensitive))) {
        splitPostalCode();
    }

    // A postal code repeated in the locality is redundant.
    const auto code = m_result.postalCode();
    auto loc = m_result.addressLocality();
    if (!code.isEmpty() && loc.contains(code, Qt::CaseSensitive)) {
        // Matters when no split took place: code "75001" with locality "75001 Paris" leaves "
        // Paris", which is trimmed to "Paris".
        loc.remove(code, Qt::CaseSensitive);
        m_result.setAddressLocality(loc.trimmed());
    }
}

PostalAddress AddressParser::result() const
{
    return m_result;
}

ZuPeople::AddressFormat AddressParser::addressFormat() const
{
    const auto country = m_result.addressCountry().isEmpty() ? m_defaultCountry : m_result.addressCountry();
    return ZuPeople::AddressFormatRepository::formatForCountry(country, ZuPeople::LocalScript, ZuPeople::GenericFormat);
}

void AddressParser::splitPostalCode()
{
    const auto format = addressFormat();
    if (format.elements().isEmpty() || format.postalCodeRegularExpression().isEmpty()) {
        return;
    }

    // The format line holding both the locality and the postal code.
    const auto &elements = format.elements();
    int lineBegin = 0;
    int lineEnd = -1;
    bool hasLocality = false;
    bool hasPostalCode = false;
    for (int i = 0; i < elements.size(); ++i) {
        const auto &e = elements[i];
        if (e.isSeparator()) {
            if (hasLocality && hasPostalCode) {
                // Leaving the loop here keeps both flags set for the line just found; otherwise
                // they are reset for the next line.
                lineEnd = i;
                break;
            }
            lineBegin = i;
            hasLocality = hasPostalCode = false;
        } else if (e.isField()) {
            hasLocality |= e.field() == ZuPeople::AddressFormatField::Locality;
            hasPostalCode |= e.field() == ZuPeople::AddressFormatField::PostalCode;
        }
    }
    if (!hasLocality || !hasPostalCode) {
        return;
    }
    if (lineEnd < 0) {
        // The last line has no separator behind it, so it runs to the last element.
        lineEnd = elements.size() - 1;
    }

    int fieldCount = 0;
    for (int i = lineBegin; i <= lineEnd; ++i) {
        fieldCount += elements[i].isField() ? 1 : 0;
    }
    if (fieldCount > 2) {
        return; // further fields on that line, e.g. the region: not ours to split
    }

    QString pattern = QStringLiteral("^");
    for (int i = lineBegin; i <= lineEnd; ++i) {
        const auto &e = elements[i];
        if (e.isField() && e.field() == ZuPeople::AddressFormatField::Locality) {
            pattern += QLatin1String("(?<locality>\\S.*)");
        } else if (e.isField() && e.field() == ZuPeople::AddressFormatField::PostalCode) {
            pattern += QLatin1String("(?<postalCode>") + format.postalCodeRegularExpression() + QLatin1Char(')');
        } else if (e.isLiteral()) {
            pattern += QRegularExpression::escape(e.literal());
        }
    }

    const QRegularExpression re(pattern);
    if (!re.isValid()) {
        qWarning() << "generated invalid address parsing pattern:" << pattern;
        return;
    }
    const auto match = re.match(m_result.addressLocality());
    if (!match.hasMatch()) {
        return;
    }
    const auto postalCode = match.captured(QStringLiteral("postalCode"));
    const auto locality = match.captured(QStringLiteral("locality"));
    // Both fields change together or not at all, so the split never leaves an empty locality
    // behind.
    if (!postalCode.isEmpty() && !locality.isEmpty()) {
        m_result.setPostalCode(postalCode);
        m_result.setAddressLocality(locality);
    }
}
