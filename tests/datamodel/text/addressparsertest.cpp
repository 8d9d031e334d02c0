/*
 * Checks how AddressParser separates a postal code from a locality such as "75001 Paris",
 * depending on the country of the address or the parser's default country. Qt Test calls parse()
 * once for each row of parse_data(), and each run uses a new parser, so no state passes between
 * rows. Where no split is expected, the row shows the input coming back exactly as given.
 */
#include "datamodel/text/addressparser.h"

#include <QTest>

using namespace Orvane;

class AddressParserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("defaultCountry");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("locality");
        QTest::addColumn<QString>("expectedPostalCode");
        QTest::addColumn<QString>("expectedLocality");
        // France's format line "%Z %C %X": the sorting code and the space before it are no field of ours.
        QTest::newRow("FR split") << "FR" << QString() << QString() << "75001 Paris"
                                  << "75001"
                                  << "Paris";
        QTest::newRow("FR code given too") << "FR" << QString() << "75001"
                                           << "75001 Paris"
                                           << "75001"
                                           << "Paris";
        // The code follows the town here, the reverse of the French order, so the already known
        // postal code has to be found at the end of the locality too.
        QTest::newRow("FR code after locality") << "FR" << QString() << "75001"
                                                << "Paris 75001"
                                                << "75001"
                                                << "Paris";
        // Only the default country can select the German format in this row, since the address has
        // no country of its own.
        QTest::newRow("DE by default country")
            << QString() << "DE" << QString() << "10115 Berlin" << QString("10115") << "Berlin";
        QTest::newRow("no country no default")
            << QString() << QString() << QString() << "10115 Berlin" << QString() << "10115 Berlin";
        // US puts locality, region and postal code on one line: never split, but a repeated code goes.
        QTest::newRow("US three fields") << "US" << QString() << QString() << "Springfield 62701" << QString()
                                         << "Springfield 62701";
        QTest::newRow("US repeated code removed") << "US" << QString() << "62701"
                                                  << "Springfield 62701"
                                                  << "62701"
                                                  << "Springfield";
        // XY has no address format, so the digits at the front are not taken for a postal code.
        QTest::newRow("unknown country") << "XY" << QString() << QString() << "12345 Town" << QString() << "12345 Town";
        // Both spaces are expected back: a locality that yields nothing is not trimmed either.
        QTest::newRow("spaces only") << "FR" << QString() << QString() << "  " << QString() << "  ";
        QTest::newRow("not matching the pattern")
            << "DE" << QString() << QString() << "Berlin" << QString() << "Berlin";
        // Japan's line starts with the postal mark, a literal that must match as text.
        QTest::newRow("JP literal prefix") << "JP" << QString() << QString() << QStringLiteral("〒154-0023")
                                           << QString() << QStringLiteral("〒154-0023");
    }
    void parse()
    {
        QFETCH(QString, country);
        QFETCH(QString, defaultCountry);
        QFETCH(QString, postalCode);
        QFETCH(QString, locality);
        QFETCH(QString, expectedPostalCode);
        QFETCH(QString, expectedLocality);

        PostalAddress addr;
        addr.setAddressCountry(country);
        addr.setPostalCode(postalCode);
        addr.setAddressLocality(locality);
        AddressParser parser;
        parser.setDefaultCountry(defaultCountry);
        parser.parse(addr);
        QCOMPARE(parser.result().postalCode(), expectedPostalCode);
        QCOMPARE(parser.result().addressLocality(), expectedLocality);
        // In the "DE by default country" row this expects an empty string: the default steers the
        // parsing but is not written into the address.
        QCOMPARE(parser.result().addressCountry(), country);
    }
};

QTEST_GUILESS_MAIN(AddressParserTest)
#include "addressparsertest.moc"
