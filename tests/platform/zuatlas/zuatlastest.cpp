/*
 * Checks the lookups that lead from a position, a zone name, a country code or name, or a
 * subdivision code to time zones and countries, and the tables behind them. The tests before
 * testTables use the public classes: whatever cannot be resolved has to come back as null, invalid
 * or empty instead of a wrong guess. testTables reads the data arrays directly, because an entry
 * out of order would make a binary search miss names without any error. The slots share no state
 * of their own.
 */
#include "platform/zuatlas/zuatlas.h"
#include "platform/zuatlas/zuatlas_p.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Orvane;

class ZuAtlasTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An empty zone stands for a null result. Besides cities the rows cover open sea and numbers
    // that cannot become a grid index. NaN is the awkward one: it fails every ordered comparison,
    // so a range test such as lat < -90 || lat > 90 would let it through.
    void testZoneFromLocation_data()
    {
        QTest::addColumn<float>("latitude");
        QTest::addColumn<float>("longitude");
        QTest::addColumn<QByteArray>("zone");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("Frankfurt") << 50.11f << 8.68f << QByteArray("Europe/Berlin");
        QTest::newRow("Zurich") << 47.37f << 8.54f << QByteArray("Europe/Zurich");
        QTest::newRow("London") << 51.5f << -0.12f << QByteArray("Europe/London");
        QTest::newRow("Sydney") << -33.87f << 151.21f << QByteArray("Australia/Sydney");
        QTest::newRow("Los Angeles") << 34.05f << -118.24f << QByteArray("America/Los_Angeles");
        QTest::newRow("open Pacific") << -45.0f << -120.0f << QByteArray();
        QTest::newRow("mid Atlantic") << 40.0f << -40.0f << QByteArray();
        QTest::newRow("NaN latitude") << nan << 8.68f << QByteArray();
        QTest::newRow("NaN longitude") << 50.11f << nan << QByteArray();
        QTest::newRow("infinite") << inf << -inf << QByteArray();
        QTest::newRow("latitude beyond the pole") << 90.5f << 0.0f << QByteArray();
        QTest::newRow("longitude beyond the date line") << 0.0f << 180.5f << QByteArray();
        QTest::newRow("huge values") << 1e30f << -1e30f << QByteArray();
    }
    void testZoneFromLocation()
    {
        QFETCH(float, latitude);
        QFETCH(float, longitude);
        QFETCH(QByteArray, zone);
        // fromLocation may return null. QByteArray turns that into an empty array, equal to the
        // one in the rows, and makes the comparison go by content.
        QCOMPARE(QByteArray(ZuAtlasZone::fromLocation(latitude, longitude)), zone);
    }

    void testGridEdges()
    {
        // The last row and column of the grid belong to the closed upper bounds.
        for (float lat : { -90.0f, 90.0f }) {
            // Tries the four corners. Which zone they have is left open: null will do, but an ID
            // must be one that QTimeZone knows. Plain scaling of 90 or 180 would give an index one
            // past the last cell.
            for (float lon : { -180.0f, 180.0f }) {
                const char *id = ZuAtlasZone::fromLocation(lat, lon);
                QVERIFY(!id || QTimeZone(id).isValid());
            }
        }
    }

    // Frankfurt and Berlin share a zone and must yield the very same pointer, as must the
    // country's list of zones. The casts are needed because QCOMPARE compares char pointers by
    // their text. For an empty list value(0) gives null, which then differs from a.
    void testInterning()
    {
        const char *a = ZuAtlasZone::fromLocation(50.11f, 8.68f);
        const char *b = ZuAtlasZone::fromLocation(52.52f, 13.40f);
        QVERIFY(a);
        QCOMPARE((const void *)a, (const void *)b);
        QCOMPARE((const void *)ZuAtlasCountry::fromAlpha2(u"DE").timeZoneIds().value(0), (const void *)a);
    }

    void testZoneCountry_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("country");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << QStringLiteral("DE");
        QTest::newRow("Busingen") << QByteArray("Europe/Busingen") << QStringLiteral("DE");
        QTest::newRow("Zurich") << QByteArray("Europe/Zurich") << QStringLiteral("CH");
        QTest::newRow("New York") << QByteArray("America/New_York") << QStringLiteral("US");
        QTest::newRow("unknown") << QByteArray("Nowhere/Town") << QString();
        // The beginning of a real name must not match, so a lookup has to compare names to their
        // end.
        QTest::newRow("prefix of a zone") << QByteArray("Europe/Ber") << QString();
        QTest::newRow("empty") << QByteArray("") << QString();
    }
    void testZoneCountry()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, country);
        // A copy, not the interned id: lookups go by content.
        QCOMPARE(ZuAtlasZone::country(zone.constData()).alpha2(), country);
        QCOMPARE(ZuAtlasZone::country(zone.constData()).isValid(), !country.isEmpty());
    }

    void testNullZone()
    {
        // Null is a permitted argument: fromLocation returns it at sea, and its result can be
        // passed on without a check.
        QVERIFY(!ZuAtlasZone::country(nullptr).isValid());
        QVERIFY(ZuAtlasZone::country(nullptr) == ZuAtlasCountry());
    }

    void testCountryCodes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("alpha2");
        QTest::addColumn<QString>("alpha3");
        QTest::newRow("DE") << QStringLiteral("DE") << QStringLiteral("DE") << QStringLiteral("DEU");
        QTest::newRow("lower case") << QStringLiteral("de") << QStringLiteral("DE") << QStringLiteral("DEU");
        QTest::newRow("territory") << QStringLiteral("GF") << QStringLiteral("GF") << QStringLiteral("GUF");
        QTest::newRow("Kosovo") << QStringLiteral("XK") << QStringLiteral("XK") << QStringLiteral("UNK");
        QTest::newRow("unassigned") << QStringLiteral("QQ") << QString() << QString();
        QTest::newRow("three letters") << QStringLiteral("DEU") << QString() << QString();
        QTest::newRow("digits") << QStringLiteral("D1") << QString() << QString();
        // Upper-casing ß gives SS, the code of South Sudan. If the length were checked just after
        // the conversion, it would pass for that country.
        QTest::newRow("sharp s is no SS") << QStringLiteral("ß") << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void testCountryCodes()
    {
        QFETCH(QString, input);
        QFETCH(QString, alpha2);
        QFETCH(QString, alpha3);
        const auto c = ZuAtlasCountry::fromAlpha2(input);
        QCOMPARE(c.isValid(), !alpha2.isEmpty());
        QCOMPARE(c.alpha2(), alpha2);
        // The three-letter code must lead back to the same country, in lower case too. Rows with
        // invalid input have no such code to try.
        if (c.isValid()) {
            QVERIFY(ZuAtlasCountry::fromAlpha3(alpha3) == c);
            QVERIFY(ZuAtlasCountry::fromAlpha3(alpha3.toLower()) == c);
            QCOMPARE(ZuAtlasCountry::fromAlpha3(alpha3).alpha2(), alpha2);
        }
    }

    void testFromAlpha3Invalid()
    {
        QVERIFY(!ZuAtlasCountry::fromAlpha3(u"XYZ").isValid());
        QVERIFY(!ZuAtlasCountry::fromAlpha3(u"DE").isValid());
        QVERIFY(!ZuAtlasCountry::fromAlpha3(u"").isValid());
    }

    // Matching ignores case, accents and surplus blanks and takes names in several languages and
    // scripts. It is still a match of the whole name: German is not completed to Germany, and
    // punctuation alone finds nothing.
    void testFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alpha2");
        QTest::newRow("English") << QStringLiteral("Germany") << QStringLiteral("DE");
        QTest::newRow("native") << QStringLiteral("Deutschland") << QStringLiteral("DE");
        QTest::newRow("French, lower case") << QStringLiteral("allemagne") << QStringLiteral("DE");
        QTest::newRow("upper case") << QStringLiteral("GERMANY") << QStringLiteral("DE");
        QTest::newRow("official") << QStringLiteral("Federal Republic of Germany") << QStringLiteral("DE");
        QTest::newRow("accent") << QStringLiteral("Österreich") << QStringLiteral("AT");
        QTest::newRow("accent left out") << QStringLiteral("Osterreich") << QStringLiteral("AT");
        QTest::newRow("apostrophe and accent") << QStringLiteral("Côte d'Ivoire") << QStringLiteral("CI");
        QTest::newRow("blanks around") << QStringLiteral("  United   States ") << QStringLiteral("US");
        QTest::newRow("Cyrillic") << QStringLiteral("Россия") << QStringLiteral("RU");
        QTest::newRow("Japanese") << QStringLiteral("日本") << QStringLiteral("JP");
        QTest::newRow("unknown") << QStringLiteral("Atlantis") << QString();
        QTest::newRow("prefix of a name") << QStringLiteral("German") << QString();
        QTest::newRow("punctuation only") << QStringLiteral(" .,- ") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void testFromName()
    {
        QFETCH(QString, name);
        QFETCH(QString, alpha2);
        QCOMPARE(ZuAtlasCountry::fromName(name).alpha2(), alpha2);
    }

    void testFromLocation()
    {
        QCOMPARE(ZuAtlasCountry::fromLocation(48.86f, 2.35f).alpha2(), QStringLiteral("FR"));
        QCOMPARE(ZuAtlasCountry::fromLocation(35.68f, 139.69f).alpha2(), QStringLiteral("JP"));
        QVERIFY(!ZuAtlasCountry::fromLocation(-45.0f, -120.0f).isValid());
        QVERIFY(!ZuAtlasCountry::fromLocation(std::numeric_limits<float>::quiet_NaN(), 2.35f).isValid());
    }

    void testFromQLocale_data()
    {
        QTest::addColumn<QLocale::Country>("country");
        QTest::addColumn<QString>("alpha2");
        QTest::newRow("Germany") << QLocale::Germany << QStringLiteral("DE");
        QTest::newRow("United States") << QLocale::UnitedStates << QStringLiteral("US");
        QTest::newRow("Switzerland") << QLocale::Switzerland << QStringLiteral("CH");
        QTest::newRow("Japan") << QLocale::Japan << QStringLiteral("JP");
        // Territories for which Qt has no locale.
        QTest::newRow("Antarctica") << QLocale::Antarctica << QStringLiteral("AQ");
        QTest::newRow("Bouvet Island") << QLocale::BouvetIsland << QStringLiteral("BV");
        QTest::newRow("any") << QLocale::AnyCountry << QString();
        QTest::newRow("world") << QLocale::World << QString();
        // The cast makes a number that names no country. It has to give an invalid country and
        // must not be used as an index unchecked.
        QTest::newRow("beyond the enumeration") << QLocale::Country(QLocale::LastCountry + 1) << QString();
    }
    void testFromQLocale()
    {
        QFETCH(QLocale::Country, country);
        QFETCH(QString, alpha2);
        QCOMPARE(ZuAtlasCountry::fromQLocale(country).alpha2(), alpha2);
    }

    void testCountryZones()
    {
        // Copies the IDs into byte arrays so that lists compare by text; lists of char pointers
        // would compare addresses.
        auto ids = [](const QList<const char *> &list) {
            QList<QByteArray> r;
            for (const char *id : list) {
                r.push_back(id);
            }
            return r;
        };
        QCOMPARE(ids(ZuAtlasCountry::fromAlpha2(u"DE").timeZoneIds()),
            (QList<QByteArray> { "Europe/Berlin", "Europe/Busingen" }));
        QCOMPARE(ids(ZuAtlasCountry::fromAlpha2(u"FR").timeZoneIds()), (QList<QByteArray> { "Europe/Paris" }));
        const auto us = ids(ZuAtlasCountry::fromAlpha2(u"US").timeZoneIds());
        QVERIFY(us.size() > 20);
        // New York comes first although America/Chicago precedes it by name, so this list is not
        // in alphabetical order and must not be sorted.
        QCOMPARE(us.first(), QByteArray("America/New_York"));
        QVERIFY(us.contains("Pacific/Honolulu"));
        QVERIFY(ZuAtlasCountry().timeZoneIds().isEmpty());
    }

    void testRegions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<QByteArray>>("zones");
        QTest::newRow("California") << QStringLiteral("US-CA") << QList<QByteArray> { "America/Los_Angeles" };
        QTest::newRow("lower case") << QStringLiteral("us-ca") << QList<QByteArray> { "America/Los_Angeles" };
        QTest::newRow("Hawaii") << QStringLiteral("US-HI") << QList<QByteArray> { "Pacific/Honolulu" };
        QTest::newRow("Bavaria") << QStringLiteral("DE-BY") << QList<QByteArray> { "Europe/Berlin" };
        QTest::newRow("unknown subdivision") << QStringLiteral("US-QQ") << QList<QByteArray> {};
        QTest::newRow("country only") << QStringLiteral("US-") << QList<QByteArray> {};
        QTest::newRow("no hyphen") << QStringLiteral("USCA") << QList<QByteArray> {};
        QTest::newRow("too long") << QStringLiteral("US-CALIF") << QList<QByteArray> {};
        QTest::newRow("Vienna") << QStringLiteral("AT-9") << QList<QByteArray> { "Europe/Vienna" };
        // Six characters: AT-9, a NUL and Z. Compared as a C string the code would end at the NUL
        // and find Vienna, so what follows the NUL has to count as well.
        QTest::newRow("Vienna, then a NUL and more")
            << (QStringLiteral("AT-9") + QChar(0) + QLatin1Char('Z')) << QList<QByteArray> {};
        QTest::newRow("empty") << QString() << QList<QByteArray> {};
    }
    void testRegions()
    {
        QFETCH(QString, code);
        QFETCH(QList<QByteArray>, zones);
        const auto region = ZuAtlasRegion::fromCode(code);
        // The rows with an empty list expect an invalid region, whose timeZoneIds() must still be
        // callable and give nothing.
        QCOMPARE(region.isValid(), !zones.isEmpty());
        QList<QByteArray> ids;
        for (const char *id : region.timeZoneIds()) {
            ids.push_back(id);
        }
        QCOMPARE(ids, zones);
    }

    // The lookups binary-search these tables, and every zone handed out must be usable.
    void testTables()
    {
        using namespace ZuAtlasData;
        QVERIFY(zoneCount > 400);
        for (int i = 0; i < zoneCount; ++i) {
            // The names lie in one pool, each ended by a NUL, and nameOffset says where one
            // begins. Neighbours must be strictly ascending, so a duplicate fails as well as a
            // swap.
            const char *id = zoneNames + zones[i].nameOffset;
            QVERIFY2(QTimeZone(id).isValid(), id);
            if (i > 0) {
                QVERIFY(std::strcmp(zoneNames + zones[i - 1].nameOffset, id) < 0);
            }
        }
        for (int i = 1; i < countryCount; ++i) {
            QVERIFY(countries[i - 1].alpha2 < countries[i].alpha2);
        }
        for (int i = 1; i < countryNameCount; ++i) {
            // These names are taken by their stored length, not up to a NUL, and are compared byte
            // by byte, without regard to any language's sorting rules.
            const QByteArray prev(countryNamePool + countryNames[i - 1].offset, countryNames[i - 1].length);
            const QByteArray cur(countryNamePool + countryNames[i].offset, countryNames[i].length);
            QVERIFY2(prev < cur, cur.constData());
            QVERIFY(countryNames[i].country < countryCount);
        }
        for (int i = 1; i < regionCount; ++i) {
            // strncmp stops at the size of the field, so a code that fills it without a closing
            // NUL is not read beyond its end.
            QVERIFY(std::strncmp(regions[i - 1].code, regions[i].code, sizeof(Region::code)) < 0);
        }
        for (int i = 0; i < zoneBlockCount; ++i) {
            // An entry with BlockFlag set is exempt from the bound. Otherwise zoneCount itself is
            // still allowed: with 400 zones the values 0 to 400 would pass, one more than there
            // are zones.
            for (uint16_t child : zoneBlocks[i].child) {
                QVERIFY((child & BlockFlag) || child <= zoneCount);
            }
        }
    }
};

QTEST_GUILESS_MAIN(ZuAtlasTest)
#include "zuatlastest.moc"
