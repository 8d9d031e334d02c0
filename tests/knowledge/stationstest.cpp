/*
 * Tests the station lookups for ten code schemes that all lead into one shared station table. The
 * data-driven slots name a scheme and a code as text, and stationFor turns the pair into the
 * matching lookup call. The invariant slots read the raw maps instead: they check order, keys and
 * indices first, and then look up the first and last row of each map. Nine maps share one entry
 * type and go through checkMap; the Indian codes are kept as text in a character pool and have a
 * slot of their own.
 */
#include "knowledge/traindb.h"
#include "knowledge/traindb_p.h"

#include <QTest>

#include <cstring>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

// Text is converted to the id type of its scheme first, so malformed text arrives at the lookup as
// an invalid id. The Indian codes have no such type and are passed on as they are.
static Station stationFor(const QString &scheme, const QString &code)
{
    if (scheme == QLatin1String("ibnr")) {
        return stationForIbnr(IBNR(code));
    } else if (scheme == QLatin1String("uic")) {
        return stationForUic(UICStation(code));
    } else if (scheme == QLatin1String("sncf")) {
        return stationForSncfStationId(SncfStationId(code));
    } else if (scheme == QLatin1String("indian")) {
        return stationForIndianRailwaysStationCode(code);
    } else if (scheme == QLatin1String("vr")) {
        return stationForVRStationCode(VRStationCode(code));
    } else if (scheme == QLatin1String("benerail")) {
        return stationForBenerailId(BenerailStationId(code));
    } else if (scheme == QLatin1String("iata")) {
        // iata, amtrak and uk share the type IataCode, so the compiler cannot notice when two of
        // these lookups are swapped.
        return stationForIataCode(IataCode(code));
    } else if (scheme == QLatin1String("amtrak")) {
        return stationForAmtrakStationCode(IataCode(code));
    } else if (scheme == QLatin1String("via")) {
        return stationForViaRailStationCode(ViaRailStationCode(code));
    } else if (scheme == QLatin1String("uk")) {
        return stationForUkRailwayStationCode(IataCode(code));
    }
    // qFatal ends the program, so a misspelt scheme in a test row cannot pass as a station that
    // was not found. The return after it is there because the function needs a value.
    qFatal("unknown scheme");
    return {};
}

// A lookup returns the station without its table index, so two results are matched by content. Two
// rows with the same coordinate and country would count as one.
static bool sameStation(const Station &lhs, const Station &rhs)
{
    return lhs.coordinate == rhs.coordinate && lhs.country == rhs.country;
}

// All three parts must be unset; a result with a country but no coordinate is not accepted as
// unknown.
static bool isUnknown(const Station &s)
{
    return std::isnan(s.coordinate.latitude) && std::isnan(s.coordinate.longitude) && !s.country.isValid();
}

// Every map: keys strictly ascending and valid, indices inside the station table, and the first and last row found.
template <typename Key, typename Lookup>
static void checkMap(const char *name, const StationMapEntry<Key> *map, std::size_t size, Lookup lookup)
{
    // An empty map has to stop here, since map[0] and map[size - 1] are read below. QVERIFY2
    // returns from this helper only: the test is marked as failed, but the caller goes on to the
    // next map.
    QVERIFY2(size > 0, name);
    for (std::size_t i = 0; i < size; ++i) {
        QVERIFY2(map[i].key.isValid(), name);
        QVERIFY2(map[i].stationIndex.value() < stationTableSize, name);
        if (i > 0) {
            QVERIFY2(map[i - 1].key < map[i].key, name);
        }
    }
    for (const auto &row : { map[0], map[size - 1] }) {
        // The loop above has checked this index against the table size, so the read stays in
        // range.
        const auto expected = stationTable[row.stationIndex.value()];
        QVERIFY2(sameStation(lookup(row.key), expected), name);
    }
}

class StationsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // clang-format off
    void lookup_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("country");
        QTest::addColumn<float>("longitude");
        QTest::addColumn<float>("latitude");
        QTest::newRow("IBNR Frankfurt") << "ibnr" << "8000105" << "DE" << 8.6626f << 50.1073f;
        // The last digit is dropped, so 80001055 becomes 8000105 and finds the same station as the
        // row above.
        QTest::newRow("IBNR with check digit") << "ibnr" << "80001055" << "DE" << 8.6626f << 50.1073f;
        QTest::newRow("UIC Offenbach") << "uic" << "8011160" << "DE" << 8.7844f << 50.1027f;
        QTest::newRow("UIC Paris Nord") << "uic" << "8727100" << "FR" << 2.3553f << 48.8811f;
        QTest::newRow("SNCF Paris Nord") << "sncf" << "FRPNO" << "FR" << 2.3553f << 48.8811f;
        QTest::newRow("Benerail Bruxelles-Midi") << "benerail" << "BEBMI" << "BE" << 4.3357f << 50.8354f;
        QTest::newRow("VR Helsinki") << "vr" << "HKI" << "FI" << 24.9414f << 60.171f;
        QTest::newRow("CRS King's Cross") << "uk" << "KGX" << "GB" << -0.1233f << 51.5309f;
        QTest::newRow("Amtrak New York") << "amtrak" << "NYP" << "US" << -73.9939f << 40.7506f;
        // Amtrak's feed gives its Canadian stations US zones; the country must not follow them.
        QTest::newRow("Amtrak Vancouver") << "amtrak" << "VAC" << "CA" << -123.0983f << 49.2738f;
        QTest::newRow("Amtrak El Paso") << "amtrak" << "ELP" << "US" << -106.4956f << 31.7573f;
        QTest::newRow("VIA Toronto") << "via" << "TRTO" << "CA" << -79.3806f << 43.6453f;
        QTest::newRow("VIA Schenectady") << "via" << "SCHE" << "US" << -73.9426f << 42.8145f;
        QTest::newRow("Indian New Delhi") << "indian" << "NDLS" << "IN" << 77.22f << 28.6423f;
        QTest::newRow("IATA Cologne") << "iata" << "QKL" << "DE" << 6.958f << 50.9425f;
    }
    // clang-format on
    void lookup()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, code);
        QFETCH(QString, country);
        QFETCH(float, longitude);
        QFETCH(float, latitude);
        const auto station = stationFor(scheme, code);
        QCOMPARE(station.country.toString(), country);
        // 0.005 degrees is about 550 m in latitude. On failure the message shows the value that
        // was found.
        QVERIFY2(std::abs(station.coordinate.longitude - longitude) < 0.005f,
            qPrintable(QString::number(station.coordinate.longitude)));
        QVERIFY2(std::abs(station.coordinate.latitude - latitude) < 0.005f,
            qPrintable(QString::number(station.coordinate.latitude)));
    }

    void mergedAcrossSchemes()
    {
        // one station row, reached under several schemes
        const auto paris = stationForUic(UICStation(8727100));
        QVERIFY(sameStation(paris, stationForSncfStationId(SncfStationId("FRPNO"))));
        QVERIFY(sameStation(paris, stationForBenerailId(BenerailStationId("FRPNO"))));
        // One station can have different numbers in two schemes, here 8000105 and 8011068, so a
        // number must not be carried over from one scheme to the other.
        QVERIFY(sameStation(stationForIbnr(IBNR(8000105)), stationForUic(UICStation(8011068))));
    }

    // clang-format off
    void unknown_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("code");
        QTest::newRow("absent IBNR") << "ibnr" << "8099999";
        // 0 and abc both end up as the value 0, the invalid id.
        QTest::newRow("IBNR 0") << "ibnr" << "0";
        QTest::newRow("IBNR not a number") << "ibnr" << "abc";
        // would alias a German station if cut to 24 bits
        QTest::newRow("IBNR beyond eight digits") << "ibnr" << QString::number(8000105u + 10u * (1u << 24));
        // 1 is a well-formed number, so this tests a missing row and not a rejected id.
        QTest::newRow("absent UIC") << "uic" << "1";
        QTest::newRow("absent SNCF") << "sncf" << "ZZZZZ";
        QTest::newRow("lower-case SNCF") << "sncf" << "frpno";
        QTest::newRow("Indian lower case") << "indian" << "ndls";
        QTest::newRow("Indian empty") << "indian" << "";
        // Only whole codes count; the beginning of a longer one must not match.
        QTest::newRow("Indian prefix") << "indian" << "WARU";
        QTest::newRow("Indian five characters, absent") << "indian" << "WARUX";
        QTest::newRow("Indian longer") << "indian" << "NDLSX";
        // Compared as C strings, the text would end at the NUL and find NDLS, which is New Delhi
        // in lookup_data.
        QTest::newRow("Indian embedded NUL") << "indian" << QStringLiteral("NDLS") + QChar(0) + QStringLiteral("X");
        // Six characters, one more than the longest code allowed in the pool.
        QTest::newRow("Indian beyond last") << "indian" << "ZZZZZZ";
        QTest::newRow("absent VR") << "vr" << "QQQQ";
        QTest::newRow("absent Benerail") << "benerail" << "AAAAA";
        // FRA is a valid code with a row in the airport table, but the station lookup has its own
        // map.
        QTest::newRow("airport, not station") << "iata" << "FRA";
        QTest::newRow("absent Amtrak") << "amtrak" << "QQQ";
        QTest::newRow("absent VIA") << "via" << "AAAA";
        // A VIA code needs four letters, so three give an invalid id.
        QTest::newRow("invalid VIA") << "via" << "TRT";
        QTest::newRow("absent CRS") << "uk" << "QQQ";
        QTest::newRow("invalid CRS") << "uk" << "kgx";
    }
    // clang-format on
    void unknown()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, code);
        QVERIFY(isUnknown(stationFor(scheme, code)));
    }

    void mapInvariants()
    {
        // With 65536 rows the last index is 65535, the largest that fits in 16 bits.
        QVERIFY(stationTableSize > 0 && stationTableSize <= 65536);
        // The key type is deduced from the map, and the lookup passed along must accept that type.
        checkMap("ibnr", ibnrMap, ibnrMapSize, stationForIbnr);
        checkMap("uic", uicMap, uicMapSize, stationForUic);
        checkMap("sncf", sncfMap, sncfMapSize, stationForSncfStationId);
        checkMap("vr", vrMap, vrMapSize, stationForVRStationCode);
        checkMap("benerail", benerailMap, benerailMapSize, stationForBenerailId);
        checkMap("iata", stationIataMap, stationIataMapSize, stationForIataCode);
        checkMap("amtrak", amtrakMap, amtrakMapSize, stationForAmtrakStationCode);
        checkMap("via", viaRailMap, viaRailMapSize, stationForViaRailStationCode);
        checkMap("uk", ukRailwayMap, ukRailwayMapSize, stationForUkRailwayStationCode);
    }

    void indianRailwaysInvariants()
    {
        QVERIFY(indianRailwaysMapSize > 0);
        // Comes before the reads below, which would otherwise reach in front of the pool.
        QVERIFY(indianRailwaysCodePoolSize >= 2);
        // The closing NUL makes sure that strlen, started at an offset inside the pool, also ends
        // inside it.
        QCOMPARE(indianRailwaysCodePool[indianRailwaysCodePoolSize - 1], '\0');
        QCOMPARE(indianRailwaysCodePool[indianRailwaysCodePoolSize - 2], '\0');
        for (std::size_t i = 0; i < indianRailwaysMapSize; ++i) {
            const auto &row = indianRailwaysMap[i];
            QVERIFY(row.offset < indianRailwaysCodePoolSize);
            QVERIFY(row.stationIndex < stationTableSize);
            // A row holds an offset and no key; its code runs from there to the next NUL.
            const char *code = indianRailwaysCodePool + row.offset;
            const auto len = std::strlen(code);
            // An offset that lands on a NUL would give length 0 and is caught here.
            QVERIFY(len >= 1 && len <= 5);
            // strspn counts the leading characters found in the set, so a result equal to the
            // length means that no other character occurs.
            QVERIFY(std::strspn(code, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456") == len);
            if (i > 0) {
                // strcmp compares bytes, so digits sort before letters. Strictly less also rules
                // out duplicate codes.
                QVERIFY(std::strcmp(indianRailwaysCodePool + indianRailwaysMap[i - 1].offset, code) < 0);
            }
        }
        for (const auto &row : { indianRailwaysMap[0], indianRailwaysMap[indianRailwaysMapSize - 1] }) {
            const auto code = QString::fromLatin1(indianRailwaysCodePool + row.offset);
            QVERIFY(sameStation(stationForIndianRailwaysStationCode(code), stationTable[row.stationIndex]));
        }
    }
};

QTEST_GUILESS_MAIN(StationsTest)
#include "stationstest.moc"
