#include "tickets/fcb/fcbissuing.h"
#include "tickets/fcb/fcbtariff.h"
#include "tickets/fcb/fcbvalidity.h"

#include "support/uperwriter.h"

#include <QMetaProperty>
#include <QTest>
#include <QTimeZone>

using namespace Orvane;

namespace {
using Decode = QVariant (*)(UPERDecoder &);

template <typename T> QVariant decodeAs(UPERDecoder &decoder)
{
    T value;
    value.decode(decoder);
    return QVariant::fromValue(value);
}

// A value decoded from the writer's bits, with where the decoder stopped and what it recorded.
template <typename T> struct Decoded
{
    T value;
    uint64_t bits = 0;
    QByteArray error;
};

template <typename T> Decoded<T> decode(const Test::UPERWriter &writer)
{
    const auto data = writer.data();
    UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
    Decoded<T> result;
    result.value.decode(decoder);
    result.bits = decoder.offset();
    result.error = decoder.errorMessage();
    return result;
}

QVariant gadgetProperty(const QVariant &gadget, const char *name)
{
    const auto mo = QMetaType::metaObjectForType(gadget.userType());
    return mo->property(mo->indexOfProperty(name)).readOnGadget(gadget.constData());
}

// Trailing one bits after a fixture: a reader that takes more than its table implies meets them.
Test::UPERWriter &ones(Test::UPERWriter &writer)
{
    return writer.writeBits(0xFFFF, 16);
}
} // namespace

Q_DECLARE_METATYPE(Decode)

class FcbTypesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testMetaObjects()
    {
        const QMetaObject *types[] = { &Fcb::ExtensionData::staticMetaObject, &Fcb::GeoCoordinateType::staticMetaObject,
            &Fcb::DeltaCoordinate::staticMetaObject, &Fcb::IssuingData::staticMetaObject,
            &Fcb::CustomerStatusType::staticMetaObject, &Fcb::TravelerType::staticMetaObject,
            &Fcb::TravelerData::staticMetaObject, &Fcb::TrainLinkType::staticMetaObject,
            &Fcb::ViaStationType::staticMetaObject, &Fcb::ZoneType::staticMetaObject, &Fcb::LineType::staticMetaObject,
            &Fcb::PolygoneType::staticMetaObject, &Fcb::RegionalValidityType::staticMetaObject,
            &Fcb::ReturnRouteDescriptionType::staticMetaObject, &Fcb::RouteSectionType::staticMetaObject,
            &Fcb::SeriesDetailType::staticMetaObject, &Fcb::CardReferenceType::staticMetaObject,
            &Fcb::PlacesType::staticMetaObject, &Fcb::CompartmentDetailsType::staticMetaObject,
            &Fcb::BerthDetailData::staticMetaObject, &Fcb::TariffType::staticMetaObject,
            &Fcb::VatDetailType::staticMetaObject, &Fcb::IncludedOpenTicketType::staticMetaObject,
            &Fcb::RegisteredLuggageType::staticMetaObject, &Fcb::LuggageRestrictionType::staticMetaObject };
        for (const auto mo : types) {
            // Registered under the qualified name, so that variants and lists of it can be read by name.
            const int typeId = QMetaType::type(mo->className());
            QVERIFY2(typeId != QMetaType::UnknownType, mo->className());
            QVERIFY(QByteArray(mo->className()).startsWith("Orvane::Fcb::"));
            const QVariant value(typeId, nullptr);
            for (int i = 0; i < mo->propertyCount(); ++i) {
                const auto prop = mo->property(i);
                QVERIFY2(prop.userType() != QMetaType::UnknownType, prop.name());
                QVERIFY2(!prop.isWritable(), prop.name());
                const auto read = prop.readOnGadget(value.constData());
                QVERIFY2(read.isValid() || prop.userType() == QMetaType::QVariant, prop.name());
                if (QByteArray(prop.name()).endsWith("IsSet")) {
                    QCOMPARE(prop.userType(), int(QMetaType::Bool));
                    QVERIFY2(mo->indexOfProperty(QByteArray(prop.name()).chopped(5).constData()) >= 0, prop.name());
                }
            }
        }
        QCOMPARE(Fcb::IssuingData::staticMetaObject.propertyCount(), 19 + 12 + 1);
        const auto geoUnit = Fcb::GeoCoordinateType::staticMetaObject.property(0);
        QVERIFY(geoUnit.isEnumType());
        QCOMPARE(geoUnit.userType(), qMetaTypeId<Fcb::GeoUnitType>());

        const auto &ns = Fcb::staticMetaObject;
        QCOMPARE(ns.enumeratorCount(), 18);
        const auto codeTable = ns.enumerator(ns.indexOfEnumerator("CodeTableType"));
        QCOMPARE(codeTable.keyCount(), 5);
        QCOMPARE(codeTable.key(4), "proprietaryIssuerStationCodeTable");
        const auto roofRack = ns.enumerator(ns.indexOfEnumerator("RoofRackType"));
        QCOMPARE(roofRack.keyCount(), 9);
        QCOMPARE(roofRack.value(8), int(Fcb::otherRack));
        QVERIFY(ns.enumerator(ns.indexOfEnumerator("CompartmentGenderType")).isScoped());
    }

    void testAllAbsent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Decode>("decode");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QVariantMap>("values");
        using W = Test::UPERWriter;
        auto row = [](const char *name, W writer, Decode decode, int bits, const QVariantMap &values = {}) {
            QTest::newRow(name) << ones(writer).data() << decode << bits << values;
        };
        // Bits: extension bit when the type has an extension marker, the bitmap, then the mandatory components.
        row("ExtensionData", W().writeIA5String("ab").writeOctetString("\x01"), decodeAs<Fcb::ExtensionData>,
            8 + 14 + 8 + 8, { { "extensionId", QByteArray("ab") }, { "extensionData", QByteArray("\x01") } });
        row("GeoCoordinateType",
            W().writeBitmap("00000").writeUnconstrainedWholeNumber(1234).writeUnconstrainedWholeNumber(-5),
            decodeAs<Fcb::GeoCoordinateType>, 5 + 24 + 16,
            { { "geoUnit", Fcb::milliDegree }, { "coordinateSystem", Fcb::wgs84 },
                { "hemisphereLongitude", Fcb::north }, { "hemisphereLatitude", Fcb::east }, { "longitude", 1234 },
                { "latitude", -5 } });
        row("DeltaCoordinate", W().writeUnconstrainedWholeNumber(7).writeUnconstrainedWholeNumber(-300),
            decodeAs<Fcb::DeltaCoordinate>, 16 + 24, { { "longitude", 7 }, { "latitude", -300 } });
        row("IssuingData",
            W().writeBitmap("0"
                            "00000000000000")
                .writeConstrainedWholeNumber(2023, 2016, 2269)
                .writeConstrainedWholeNumber(32, 1, 366)
                .writeBitmap("101"),
            decodeAs<Fcb::IssuingData>, 1 + 14 + 8 + 9 + 3,
            { { "issuingYear", 2023 }, { "issuingDay", 32 }, { "specimen", true }, { "securePaperTicket", false },
                { "activated", true }, { "currency", QByteArray("EUR") }, { "currencyFract", 2 } });
        row("CustomerStatusType", W().writeBitmap("0000"), decodeAs<Fcb::CustomerStatusType>, 4);
        row("TravelerType",
            W().writeBitmap("0"
                            "00000000000000000"
                            "1"),
            decodeAs<Fcb::TravelerType>, 1 + 17 + 1, { { "ticketHolder", true } });
        row("TravelerData",
            W().writeBitmap("0"
                            "000"),
            decodeAs<Fcb::TravelerData>, 1 + 3);
        row("TrainLinkType",
            W().writeBitmap("000000000")
                .writeConstrainedWholeNumber(2, -1, 370)
                .writeConstrainedWholeNumber(510, 0, 1440),
            decodeAs<Fcb::TrainLinkType>, 9 + 9 + 11, { { "travelDate", 2 }, { "departureTime", 510 } });
        row("ViaStationType",
            W().writeBitmap("0"
                            "000000000"
                            "1"),
            decodeAs<Fcb::ViaStationType>, 1 + 9 + 1, { { "stationCodeTable", Fcb::stationUIC }, { "border", true } });
        row("ZoneType",
            W().writeBitmap("0"
                            "00000000000"),
            decodeAs<Fcb::ZoneType>, 1 + 11, { { "stationCodeTable", Fcb::stationUIC } });
        row("LineType",
            W().writeBitmap("0"
                            "0000000000"),
            decodeAs<Fcb::LineType>, 1 + 10, { { "stationCodeTable", Fcb::stationUIC } });
        row("PolygoneType",
            W().writeBitmap("00000")
                .writeUnconstrainedWholeNumber(1)
                .writeUnconstrainedWholeNumber(2)
                .writeLengthDeterminant(0),
            decodeAs<Fcb::PolygoneType>, 5 + 16 + 16 + 8);
        row("RegionalValidityType, train link",
            W().writeIndex(0, 5, true)
                .writeBitmap("000000000")
                .writeConstrainedWholeNumber(0, -1, 370)
                .writeConstrainedWholeNumber(0, 0, 1440),
            decodeAs<Fcb::RegionalValidityType>, 1 + 3 + 29);
        row("ReturnRouteDescriptionType",
            W().writeBitmap("0"
                            "00000000"),
            decodeAs<Fcb::ReturnRouteDescriptionType>, 1 + 8);
        row("RouteSectionType", W().writeBitmap("0000000"), decodeAs<Fcb::RouteSectionType>, 7,
            { { "stationCodeTable", Fcb::stationUIC } });
        row("SeriesDetailType", W().writeBitmap("000"), decodeAs<Fcb::SeriesDetailType>, 3);
        row("CardReferenceType",
            W().writeBitmap("0"
                            "0000000000"),
            decodeAs<Fcb::CardReferenceType>, 1 + 10);
        row("PlacesType", W().writeBitmap("00000"), decodeAs<Fcb::PlacesType>, 5);
        row("CompartmentDetailsType",
            W().writeBitmap("0"
                            "0000000"),
            decodeAs<Fcb::CompartmentDetailsType>, 1 + 7,
            { { "position", QVariant::fromValue(Fcb::CompartmentPositionType::unspecified) } });
        row("BerthDetailData",
            W().writeBitmap("0"
                            "0")
                .writeIndex(Fcb::t2, 6)
                .writeConstrainedWholeNumber(2, 1, 999),
            decodeAs<Fcb::BerthDetailData>, 1 + 1 + 3 + 10,
            { { "berthType", Fcb::t2 }, { "numberOfBerths", 2 },
                { "gender", QVariant::fromValue(Fcb::CompartmentGenderType::family) } });
        row("TariffType",
            W().writeBitmap("0"
                            "00000000000"
                            "1"),
            decodeAs<Fcb::TariffType>, 1 + 11 + 1,
            { { "numberOfPassengers", 1 }, { "restrictedToCountryOfResidence", true } });
        row("VatDetailType",
            W().writeBitmap("00").writeConstrainedWholeNumber(80, 1, 999).writeConstrainedWholeNumber(19, 0, 999),
            decodeAs<Fcb::VatDetailType>, 2 + 10 + 10, { { "country", 80 }, { "percentage", 19 } });
        row("IncludedOpenTicketType",
            W().writeBitmap("0"
                            "00000000000000000000000"),
            decodeAs<Fcb::IncludedOpenTicketType>, 1 + 23,
            { { "stationCodeTable", Fcb::stationUIC }, { "validFromDay", 0 }, { "validUntilDay", 0 } });
        row("RegisteredLuggageType",
            W().writeBitmap("0"
                            "000"),
            decodeAs<Fcb::RegisteredLuggageType>, 1 + 3);
        row("LuggageRestrictionType",
            W().writeBitmap("0"
                            "000"),
            decodeAs<Fcb::LuggageRestrictionType>, 1 + 3,
            { { "maxHandLuggagePieces", 3 }, { "maxNonHandLuggagePieces", 1 } });
    }
    void testAllAbsent()
    {
        QFETCH(QByteArray, data);
        QFETCH(Decode, decode);
        QFETCH(int, bits);
        QFETCH(QVariantMap, values);
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        const auto value = decode(decoder);
        QCOMPARE(decoder.errorMessage(), QByteArray());
        QCOMPARE(decoder.offset(), quint64(bits));

        const auto mo = QMetaType::metaObjectForType(value.userType());
        QVERIFY(mo);
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const auto prop = mo->property(i);
            if (QByteArray(prop.name()).endsWith("IsSet")) {
                QVERIFY2(!prop.readOnGadget(value.constData()).toBool(), prop.name());
            }
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto actual = gadgetProperty(value, it.key().toUtf8().constData());
            QVERIFY2(actual.isValid(), qPrintable(it.key()));
            if (QMetaType::typeFlags(actual.userType()) & QMetaType::IsEnumeration) {
                QCOMPARE(actual.toInt(), it.value().toInt());
            } else {
                QCOMPARE(actual, it.value());
            }
        }
    }

    void testIssuingData()
    {
        Test::UPERWriter w;
        w.writeBitmap("0"
                      "11111111111111")
            .writeConstrainedWholeNumber(1080, 1, 32000)
            .writeIA5String("SP")
            .writeConstrainedWholeNumber(1184, 1, 32000)
            .writeIA5String("NS")
            .writeConstrainedWholeNumber(2023, 2016, 2269)
            .writeConstrainedWholeNumber(32, 1, 366)
            .writeConstrainedWholeNumber(600, 0, 1440)
            .writeUtf8String(QStringLiteral("Nederlandse Spoorwegen"))
            .writeBitmap("010")
            .writeIA5String("CHF", 3, 3)
            .writeConstrainedWholeNumber(3, 1, 3)
            .writeIA5String("PNR42")
            .writeIA5String("x")
            .writeOctetString("\x12")
            .writeUnconstrainedWholeNumber(4711)
            .writeIA5String("ICE 23")
            .writeUnconstrainedWholeNumber(-7)
            .writeBitmap("10000")
            .writeIndex(Fcb::microDegree, 5)
            .writeUnconstrainedWholeNumber(13404954)
            .writeUnconstrainedWholeNumber(52520008);
        const auto d = decode<Fcb::IssuingData>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto &v = d.value;
        QCOMPARE(v.securityProviderNum, 1080);
        QCOMPARE(v.securityProviderIA5, "SP");
        QCOMPARE(v.issuerNum, 1184);
        QCOMPARE(v.issuerIA5, "NS");
        QCOMPARE(v.issuingTime, 600);
        QCOMPARE(v.issuerName, QStringLiteral("Nederlandse Spoorwegen"));
        QCOMPARE(v.specimen, false);
        QCOMPARE(v.securePaperTicket, true);
        QCOMPARE(v.activated, false);
        QCOMPARE(v.currency, "CHF");
        QCOMPARE(v.currencyFract, 3);
        QCOMPARE(v.issuerPNR, "PNR42");
        QCOMPARE(v.extension.extensionId, "x");
        QCOMPARE(v.extension.extensionData, "\x12");
        QCOMPARE(v.issuedOnTrainNum, 4711);
        QCOMPARE(v.issuedOnTrainIA5, "ICE 23");
        QCOMPARE(v.issuedOnLine, -7);
        QVERIFY(v.pointOfSaleIsSet());
        QCOMPARE(v.pointOfSale.geoUnit, Fcb::microDegree);
        QCOMPARE(v.pointOfSale.longitude, 13404954);
        QCOMPARE(v.pointOfSale.latitude, 52520008);
        QVERIFY(!v.pointOfSale.accuracyIsSet());
        QVERIFY(v.securityProviderNumIsSet() && v.issuerIA5IsSet() && v.extensionIsSet() && v.issuedOnLineIsSet());
        QCOMPARE(v.issueingDateTime(), QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::UTC));
    }

    void testIssuingDateTime_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("time"); // -1: absent
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("with time, UTC") << 2023 << 32 << 600 << QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("without time, local") << 2023 << 32 << -1 << QDateTime(QDate(2023, 2, 1), QTime(0, 0));
        QTest::newRow("day 366 of a common year")
            << 2023 << 366 << 0 << QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("day 366 of a leap year")
            << 2024 << 366 << 0 << QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC);
        QTest::newRow("1440 wraps within the day")
            << 2023 << 32 << 1440 << QDateTime(QDate(2023, 2, 1), QTime(0, 0), Qt::UTC);
    }
    void testIssuingDateTime()
    {
        QFETCH(int, year);
        QFETCH(int, day);
        QFETCH(int, time);
        QFETCH(QDateTime, expected);
        Test::UPERWriter w;
        w.writeBitmap(time < 0 ? "0"
                                 "00000000000000"
                               : "0"
                                 "00001000000000")
            .writeConstrainedWholeNumber(year, 2016, 2269)
            .writeConstrainedWholeNumber(day, 1, 366);
        if (time >= 0) {
            w.writeConstrainedWholeNumber(time, 0, 1440);
        }
        const auto d = decode<Fcb::IssuingData>(w.writeBitmap("000"));
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto result = d.value.issueingDateTime();
        QCOMPARE(result, expected);
        QCOMPARE(result.timeSpec(), expected.timeSpec());
        QCOMPARE(gadgetProperty(QVariant::fromValue(d.value), "issueingDateTime").toDateTime(), expected);
    }

    void testCoordinateHemispheres()
    {
        // Bits 2 and 1 each bring one bit, longitude hemisphere first, then both numbers and the accuracy.
        Test::UPERWriter w;
        w.writeBitmap("00111").writeBit(true).writeBit(false);
        w.writeUnconstrainedWholeNumber(-200).writeUnconstrainedWholeNumber(300).writeIndex(Fcb::deciDegree, 5);
        const auto d = decode<Fcb::GeoCoordinateType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        QCOMPARE(d.value.hemisphereLongitude, Fcb::south);
        QCOMPARE(d.value.hemisphereLatitude, Fcb::east);
        QCOMPARE(d.value.geoUnit, Fcb::milliDegree);
        QCOMPARE(d.value.longitude, -200);
        QCOMPARE(d.value.latitude, 300);
        QVERIFY(d.value.accuracyIsSet());
        QCOMPARE(d.value.accuracy, Fcb::deciDegree);
    }

    void testTravelers()
    {
        Test::UPERWriter w;
        w.writeBitmap("0"
                      "100")
            .writeLengthDeterminant(2);
        // A traveller with names, gender, birth data, passenger type and one status entry.
        w.writeBitmap("0"
                      "10100110011"
                      "000001")
            .writeUtf8String(QStringLiteral("Zoë"))
            .writeUtf8String(QStringLiteral("Müller"));
        w.writeIA5String("Dr").writeIndex(Fcb::female, 4, true).writeConstrainedWholeNumber(1990, 1901, 2155);
        w.writeConstrainedWholeNumber(0, 0, 370).writeBit(true);
        w.writeLengthDeterminant(1).writeBitmap("1001").writeUnconstrainedWholeNumber(1080).writeIA5String("gold");
        // A second traveller with only the passenger type, the last of its eight enumerators.
        w.writeBitmap("0"
                      "00000000000"
                      "100000")
            .writeBit(false)
            .writeIndex(Fcb::freeAddonChild, 8, true);
        const auto d = decode<Fcb::TravelerData>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        QCOMPARE(d.value.traveler.size(), 2);
        const auto &first = d.value.traveler[0];
        QCOMPARE(first.firstName, QStringLiteral("Zoë"));
        QVERIFY(!first.secondNameIsSet());
        QCOMPARE(first.lastName, QStringLiteral("Müller"));
        QCOMPARE(first.title, "Dr");
        QCOMPARE(first.gender, Fcb::female);
        QCOMPARE(first.yearOfBirth, 1990);
        QVERIFY(first.dayOfBirthIsSet());
        QCOMPARE(first.dayOfBirth, 0);
        QCOMPARE(first.ticketHolder, true);
        QVERIFY(!first.passengerTypeIsSet());
        QCOMPARE(first.status.size(), 1);
        QCOMPARE(first.status[0].statusProviderNum, 1080);
        QCOMPARE(first.status[0].customerStatusDescr, "gold");
        QVERIFY(!first.status[0].customerStatusIsSet());
        QCOMPARE(d.value.traveler[1].passengerType, Fcb::freeAddonChild);
        QCOMPARE(d.value.traveler[1].ticketHolder, false);

        // The language takes exactly two 7-bit characters, no length.
        Test::UPERWriter language;
        language
            .writeBitmap("0"
                         "011")
            .writeIA5StringData("de")
            .writeUtf8String(QStringLiteral("Verein"));
        const auto l = decode<Fcb::TravelerData>(language);
        QCOMPARE(l.bits, uint64_t(4 + 14 + 8 + 48));
        QCOMPARE(l.value.preferredLanguage, "de");
        QCOMPARE(l.value.groupName, QStringLiteral("Verein"));
    }

    void testExtensionMarkers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Decode>("decode");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QVariantMap>("values");
        using W = Test::UPERWriter;
        const QByteArray sequence
            = "uPER decoding error at offset 1: SEQUENCE with extension marker set not implemented.";
        // A set extension bit: no bitmap, DEFAULT components keep their defaults, mandatory ones are read.
        QTest::newRow("tariff") << W().writeBit(true).writeBit(true).writeBits(0xFFFF, 16).data()
                                << Decode(decodeAs<Fcb::TariffType>) << 2 << sequence
                                << QVariantMap(
                                       { { "numberOfPassengers", 1 }, { "restrictedToCountryOfResidence", true } });
        QTest::newRow("luggage") << W().writeBit(true).writeBits(0xFFFF, 16).data()
                                 << Decode(decodeAs<Fcb::LuggageRestrictionType>) << 1 << sequence
                                 << QVariantMap({ { "maxHandLuggagePieces", 3 }, { "maxNonHandLuggagePieces", 1 } });
        QTest::newRow("berth")
            << W().writeBit(true).writeIndex(Fcb::t4, 6).writeConstrainedWholeNumber(3, 1, 999).data()
            << Decode(decodeAs<Fcb::BerthDetailData>) << 14 << sequence
            << QVariantMap({ { "berthType", Fcb::t4 }, { "numberOfBerths", 3 },
                   { "gender", QVariant::fromValue(Fcb::CompartmentGenderType::family) } });
        QTest::newRow("via station") << W().writeBit(true).writeBit(true).data()
                                     << Decode(decodeAs<Fcb::ViaStationType>) << 2 << sequence
                                     << QVariantMap({ { "border", true } });
        QTest::newRow("traveller gender")
            << W().writeBitmap("0"
                               "00000010000000000")
                   .writeBit(true)
                   .writeBits(0, 2)
                   .writeBit(true)
                   .data()
            << Decode(decodeAs<Fcb::TravelerType>) << 20
            << QByteArray("uPER decoding error at offset 19: CHOICE with extension marker set not implemented.")
            << QVariantMap();
        QTest::newRow("berth gender")
            << W().writeBitmap("0"
                               "1")
                   .writeIndex(0, 6)
                   .writeConstrainedWholeNumber(1, 1, 999)
                   .writeBit(true)
                   .data()
            << Decode(decodeAs<Fcb::BerthDetailData>) << 16
            << QByteArray("uPER decoding error at offset 16: CHOICE with extension marker set not implemented.")
            << QVariantMap();
        // An enumeration index past the enumerators is -1, no error.
        QTest::newRow("code table index 5")
            << W().writeBitmap("1000000").writeBits(5, 3).data() << Decode(decodeAs<Fcb::RouteSectionType>) << 10
            << QByteArray() << QVariantMap({ { "stationCodeTable", -1 } });
    }
    void testExtensionMarkers()
    {
        QFETCH(QByteArray, data);
        QFETCH(Decode, decode);
        QFETCH(int, bits);
        QFETCH(QByteArray, error);
        QFETCH(QVariantMap, values);
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        const auto value = decode(decoder);
        QCOMPARE(decoder.errorMessage(), error);
        QCOMPARE(decoder.offset(), quint64(bits));
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QCOMPARE(gadgetProperty(value, it.key().toUtf8().constData()).toInt(), it.value().toInt());
        }
    }
};

QTEST_GUILESS_MAIN(FcbTypesTest)
#include "fcbtypestest.moc"
