/*
 * Turns address layout strings from a built-in table into elements that a formatter can walk. A
 * lookup by country code finds the row, makeFormat() hands its layout to parseFormat(), and the
 * row's postal code pattern is carried along unparsed. The row "ZZ" holds the default layout,
 * which also serves countries whose own layout is empty.
 */
#include "addressformat.h"
#include "addressformatdata_p.h"

#include <algorithm>
#include <cstring>

using namespace ZuPeople;

// A default-constructed element stands for the line break.
AddressFormatElement AddressFormatElement::separator()
{
    return {};
}

AddressFormatElement AddressFormatElement::fieldElement(AddressFormatField field)
{
    AddressFormatElement e;
    e.m_kind = Field;
    e.m_field = field;
    return e;
}

AddressFormatElement AddressFormatElement::literalElement(const QString &text)
{
    AddressFormatElement e;
    e.m_kind = Literal;
    e.m_literal = text;
    return e;
}

// Codes are case-sensitive: "N" is the name, while "n" is the line break that parseFormat()
// handles before asking here.
static AddressFormatField fieldForCode(QChar c)
{
    switch (c.unicode()) {
    case 'N':
        return AddressFormatField::Name;
    case 'O':
        return AddressFormatField::Organization;
    case 'A':
        return AddressFormatField::StreetAddress;
    case 'D':
        return AddressFormatField::DependentLocality;
    case 'C':
        return AddressFormatField::Locality;
    case 'S':
        return AddressFormatField::Region;
    case 'Z':
        return AddressFormatField::PostalCode;
    case 'X':
        return AddressFormatField::SortingCode;
    default:
        return AddressFormatField::NoField;
    }
}

// Splits a layout in one pass, gathering plain characters until a field or line break flushes
// them: "%Z %C%n%A" becomes PostalCode, literal " ", Locality, separator, StreetAddress.
static QVector<AddressFormatElement> parseFormat(const QString &format)
{
    QVector<AddressFormatElement> elements;
    QString literal;
    const auto flushLiteral = [&]() {
        if (!literal.isEmpty()) {
            elements.push_back(AddressFormatElement::literalElement(literal));
            literal.clear();
        }
    };
    for (int i = 0; i < format.size(); ++i) {
        // A "%" that ends the string has no code after it and is kept as text.
        if (format[i] != QLatin1Char('%') || i + 1 >= format.size()) {
            literal += format[i];
            continue;
        }
        const QChar code = format[++i];
        if (code == QLatin1Char('n')) {
            flushLiteral();
            elements.push_back(AddressFormatElement::separator());
            continue;
        }
        const auto field = fieldForCode(code);
        if (field == AddressFormatField::SortingCode) {
            // The sorting code is no field of ours: without the literal before it,
            // "%Z %C %X" stays postal code, space, locality.
            literal.clear();
            continue;
        }
        // An unknown code stays in the text together with its "%", found at i - 1 because i has
        // already moved on to the code.
        if (field == AddressFormatField::NoField) {
            literal += format[i - 1];
            literal += code;
            continue;
        }
        flushLiteral();
        elements.push_back(AddressFormatElement::fieldElement(field));
    }
    flushLiteral();
    return elements;
}

// The binary search needs the rows sorted by their upper-case country code. The argument is
// upper-cased first, so "de" finds "DE"; null means there is no row.
static const Data::AddressFormatRow *findRow(const QString &countryCode)
{
    if (countryCode.size() != 2) {
        return nullptr;
    }
    const QByteArray code = countryCode.toUpper().toLatin1();
    const auto begin = Data::addressFormatRows;
    const auto end = Data::addressFormatRows + Data::addressFormatRowCount;
    const auto it = std::lower_bound(begin, end, code, [](const Data::AddressFormatRow &row, const QByteArray &c) {
        return std::strncmp(row.country, c.constData(), 2) < 0;
    });
    // lower_bound gives the first row not below the code, which may be another country or the end,
    // so the match is checked.
    if (it == end || std::strncmp(it->country, code.constData(), 2) != 0) {
        return nullptr;
    }
    return it;
}

AddressFormat AddressFormatRepository::makeFormat(const char *layout, const char *postalCodePattern)
{
    AddressFormat format;
    format.m_elements = parseFormat(QString::fromUtf8(layout));
    format.m_postalCodePattern = QString::fromUtf8(postalCodePattern);
    return format;
}

AddressFormat AddressFormatRepository::defaultFormat()
{
    const auto fallback = findRow(QStringLiteral("ZZ"));
    return fallback ? makeFormat(fallback->format, "") : AddressFormat();
}

AddressFormat AddressFormatRepository::formatForCountry(
    const QString &countryCode, AddressFormatScriptPreference, AddressFormatPreference)
{
    const auto row = findRow(countryCode);
    // "ZZ" is refused in either case, so the default layout cannot pass for a country's own.
    // Address::formatted() takes the empty format as its cue to ask for defaultFormat().
    if (!row || countryCode.compare(QLatin1String("ZZ"), Qt::CaseInsensitive) == 0) {
        return {};
    }
    // Countries listed only for their postal codes use the default layout.
    if (!*row->format) {
        const auto fallback = findRow(QStringLiteral("ZZ"));
        return makeFormat(fallback ? fallback->format : "", row->postalCodePattern);
    }
    return makeFormat(row->format, row->postalCodePattern);
}
