#pragma once

#include "orvane_export.h"

#include <QString>
#include <QVector>

/// Postal addresses and the address formats of countries.
namespace ZuPeople {

/// Address fields as they appear in a format.
enum class AddressFormatField : int {
    NoField = 0,
    Country = 1,
    Region = 2,
    Locality = 4,
    DependentLocality = 8,
    SortingCode = 16,
    PostalCode = 32,
    StreetAddress = 64,
    Organization = 128,
    Name = 256,
};

enum AddressFormatScriptPreference { LocalScript = 0, LatinScript = 1 };
enum AddressFormatPreference { GenericFormat = 0, BusinessFormat = 1 };

/// One element of an address format: a line break, a field or literal text.
class ORVANE_EXPORT AddressFormatElement
{
public:
    static AddressFormatElement separator();
    static AddressFormatElement fieldElement(AddressFormatField field);
    static AddressFormatElement literalElement(const QString &text);

    bool isSeparator() const { return m_kind == Separator; }
    bool isField() const { return m_kind == Field; }
    bool isLiteral() const { return m_kind == Literal; }
    AddressFormatField field() const { return m_field; }
    QString literal() const { return m_literal; }

private:
    enum Kind { Separator, Field, Literal };
    Kind m_kind = Separator;
    AddressFormatField m_field = AddressFormatField::NoField;
    QString m_literal;
};

/// The address format of one country; empty when the country is unknown.
class ORVANE_EXPORT AddressFormat
{
public:
    /// Elements in order, lines divided by separators.
    const QVector<AddressFormatElement> &elements() const { return m_elements; }
    /// Perl-compatible pattern of the country's postal codes, empty if it has none.
    QString postalCodeRegularExpression() const { return m_postalCodePattern; }
    bool isEmpty() const { return m_elements.isEmpty(); }

private:
    friend class AddressFormatRepository;
    QVector<AddressFormatElement> m_elements;
    QString m_postalCodePattern;
};

class ORVANE_EXPORT AddressFormatRepository
{
public:
    /// The format of an ISO 3166-1 alpha-2 country (case-insensitive); empty for unknown codes.
    static AddressFormat formatForCountry(const QString &countryCode, AddressFormatScriptPreference scriptPref,
        AddressFormatPreference formatPref = GenericFormat);
    /// The format used for countries without one of their own.
    static AddressFormat defaultFormat();

private:
    static AddressFormat makeFormat(const char *layout, const char *postalCodePattern);
};

} // namespace ZuPeople
