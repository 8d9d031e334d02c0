/*
 * Turns the stored parts of a postal address into display text. The layout comes from
 * AddressFormatRepository as a flat run of field, literal and separator elements; formatted()
 * walks it once, building one line at a time and dropping lines without a value. Literals are held
 * back until the next value shows whether they are wanted.
 */
#include "address.h"
#include "addressformat.h"

#include <QStringList>

using namespace ZuPeople;

bool Address::isEmpty() const
{
    return m_street.isEmpty() && m_postalCode.isEmpty() && m_locality.isEmpty() && m_region.isEmpty()
        && m_country.isEmpty();
}

QString Address::formatted(AddressFormatStyle style, const QString &realName, const QString &orgName) const
{
    // A country that is unknown, or not given as a two-letter code, yields an empty format, so the
    // default layout steps in.
    auto format = AddressFormatRepository::formatForCountry(m_country, LocalScript);
    if (format.isEmpty()) {
        format = AddressFormatRepository::defaultFormat();
    }
    const bool withNames = style != GeoUriQueryStyle;

    QStringList lines;
    QString line;
    bool lineHasValue = false;
    QString pendingLiteral;
    const auto endLine = [&]() {
        if (lineHasValue) {
            lines.push_back(line.trimmed());
        }
        line.clear();
        pendingLiteral.clear();
        lineHasValue = false;
    };
    for (const auto &element : format.elements()) {
        if (element.isSeparator()) {
            endLine();
            continue;
        }
        if (element.isLiteral()) {
            // Literals only stand between values that are there.
            pendingLiteral += element.literal();
            continue;
        }
        QString value;
        switch (element.field()) {
        case AddressFormatField::Name:
            value = withNames ? realName : QString();
            break;
        case AddressFormatField::Organization:
            value = withNames ? orgName : QString();
            break;
        case AddressFormatField::StreetAddress:
            value = m_street;
            break;
        case AddressFormatField::Locality:
            value = m_locality;
            break;
        case AddressFormatField::Region:
            value = m_region;
            break;
        case AddressFormatField::PostalCode:
            value = m_postalCode;
            break;
        // Fields without a member here, such as DependentLocality, leave the value empty and are
        // handled like missing ones.
        default:
            break;
        }
        value = value.trimmed();
        if (value.isEmpty()) {
            // a literal opening the line belongs to the missing value ("CH-" before a postal code)
            if (!lineHasValue) {
                pendingLiteral.clear();
            }
            continue;
        }
        // With "%Z %C", postal code 10115 and locality Berlin give "10115 Berlin"; without the
        // postal code the pending space is blank and dropped, leaving "Berlin".
        if (lineHasValue) {
            line += pendingLiteral.isEmpty() ? QStringLiteral(" ") : pendingLiteral;
        } else if (!pendingLiteral.trimmed().isEmpty()) {
            line += pendingLiteral; // a leading symbol such as the Japanese postal mark
        }
        pendingLiteral.clear();
        line += value;
        lineHasValue = true;
    }
    // A layout need not end in a separator, so the last line is put out here.
    endLine();
    if (!m_country.trimmed().isEmpty()) {
        lines.push_back(m_country.trimmed());
    }
    return lines.join(style == MultiLineStyle ? QStringLiteral("\n") : QStringLiteral(", "));
}
