/*
 * Checks address formats per country and the text that addresses are turned into. The format test
 * looks up a country's element list, writes it as a compact string and compares that with its
 * table row. The other tests fill an address field by field and compare the formatted text, with
 * some of the values left out in places. Each test builds its own address and shares no state.
 */
#include "platform/zupeople/address.h"
#include "platform/zupeople/addressformat.h"

#include <QTest>

using namespace ZuPeople;

// Writes the element list as one string, so that a failing comparison shows the whole format: a
// separator as a bar, a field as its enum number in braces, a literal in quotes. Postal code,
// space and locality give {32}" "{4}.
static QString describe(const AddressFormat &format)
{
    QString out;
    for (const auto &e : format.elements()) {
        if (e.isSeparator()) {
            out += QLatin1Char('|');
        } else if (e.isField()) {
            out += QLatin1Char('{') + QString::number(int(e.field())) + QLatin1Char('}');
        } else {
            out += QLatin1Char('"') + e.literal() + QLatin1Char('"');
        }
    }
    return out;
}

class ZuPeopleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<bool>("hasPostalCodes");
        // name 256, organization 128, street 64, postal code 32, locality 4, region 2
        QTest::newRow("FR drops sorting code") << "FR"
                                               << R"({128}|{256}|{64}|{32}" "{4})" << true;
        // The code is in lower case here, so the lookup must not depend on case.
        QTest::newRow("DE") << "de"
                            << R"({256}|{128}|{64}|{32}" "{4})" << true;
        QTest::newRow("US") << "US"
                            << R"({256}|{128}|{64}|{4}" "{2}" "{32})" << true;
        QTest::newRow("JP literal") << "JP" << QStringLiteral(R"("〒"{32}|{2}{4}|{64}|{128}|{256})") << true;
        // A country without a format gives no elements and an empty postal code expression, not a
        // fallback format.
        QTest::newRow("unknown") << "XY" << QString() << false;
        QTest::newRow("empty code") << "" << QString() << false;
        QTest::newRow("default row is no country") << "ZZ" << QString() << false;
    }
    void formats()
    {
        QFETCH(QString, country);
        QFETCH(QString, elements);
        QFETCH(bool, hasPostalCodes);
        const auto format = AddressFormatRepository::formatForCountry(country, LocalScript, GenericFormat);
        QCOMPARE(describe(format), elements);
        QCOMPARE(!format.postalCodeRegularExpression().isEmpty(), hasPostalCodes);
    }

    void formatted()
    {
        Address a;
        a.setStreet(QStringLiteral("Rue de Rivoli 1"));
        a.setPostalCode(QStringLiteral("75001"));
        a.setLocality(QStringLiteral("Paris"));
        a.setCountry(QStringLiteral("FR"));
        // Separators become commas, while the literal between postal code and locality stays a
        // space.
        QCOMPARE(a.formatted(SingleLineStyle), QStringLiteral("Rue de Rivoli 1, 75001 Paris, FR"));
        QCOMPARE(a.formatted(MultiLineStyle, QStringLiteral("Jane Doe")),
            QStringLiteral("Jane Doe\nRue de Rivoli 1\n75001 Paris\nFR"));
        // The name is passed in here too, but this style leaves it out.
        QCOMPARE(a.formatted(GeoUriQueryStyle, QStringLiteral("Jane Doe")),
            QStringLiteral("Rue de Rivoli 1, 75001 Paris, FR"));

        // With a single value set, no separator or blank may remain from the empty fields around
        // it.
        Address onlyLocality;
        onlyLocality.setLocality(QStringLiteral("Berlin"));
        QCOMPARE(onlyLocality.formatted(SingleLineStyle), QStringLiteral("Berlin"));
        QVERIFY(Address().formatted(SingleLineStyle).isEmpty());
    }

    // A literal that opens a line goes with the value after it, and away with that value.
    void formattedLeadingLiteral_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CH") << "CH"
                            << "8001" << QStringLiteral("Limmatquai 4, CH-8001 Zürich, CH");
        // Both the CH- before the postal code and the space after it must go when the code is
        // empty.
        QTest::newRow("CH without postal code") << "CH"
                                                << "" << QStringLiteral("Limmatquai 4, Zürich, CH");
        QTest::newRow("JP") << "JP"
                            << "160-0023" << QStringLiteral("〒160-0023, Zürich, Limmatquai 4, JP");
        QTest::newRow("JP without postal code") << "JP"
                                                << "" << QStringLiteral("Zürich, Limmatquai 4, JP");
    }
    void formattedLeadingLiteral()
    {
        QFETCH(QString, country);
        QFETCH(QString, postalCode);
        QFETCH(QString, expected);
        Address a;
        a.setStreet(QStringLiteral("Limmatquai 4"));
        a.setPostalCode(postalCode);
        a.setLocality(QStringLiteral("Zürich"));
        a.setCountry(country);
        QCOMPARE(a.formatted(SingleLineStyle), expected);
    }
};

QTEST_GUILESS_MAIN(ZuPeopleTest)
#include "zupeopletest.moc"
