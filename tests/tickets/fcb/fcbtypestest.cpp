/*
 * Checks that the FCB ticket types decode correctly from unaligned PER bits. Most tests build a
 * bit stream with Test::UPERWriter, run a type's decode() over it through UPERDecoder, then
 * compare the decoded members, the bit position where reading stopped and the recorded error text.
 * The fixtures must write components in the order the type reads them, with extension bit and
 * presence bitmap first, because one misplaced field shifts whatever follows. Further tests cover
 * the Qt meta-object data that lets variants and scripts read the types by name, the date and time
 * calculations built on decoded values, and the root type constructed from a U_FLEX block.
 */
#include "support/gadgetproperty.h"
#include "tickets/fcb/fcbissuing.h"
#include "tickets/fcb/fcbtariff.h"
#include "tickets/fcb/fcbvalidity.h"
#include "tickets/fcb/uicrailticketdata.h"

#include "support/uic9183builder.h"

#include "support/uperwriter.h"

#include <QMetaProperty>
#include <QTest>

// The component macros stay inside the headers that declare the types.
#if defined(ORVANE_FCB_MANDATORY) || defined(ORVANE_FCB_OPTIONAL) || defined(ORVANE_FCB_DEFAULT)                       \
    || defined(ORVANE_FCB_PRESENCE_BIT)
#error "an FCB header leaks its component macros"
#endif

using namespace Orvane;
using Orvane::Test::gadgetProperty;

namespace {
using Decode = QVariant (*)(UPERDecoder &);

// Erases the decoded type, so that one column of function pointers can drive rows for many
// different types. T must be default constructible, have decode(UPERDecoder &) and be a registered
// metatype, because the result leaves as a QVariant. Offset and error stay in the caller's
// decoder, which the caller inspects afterwards.
template <typename T> QVariant decodeAs(UPERDecoder &decoder)
{
    // Members keep their initialisers until decode() overwrites them, so components missing from
    // the stream show up in the result with their defaults.
    T value;
    value.decode(decoder);
    return QVariant::fromValue(value);
}

// A value decoded from the writer's bits, with where the decoder stopped and what it recorded.
template <typename T> struct Decoded
{
    // A failed decode still fills this with whatever was read before and after the error, so a
    // test that expects success has to check error as well as the members.
    T value;
    uint64_t bits = 0;
    QByteArray error;
};

// Typed counterpart of decodeAs for tests that know their type at compile time. It reports the
// decoder's state instead of asserting on it, which lets one helper serve both good and bad input.
// Tests compare bits with the writer's bitCount(): a component that was skipped or read too wide
// then fails the test even if the checked members happen to look right.
template <typename T> Decoded<T> decode(const Test::UPERWriter &writer)
{
    // The byte array needs a name here: the decoder works on a pointer into it, so the bytes must
    // live until decoding has finished. Its size is in whole bytes, hence the decoder may see a
    // few padding bits after the last written one.
    const auto data = writer.data();
    UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
    Decoded<T> result;
    result.value.decode(decoder);
    result.bits = decoder.offset();
    result.error = decoder.errorMessage();
    return result;
}

// A presence bitmap of @p width bits with the given positions set (the highest position is written first).
QByteArray bitmap(int width, std::initializer_list<int> set)
{
    // Starts as all absent, as text of '0' and '1' characters that writeBitmap() accepts.
    QByteArray bits(width, '0');
    for (int bit : set) {
        // Positions count from the end of the bitmap, so the last optional component is 0. For
        // example bitmap(33, { 17 }) sets character 33 - 1 - 17 = 15. Each position must lie in 0
        // to width - 1; the index is not checked here.
        bits[width - 1 - bit] = '1';
    }
    // With an empty set the result is simply width zeros, which is how the wide types in
    // testAllAbsent_data get their bitmaps without long literals.
    return bits;
}

// Trailing one bits after a fixture: a reader that takes more than its table implies meets them.
Test::UPERWriter &ones(Test::UPERWriter &writer)
{
    // Sixteen ones are enough to turn a wrongly read presence bit or boolean into a visible true.
    // Zero padding would hide the same mistake, because it looks like absent components. The
    // writer is changed in place and returned for chaining.
    return writer.writeBits(0xFFFF, 16);
}
} // namespace

// Needed so that QTest::addColumn and QFETCH can carry the function pointer in a QVariant. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace that holds the alias.
Q_DECLARE_METATYPE(Decode)

class FcbTypesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Walks over every listed type and reads each property from a default constructed value, then
    // pins the property and enumerator counts. A new FCB type is covered by the loop once its
    // meta-object is added to the array by hand. The counts are meant to break when a component is
    // added or dropped without its property.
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
            &Fcb::RegisteredLuggageType::staticMetaObject, &Fcb::LuggageRestrictionType::staticMetaObject,
            &Fcb::ReservationData::staticMetaObject, &Fcb::CarCarriageReservationData::staticMetaObject,
            &Fcb::OpenTicketData::staticMetaObject, &Fcb::PassData::staticMetaObject,
            &Fcb::VoucherData::staticMetaObject, &Fcb::CustomerCardData::staticMetaObject,
            &Fcb::ValidityPeriodType::staticMetaObject, &Fcb::ValidityPeriodDetailType::staticMetaObject,
            &Fcb::TimeRangeType::staticMetaObject, &Fcb::CountermarkData::staticMetaObject,
            &Fcb::ParkingGroundData::staticMetaObject, &Fcb::FIPTicketData::staticMetaObject,
            &Fcb::StationPassageData::staticMetaObject, &Fcb::TicketLinkType::staticMetaObject,
            &Fcb::DelayConfirmation::staticMetaObject, &Fcb::TokenType::staticMetaObject,
            &Fcb::DocumentData::staticMetaObject, &Fcb::ControlData::staticMetaObject,
            &Fcb::UicRailTicketData::staticMetaObject };
        for (const auto mo : types) {
            // Registered under the qualified name, so that variants and lists of it can be read by name.
            const int typeId = QMetaType::type(mo->className());
            QVERIFY2(typeId != QMetaType::UnknownType, mo->className());
            QVERIFY(QByteArray(mo->className()).startsWith("Orvane::Fcb::"));
            // A null copy pointer makes QVariant default construct the type. The properties are
            // thereby read from a real object holding just its initial values, with no decoding
            // involved.
            const QVariant value(typeId, nullptr);
            for (int i = 0; i < mo->propertyCount(); ++i) {
                const auto prop = mo->property(i);
                QVERIFY2(prop.userType() != QMetaType::UnknownType, prop.name());
                // The properties are for reading only; decoding sets the members directly. A
                // property that gained a WRITE accessor or a writable MEMBER would fail here.
                QVERIFY2(!prop.isWritable(), prop.name());
                const auto read = prop.readOnGadget(value.constData());
                // Reading a property whose type is QVariant returns the contained variant itself.
                // For a CHOICE that has not been decoded yet this is an invalid variant, so such
                // properties are exempt from the validity check.
                QVERIFY2(read.isValid() || prop.userType() == QMetaType::QVariant, prop.name());
                if (QByteArray(prop.name()).endsWith("IsSet")) {
                    QCOMPARE(prop.userType(), int(QMetaType::Bool));
                    // The suffix "IsSet" is five characters long: "routeIsSet" is cut to "route",
                    // which must exist as a property too. This catches a presence property whose
                    // name has drifted away from its component.
                    QVERIFY2(mo->indexOfProperty(QByteArray(prop.name()).chopped(5).constData()) >= 0, prop.name());
                }
            }
        }
        // The 19 components include 14 with a presence bit. Two of these, currency and
        // currencyFract, have default values and no presence property, which leaves 12. The last
        // one is the calculated issueingDateTime, readable as a property and tested as such in
        // testIssuingDateTime.
        QCOMPARE(Fcb::IssuingData::staticMetaObject.propertyCount(), 19 + 12 + 1);
        // Components and their "IsSet" properties, counted from the tables.
        QCOMPARE(Fcb::ReservationData::staticMetaObject.propertyCount(), 44 + 43 - 9);
        QCOMPARE(Fcb::CarCarriageReservationData::staticMetaObject.propertyCount(), 45 + 42 - 5);
        // Read as 39 components plus 38 presence bits, less the 4 bits that have no presence
        // property, 73 in total. The single component outside the bitmap is the mandatory
        // returnIncluded. The bitmap width of 38 is the same one used by the fixtures in
        // testAllAbsent_data and testValidity.
        QCOMPARE(Fcb::OpenTicketData::staticMetaObject.propertyCount(), 39 + 38 - 4);
        QCOMPARE(Fcb::CountermarkData::staticMetaObject.propertyCount(), 35 + 31 - 4);
        // indexOfMethod() needs the normalised signature, where a const reference parameter is
        // written as its plain type. It returns -1 when the method is not invokable, and scripts
        // could then not call it by name.
        QVERIFY(Fcb::ReservationData::staticMetaObject.indexOfMethod("arrivalDateTime(QDateTime)") >= 0);
        QVERIFY(Fcb::PassData::staticMetaObject.indexOfMethod("validUntil(QDateTime)") >= 0);
        // Index 0 relies on geoUnit being the first property declared in GeoCoordinateType. The
        // enum must be known to the meta-object system, otherwise the property would read as a
        // value without its enum type.
        const auto geoUnit = Fcb::GeoCoordinateType::staticMetaObject.property(0);
        QVERIFY(geoUnit.isEnumType());
        QCOMPARE(geoUnit.userType(), qMetaTypeId<Fcb::GeoUnitType>());

        const auto &ns = Fcb::staticMetaObject;
        // Counts the enums registered with the namespace's meta-object. An enum that is added to
        // or removed from that registration changes this number and needs the same change here.
        QCOMPARE(ns.enumeratorCount(), 18);
        const auto codeTable = ns.enumerator(ns.indexOfEnumerator("CodeTableType"));
        // Five keys is also the count that the fixtures pass to writeIndex() for this enum. It
        // decides the width of the encoded index: five values need 3 bits, which leaves the codes
        // 5 to 7 without an enumerator.
        QCOMPARE(codeTable.keyCount(), 5);
        QCOMPARE(codeTable.key(4), "proprietaryIssuerStationCodeTable");
        const auto roofRack = ns.enumerator(ns.indexOfEnumerator("RoofRackType"));
        QCOMPARE(roofRack.keyCount(), 9);
        QCOMPARE(roofRack.value(8), int(Fcb::otherRack));
        // A scoped enum does not convert to int implicitly. That is why the expected values for
        // gender, position and loading deck in the rows below go through QVariant::fromValue,
        // while the unscoped enumerators can be put into the map directly.
        QVERIFY(ns.enumerator(ns.indexOfEnumerator("CompartmentGenderType")).isScoped());
    }

    // Qt Test calls this before testAllAbsent and then runs that test once per row. Each row holds
    // the smallest valid encoding of one type, with every presence bit zero, the number of bits
    // its decoder should take, and the values to expect from mandatory components and defaults.
    // The sums for bits follow the encoding order, so a failing row can be checked term by term.
    void testAllAbsent_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Decode>("decode");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QVariantMap>("values");
        using W = Test::UPERWriter;
        // The writer is taken by value, so the trailing ones are added to a copy belonging to this
        // row. The bits column must therefore count the fixture without these 16 bits. Rows that
        // leave out values still get the offset, error and presence checks.
        auto row = [](const char *name, W writer, Decode decode, int bits, const QVariantMap &values = {}) {
            QTest::newRow(name) << ones(writer).data() << decode << bits << values;
        };
        // Bits: extension bit when the type has an extension marker, the bitmap, then the mandatory components.
        row("ExtensionData", W().writeIA5String("ab").writeOctetString("\x01"), decodeAs<Fcb::ExtensionData>,
            8 + 14 + 8 + 8, { { "extensionId", QByteArray("ab") }, { "extensionData", QByteArray("\x01") } });
        // An unconstrained number takes an 8-bit length and as few two's complement octets as it
        // needs. 1234 needs two octets, so 8 + 16 = 24 bits, and -5 needs one, so 16. The type has
        // no extension marker, which is why the sum begins with the 5 bitmap bits.
        row("GeoCoordinateType",
            W().writeBitmap("00000").writeUnconstrainedWholeNumber(1234).writeUnconstrainedWholeNumber(-5),
            decodeAs<Fcb::GeoCoordinateType>, 5 + 24 + 16,
            { { "geoUnit", Fcb::milliDegree }, { "coordinateSystem", Fcb::wgs84 },
                { "hemisphereLongitude", Fcb::north }, { "hemisphereLatitude", Fcb::east }, { "longitude", 1234 },
                { "latitude", -5 } });
        // Neither an extension bit nor a bitmap: the type consists of two mandatory numbers. 7
        // fits one octet and takes 16 bits, -300 lies outside -128 to 127 and takes 24.
        row("DeltaCoordinate", W().writeUnconstrainedWholeNumber(7).writeUnconstrainedWholeNumber(-300),
            decodeAs<Fcb::DeltaCoordinate>, 16 + 24, { { "longitude", 7 }, { "latitude", -300 } });
        // A constrained number is stored as its distance from the lower bound, in the width its
        // range needs. 2016 to 2269 has 254 values, so 8 bits, and 2023 is written as 7. 1 to 366
        // needs 9 bits, and day 32 is written as 31. The last three bits are the mandatory
        // booleans.
        row("IssuingData",
            W().writeBitmap("0 00000000000000")
                .writeConstrainedWholeNumber(2023, 2016, 2269)
                .writeConstrainedWholeNumber(32, 1, 366)
                .writeBitmap("101"),
            decodeAs<Fcb::IssuingData>, 1 + 14 + 8 + 9 + 3,
            { { "issuingYear", 2023 }, { "issuingDay", 32 }, { "specimen", true }, { "securePaperTicket", false },
                { "activated", true }, { "currency", QByteArray("EUR") }, { "currencyFract", 2 } });
        row("CustomerStatusType", W().writeBitmap("0000"), decodeAs<Fcb::CustomerStatusType>, 4);
        row("TravelerType", W().writeBitmap("0 00000000000000000 1"), decodeAs<Fcb::TravelerType>, 1 + 17 + 1,
            { { "ticketHolder", true } });
        row("TravelerData", W().writeBitmap("0 000"), decodeAs<Fcb::TravelerData>, 1 + 3);
        // The range -1 to 370 has 372 values and takes 9 bits, so travel date 2 is written as 3.
        // The time in minutes, 0 to 1440, has 1441 values and takes 11 bits; 510 stands for 08:30.
        row("TrainLinkType",
            W().writeBitmap("000000000")
                .writeConstrainedWholeNumber(2, -1, 370)
                .writeConstrainedWholeNumber(510, 0, 1440),
            decodeAs<Fcb::TrainLinkType>, 9 + 9 + 11, { { "travelDate", 2 }, { "departureTime", 510 } });
        row("ViaStationType", W().writeBitmap("0 000000000 1"), decodeAs<Fcb::ViaStationType>, 1 + 9 + 1,
            { { "stationCodeTable", Fcb::stationUIC }, { "border", true } });
        row("ZoneType", W().writeBitmap("0 00000000000"), decodeAs<Fcb::ZoneType>, 1 + 11,
            { { "stationCodeTable", Fcb::stationUIC } });
        row("LineType", W().writeBitmap("0 0000000000"), decodeAs<Fcb::LineType>, 1 + 10,
            { { "stationCodeTable", Fcb::stationUIC } });
        row("PolygoneType",
            W().writeBitmap("00000")
                .writeUnconstrainedWholeNumber(1)
                .writeUnconstrainedWholeNumber(2)
                .writeLengthDeterminant(0),
            decodeAs<Fcb::PolygoneType>, 5 + 16 + 16 + 8);
        // The true passed to writeIndex() adds the extension bit of the CHOICE in front of the
        // index. Five alternatives need 3 bits, and the chosen train link then brings its own 9 +
        // 9 + 11 = 29 bits.
        row("RegionalValidityType, train link",
            W().writeIndex(0, 5, true)
                .writeBitmap("000000000")
                .writeConstrainedWholeNumber(0, -1, 370)
                .writeConstrainedWholeNumber(0, 0, 1440),
            decodeAs<Fcb::RegionalValidityType>, 1 + 3 + 29);
        row("ReturnRouteDescriptionType", W().writeBitmap("0 00000000"), decodeAs<Fcb::ReturnRouteDescriptionType>,
            1 + 8);
        row("RouteSectionType", W().writeBitmap("0000000"), decodeAs<Fcb::RouteSectionType>, 7,
            { { "stationCodeTable", Fcb::stationUIC } });
        row("SeriesDetailType", W().writeBitmap("000"), decodeAs<Fcb::SeriesDetailType>, 3);
        row("CardReferenceType", W().writeBitmap("0 0000000000"), decodeAs<Fcb::CardReferenceType>, 1 + 10);
        row("PlacesType", W().writeBitmap("00000"), decodeAs<Fcb::PlacesType>, 5);
        row("CompartmentDetailsType", W().writeBitmap("0 0000000"), decodeAs<Fcb::CompartmentDetailsType>, 1 + 7,
            { { "position", QVariant::fromValue(Fcb::CompartmentPositionType::unspecified) } });
        // Both enums of this type differ in form: berthType is written without an extension bit, 3
        // bits for six values, while gender is absent here and falls back to family. The number of
        // berths, 1 to 999, takes 10 bits.
        row("BerthDetailData", W().writeBitmap("0 0").writeIndex(Fcb::t2, 6).writeConstrainedWholeNumber(2, 1, 999),
            decodeAs<Fcb::BerthDetailData>, 1 + 1 + 3 + 10,
            { { "berthType", Fcb::t2 }, { "numberOfBerths", 2 },
                { "gender", QVariant::fromValue(Fcb::CompartmentGenderType::family) } });
        row("TariffType", W().writeBitmap("0 00000000000 1"), decodeAs<Fcb::TariffType>, 1 + 11 + 1,
            { { "numberOfPassengers", 1 }, { "restrictedToCountryOfResidence", true } });
        row("VatDetailType",
            W().writeBitmap("00").writeConstrainedWholeNumber(80, 1, 999).writeConstrainedWholeNumber(19, 0, 999),
            decodeAs<Fcb::VatDetailType>, 2 + 10 + 10, { { "country", 80 }, { "percentage", 19 } });
        row("IncludedOpenTicketType", W().writeBitmap("0 00000000000000000000000"),
            decodeAs<Fcb::IncludedOpenTicketType>, 1 + 23,
            { { "stationCodeTable", Fcb::stationUIC }, { "validFromDay", 0 }, { "validUntilDay", 0 } });
        row("RegisteredLuggageType", W().writeBitmap("0 000"), decodeAs<Fcb::RegisteredLuggageType>, 1 + 3);
        row("LuggageRestrictionType", W().writeBitmap("0 000"), decodeAs<Fcb::LuggageRestrictionType>, 1 + 3,
            { { "maxHandLuggagePieces", 3 }, { "maxNonHandLuggagePieces", 1 } });
        row("ReservationData",
            W().writeBitmap("0").writeBitmap(bitmap(43, {})).writeConstrainedWholeNumber(600, 0, 1440),
            decodeAs<Fcb::ReservationData>, 1 + 43 + 11,
            { { "departureTime", 600 }, { "departureDate", 0 }, { "service", Fcb::seat },
                { "stationCodeTable", Fcb::stationUICReservation }, { "classCode", Fcb::second },
                { "priceType", Fcb::travelPrice }, { "numberOfOverbooked", 0 } });
        // The 13 bits at the end are a complete nested TariffType: its extension bit, 11 presence
        // bits and its mandatory boolean. The tariff is mandatory, so it has to be written even
        // when this type's own bitmap is empty. The car category, 0 to 9, takes 4 bits.
        row("CarCarriageReservationData",
            W().writeBitmap("0")
                .writeBitmap(bitmap(42, {}))
                .writeConstrainedWholeNumber(7, 0, 9)
                .writeBit(true)
                .writeBitmap("0 00000000000 0"),
            decodeAs<Fcb::CarCarriageReservationData>, 1 + 42 + 4 + 1 + 13,
            { { "carCategory", 7 }, { "textileRoof", true }, { "roofRackType", Fcb::norack },
                { "loadingDeck", QVariant::fromValue(Fcb::LoadingDeckType::upper) },
                { "stationCodeTable", Fcb::stationUICReservation }, { "priceType", Fcb::travelPrice } });
        row("OpenTicketData", W().writeBitmap("0").writeBitmap(bitmap(38, {})).writeBit(true),
            decodeAs<Fcb::OpenTicketData>, 1 + 38 + 1,
            { { "returnIncluded", true }, { "stationCodeTable", Fcb::stationUIC }, { "classCode", Fcb::second } });
        row("PassData", W().writeBitmap("0").writeBitmap(bitmap(33, {})), decodeAs<Fcb::PassData>, 1 + 33,
            { { "classCode", Fcb::second }, { "validFromDay", 0 }, { "validUntilDay", 0 } });
        // Year and day come in pairs, from first and until second. The day range here starts at 0
        // rather than 1, so 370 is written as 370 itself and still fits 9 bits.
        row("VoucherData",
            W().writeBitmap("0 0000000000")
                .writeConstrainedWholeNumber(2023, 2016, 2269)
                .writeConstrainedWholeNumber(370, 0, 370)
                .writeConstrainedWholeNumber(2024, 2016, 2269)
                .writeConstrainedWholeNumber(1, 0, 370),
            decodeAs<Fcb::VoucherData>, 1 + 10 + 8 + 9 + 8 + 9,
            { { "validFromYear", 2023 }, { "validFromDay", 370 }, { "validUntilYear", 2024 }, { "validUntilDay", 1 },
                { "value", 0 } });
        row("CustomerCardData", W().writeBitmap("0 0000000000000").writeConstrainedWholeNumber(2030, 2016, 2269),
            decodeAs<Fcb::CustomerCardData>, 1 + 13 + 8,
            { { "validFromYear", 2030 }, { "validUntilYear", 0 }, { "classCode", Fcb::notApplicable } });
        row("ValidityPeriodType", W().writeBitmap("000000"), decodeAs<Fcb::ValidityPeriodType>, 6);
        row("ValidityPeriodDetailType", W().writeBitmap("00"), decodeAs<Fcb::ValidityPeriodDetailType>, 2);
        row("TimeRangeType", W().writeConstrainedWholeNumber(60, 0, 1440).writeConstrainedWholeNumber(1440, 0, 1440),
            decodeAs<Fcb::TimeRangeType>, 22, { { "fromTime", 60 }, { "untilTime", 1440 } });
        // The mandatory members of a countermark sit between its optional ones.
        row("CountermarkData",
            W().writeBitmap("0")
                .writeBitmap(bitmap(31, {}))
                .writeConstrainedWholeNumber(2, 1, 200)
                .writeConstrainedWholeNumber(5, 1, 200)
                .writeUtf8String(QStringLiteral("Chor"))
                .writeBit(true),
            decodeAs<Fcb::CountermarkData>, 1 + 31 + 8 + 8 + 8 + 32 + 1,
            { { "numberOfCountermark", 2 }, { "totalOfCountermarks", 5 }, { "groupName", QStringLiteral("Chor") },
                { "returnIncluded", true }, { "classCode", Fcb::second }, { "stationCodeTable", Fcb::stationUIC } });
        // The city of the text "Süd" shows that string lengths count octets: three characters are
        // four octets in UTF-8, so 8 + 32 bits. "P1" takes 8 + 2 * 7 = 22 bits, as IA5 characters
        // have 7 bits each. The date -1 is the lower bound and is written as 0.
        row("ParkingGroundData",
            W().writeBitmap("0")
                .writeBitmap(bitmap(17, {}))
                .writeIA5String("P1")
                .writeConstrainedWholeNumber(-1, -1, 370)
                .writeUtf8String(QStringLiteral("Süd")),
            decodeAs<Fcb::ParkingGroundData>, 1 + 17 + 8 + 14 + 9 + 8 + 32,
            { { "parkingGroundId", QByteArray("P1") }, { "fromParkingDate", -1 }, { "untilParkingDate", 0 },
                { "location", QStringLiteral("Süd") }, { "stationCodeTable", Fcb::stationUIC } });
        row("FIPTicketData",
            W().writeBitmap("0").writeBitmap(bitmap(13, {})).writeConstrainedWholeNumber(10, 1, 200).writeBit(true),
            decodeAs<Fcb::FIPTicketData>, 1 + 13 + 8 + 1,
            { { "numberOfTravelDays", 10 }, { "includesSupplements", true }, { "classCode", Fcb::second } });
        // Uses the upper bound of -1 to 700. The range has 702 values and needs 10 bits, and 700
        // is written as 701. The validUntilDay that is absent reads as 0.
        row("StationPassageData",
            W().writeBitmap("0").writeBitmap(bitmap(21, {})).writeConstrainedWholeNumber(700, -1, 700),
            decodeAs<Fcb::StationPassageData>, 1 + 21 + 10, { { "validFromDay", 700 }, { "validUntilDay", 0 } });
        row("TicketLinkType", W().writeBitmap("0 00000000"), decodeAs<Fcb::TicketLinkType>, 1 + 8,
            { { "ticketType", Fcb::openTicket }, { "linkMode", Fcb::issuedTogether } });
        row("DelayConfirmation",
            W().writeBitmap("0").writeBitmap(bitmap(15, {})).writeConstrainedWholeNumber(999, 1, 999).writeBit(true),
            decodeAs<Fcb::DelayConfirmation>, 1 + 15 + 10 + 1,
            { { "delay", 999 }, { "trainCancelled", true }, { "confirmationType", Fcb::travelerDelayConfirmation },
                { "stationCodeTable", Fcb::stationUIC } });
        row("TokenType", W().writeBitmap("000").writeOctetString("\x01\x02"), decodeAs<Fcb::TokenType>, 3 + 8 + 16,
            { { "token", QByteArray("\x01\x02") } });
        // The six booleans are read at their places between the optional members.
        row("ControlData", W().writeBitmap("0 000000").writeBitmap("101001"), decodeAs<Fcb::ControlData>, 1 + 6 + 6,
            { { "identificationByIdCard", true }, { "identificationByPassportId", false },
                { "passportValidationRequired", true }, { "onlineValidationRequired", false },
                { "ageCheckRequired", false }, { "reductionCardCheckRequired", true } });
        // The root's extension bit and four presence bits are followed directly by the mandatory
        // issuing data, which has an extension bit and bitmap of its own. The spaces in the
        // literal separate these groups; the decoder sees one run of 20 bits.
        row("UicRailTicketData",
            W().writeBitmap("0 0000 0 00000000000000")
                .writeConstrainedWholeNumber(2024, 2016, 2269)
                .writeConstrainedWholeNumber(60, 1, 366)
                .writeBitmap("000"),
            decodeAs<Fcb::UicRailTicketData>, 1 + 4 + 1 + 14 + 8 + 9 + 3);
    }
    // Decodes one row and checks it from three sides: position and error, every presence property
    // through the meta-object, and the listed values by property name. Because the presence loop
    // goes through the properties, a new optional component is checked without changing the rows'
    // expected values, though its bitmap width must be adapted.
    void testAllAbsent()
    {
        QFETCH(QByteArray, data);
        QFETCH(Decode, decode);
        QFETCH(int, bits);
        QFETCH(QVariantMap, values);
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        const auto value = decode(decoder);
        QCOMPARE(decoder.errorMessage(), QByteArray());
        // With ones behind the fixture, this comparison shows an overlong read even where the
        // extra bits would not have changed a checked member.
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
            // An enum property yields a variant of its own enum type, whereas unscoped enumerators
            // went into the expected map as plain int. Both sides are converted to int, so that
            // the comparison is by number and not by variant type.
            if (QMetaType::typeFlags(actual.userType()) & QMetaType::IsEnumeration) {
                QCOMPARE(actual.toInt(), it.value().toInt());
            } else {
                QCOMPARE(actual, it.value());
            }
        }
    }

    // Sets all 14 presence bits, so each optional component has to be read in its place among the
    // five mandatory ones. Year and day stand before the optional issuing time, and the three
    // booleans stand between the issuer name and the currency. Nested extension and point of sale
    // data are decoded inline, without any length around them.
    void testIssuingData()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 11111111111111")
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
        // No spare bits are allowed here: the position must be exactly the number of bits written,
        // including the nested coordinate at the end.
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
        // Presence in the nested coordinate comes from its own bitmap, "10000", where just geoUnit
        // is set. The presence bit for pointOfSale in the outer type says nothing about the
        // members inside.
        QVERIFY(!v.pointOfSale.accuracyIsSet());
        QVERIFY(v.securityProviderNumIsSet() && v.issuerIA5IsSet() && v.extensionIsSet() && v.issuedOnLineIsSet());
        // Day 32 of 2023 is 31 days after 1 January, hence 1 February, and 600 minutes is 10:00.
        // With an issuing time present the result is in UTC.
        QCOMPARE(v.issueingDateTime(), QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::UTC));
    }

    // Covers how year, day of year and minutes become a QDateTime. The day counts from 1 January
    // as day 1, and the time decides both the clock time and the time specification: UTC when
    // present, local midnight when absent.
    void testIssuingDateTime_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("time"); // -1: absent
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("with time, UTC") << 2023 << 32 << 600 << QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("without time, local") << 2023 << 32 << -1 << QDateTime(QDate(2023, 2, 1), QTime(0, 0));
        // Day 366 is within the encoded range for any year. In 2023 it lands 365 days after 1
        // January, on 1 January 2024, while in leap year 2024 it is 31 December. The year is not
        // checked against the day.
        QTest::newRow("day 366 of a common year")
            << 2023 << 366 << 0 << QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("day 366 of a leap year")
            << 2024 << 366 << 0 << QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC);
        // 1440 is a legal encoded value but no valid clock time. The minutes wrap to 00:00 and the
        // date stays the same, so the result is the start of 1 February and not of 2 February.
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
        // The issuing time is the fifth optional component, after the two security provider and
        // the two issuer fields, hence the fifth bit in the second literal. Its value must then be
        // written after the day and before the three booleans.
        w.writeBitmap(time < 0 ? "0 00000000000000" : "0 00001000000000")
            .writeConstrainedWholeNumber(year, 2016, 2269)
            .writeConstrainedWholeNumber(day, 1, 366);
        if (time >= 0) {
            w.writeConstrainedWholeNumber(time, 0, 1440);
        }
        const auto d = decode<Fcb::IssuingData>(w.writeBitmap("000"));
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto result = d.value.issueingDateTime();
        QCOMPARE(result, expected);
        // QDateTime compares points in time, so a local and a UTC value can be equal on a machine
        // that runs in UTC. Comparing the specification separately tells the two cases apart
        // everywhere.
        QCOMPARE(result.timeSpec(), expected.timeSpec());
        QCOMPARE(gadgetProperty(QVariant::fromValue(d.value), "issueingDateTime").toDateTime(), expected);
    }

    // Sets the two hemisphere components to different values and keeps the unit at its default.
    // The two coordinate numbers are mandatory and stand between the hemispheres and the optional
    // accuracy, so the order of writing matters.
    void testCoordinateHemispheres()
    {
        // Bits 2 and 1 each bring one bit, longitude hemisphere first, then both numbers and the accuracy.
        Test::UPERWriter w;
        w.writeBitmap("00111").writeBit(true).writeBit(false);
        w.writeUnconstrainedWholeNumber(-200).writeUnconstrainedWholeNumber(300).writeIndex(Fcb::deciDegree, 5);
        const auto d = decode<Fcb::GeoCoordinateType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        // A one bit selects the second enumerator, a zero bit the first. The latitude hemisphere
        // is thus present and equal to its default, east.
        QCOMPARE(d.value.hemisphereLongitude, Fcb::south);
        QCOMPARE(d.value.hemisphereLatitude, Fcb::east);
        QCOMPARE(d.value.geoUnit, Fcb::milliDegree);
        // The numbers are kept exactly as encoded. Decoding does not apply the hemisphere to them,
        // so -200 stays -200 although the longitude hemisphere reads as south.
        QCOMPARE(d.value.longitude, -200);
        QCOMPARE(d.value.latitude, 300);
        QVERIFY(d.value.accuracyIsSet());
        QCOMPARE(d.value.accuracy, Fcb::deciDegree);
    }

    // Decodes a list with two very different travellers in one stream. The second one can be read
    // correctly only if the first, with its strings and its nested status list, has taken exactly
    // its own bits.
    void testTravelers()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 100").writeLengthDeterminant(2);
        // A traveller with names, gender, birth data, passenger type and one status entry.
        w.writeBitmap("0 10100110011 000001")
            .writeUtf8String(QStringLiteral("Zoë"))
            .writeUtf8String(QStringLiteral("Müller"));
        // The gaps in the traveller's bitmap literal mark where ticketHolder is read: eleven
        // optional components come before that mandatory boolean and six after it. Gender has an
        // extension bit and a 2-bit index for its four values. The year of birth, 1901 to 2155,
        // has 255 values and takes 8 bits.
        w.writeIA5String("Dr").writeIndex(Fcb::female, 4, true).writeConstrainedWholeNumber(1990, 1901, 2155);
        // Zero is written on purpose as the day of birth: presence must come from the bitmap, so
        // dayOfBirthIsSet() has to be true for a value that equals zero. The bit after it is
        // ticketHolder.
        w.writeConstrainedWholeNumber(0, 0, 370).writeBit(true);
        // The status list has one entry whose bitmap "1001" sets its first and fourth member, the
        // provider number and the description. The status number between them stays absent.
        w.writeLengthDeterminant(1).writeBitmap("1001").writeUnconstrainedWholeNumber(1080).writeIA5String("gold");
        // A second traveller with only the passenger type, the last of its eight enumerators.
        w.writeBitmap("0 00000000000 100000").writeBit(false).writeIndex(Fcb::freeAddonChild, 8, true);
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
        language.writeBitmap("0 011").writeIA5StringData("de").writeUtf8String(QStringLiteral("Verein"));
        const auto l = decode<Fcb::TravelerData>(language);
        // One extension bit and three presence bits make 4, the two language characters take 14,
        // and the group name "Verein" takes an 8-bit length and six octets. A length in front of
        // the language would add bits and shift the name.
        QCOMPARE(l.bits, uint64_t(4 + 14 + 8 + 48));
        QCOMPARE(l.value.preferredLanguage, "de");
        QCOMPARE(l.value.groupName, QStringLiteral("Verein"));
    }

    // Shows how decoding goes on after an unsupported extension bit. The error is recorded at the
    // offset just behind that bit, and the remaining mandatory components are still read. The rows
    // state where reading stops and which values result, so changes to this recovery behaviour
    // become visible.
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
        // Every component of this type is optional or has a default, so nothing remains to be read
        // after the extension bit. The position stays at 1 and the following ones are left alone.
        QTest::newRow("luggage") << W().writeBit(true).writeBits(0xFFFF, 16).data()
                                 << Decode(decodeAs<Fcb::LuggageRestrictionType>) << 1 << sequence
                                 << QVariantMap({ { "maxHandLuggagePieces", 3 }, { "maxNonHandLuggagePieces", 1 } });
        // With the bitmap skipped, the two mandatory components follow the extension bit directly:
        // 1 + 3 + 10 = 14 bits. Gender keeps its default family.
        QTest::newRow("berth")
            << W().writeBit(true).writeIndex(Fcb::t4, 6).writeConstrainedWholeNumber(3, 1, 999).data()
            << Decode(decodeAs<Fcb::BerthDetailData>) << 14 << sequence
            << QVariantMap({ { "berthType", Fcb::t4 }, { "numberOfBerths", 3 },
                   { "gender", QVariant::fromValue(Fcb::CompartmentGenderType::family) } });
        QTest::newRow("via station") << W().writeBit(true).writeBit(true).data()
                                     << Decode(decodeAs<Fcb::ViaStationType>) << 2 << sequence
                                     << QVariantMap({ { "border", true } });
        // The sequence itself is regular here; it is the gender enum whose extension bit is set,
        // at bit 18. The error names offset 19, behind that bit. No index is read for the gender,
        // so the next bit is taken as ticketHolder and decoding ends at 20, leaving the last bits
        // of the fixture unread.
        QTest::newRow("traveller gender")
            << W().writeBitmap("0 00000010000000000").writeBit(true).writeBits(0, 2).writeBit(true).data()
            << Decode(decodeAs<Fcb::TravelerType>) << 20
            << QByteArray("uPER decoding error at offset 19: CHOICE with extension marker set not implemented.")
            << QVariantMap();
        // Gender is the last component of this type. After 1 + 1 + 3 + 10 bits its extension bit
        // is read, the error is recorded at 16, and nothing follows.
        QTest::newRow("berth gender")
            << W().writeBitmap("0 1").writeIndex(0, 6).writeConstrainedWholeNumber(1, 1, 999).writeBit(true).data()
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
            // Numbers, booleans and enums are all compared as int, which is enough for the rows
            // above, since none of them lists text or binary values.
            QCOMPARE(gadgetProperty(value, it.key().toUtf8().constData()).toInt(), it.value().toInt());
        }
    }

    // Travel dates count in days from the issuing date, and departure times in minutes from
    // midnight. The offset is in quarter hours with the sign reversed: -4 becomes +3600 seconds, 8
    // becomes -7200. Without an offset the result is in local time.
    void testTrainLinkDeparture_data()
    {
        QTest::addColumn<int>("travelDate");
        QTest::addColumn<int>("departureTime");
        QTest::addColumn<int>("offset"); // 99: absent
        QTest::addColumn<QDateTime>("expected");
        // The issuing date in the test is 1 February 2023, so a travel date of 2 gives 3 February.
        const QDate day(2023, 2, 3);
        QTest::newRow("offset -4 is UTC+1") << 2 << 510 << -4 << QDateTime(day, QTime(8, 30), Qt::OffsetFromUTC, 3600);
        QTest::newRow("offset 8 is UTC-2") << 2 << 510 << 8 << QDateTime(day, QTime(8, 30), Qt::OffsetFromUTC, -7200);
        QTest::newRow("day before, local time") << -1 << 510 << 99 << QDateTime(QDate(2023, 1, 31), QTime(8, 30));
        QTest::newRow("1440 wraps within the day") << 0 << 1440 << 99 << QDateTime(QDate(2023, 2, 1), QTime(0, 0));
    }
    void testTrainLinkDeparture()
    {
        QFETCH(int, travelDate);
        QFETCH(int, departureTime);
        QFETCH(int, offset);
        QFETCH(QDateTime, expected);
        Test::UPERWriter w;
        // 99 can mark an absent offset because the encoded range ends at 60. The offset is the
        // third presence bit, but its value is written after the two mandatory numbers, date and
        // time.
        w.writeBitmap(offset == 99 ? "000000000" : "001000000")
            .writeConstrainedWholeNumber(travelDate, -1, 370)
            .writeConstrainedWholeNumber(departureTime, 0, 1440);
        if (offset != 99) {
            w.writeConstrainedWholeNumber(offset, -60, 60);
        }
        const auto d = decode<Fcb::TrainLinkType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        // The 10:00 UTC of the issue must not show up in the results. Just the date of this value
        // serves as the base for the travel date.
        const QDateTime issued(QDate(2023, 2, 1), QTime(10, 0), Qt::UTC);
        const auto result = d.value.departureDateTime(issued);
        QCOMPARE(result, expected);
        QCOMPARE(result.timeSpec(), expected.timeSpec());
        // Two values with different offsets are equal if they mean the same instant. Checking the
        // offset as well makes sure the encoded one was used and not an equivalent time in another
        // zone.
        QCOMPARE(result.offsetFromUtc(), expected.offsetFromUtc());

        // Scripts call it by name.
        QDateTime invoked;
        const auto method = Fcb::TrainLinkType::staticMetaObject.method(
            Fcb::TrainLinkType::staticMetaObject.indexOfMethod("departureDateTime(QDateTime)"));
        // invokeOnGadget() takes a non-const pointer, hence the cast. The method was already
        // called on the const object above, so it is a const member and does not change the
        // decoded value.
        QVERIFY(method.invokeOnGadget(
            const_cast<Fcb::TrainLinkType *>(&d.value), Q_RETURN_ARG(QDateTime, invoked), Q_ARG(QDateTime, issued)));
        QCOMPARE(invoked, expected);
    }

    // Fills all nine optional components together with extreme values: 370 for the date, 0 for the
    // time and 60 for the offset. Station numbers, 1 to 9999999, take 24 bits each. The names at
    // the end are read correctly only if all earlier widths were right.
    void testTrainLink()
    {
        Test::UPERWriter w;
        w.writeBitmap("111111111").writeUnconstrainedWholeNumber(12345).writeIA5String("ICE");
        w.writeConstrainedWholeNumber(370, -1, 370).writeConstrainedWholeNumber(0, 0, 1440);
        w.writeConstrainedWholeNumber(60, -60, 60)
            .writeConstrainedWholeNumber(8000105, 1, 9999999)
            .writeIA5String("FF");
        w.writeConstrainedWholeNumber(8000261, 1, 9999999).writeIA5String("MH");
        w.writeUtf8String(QStringLiteral("Frankfurt")).writeUtf8String(QStringLiteral("München"));
        const auto d = decode<Fcb::TrainLinkType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        QCOMPARE(d.value.trainNum, 12345);
        QCOMPARE(d.value.trainIA5, "ICE");
        QCOMPARE(d.value.travelDate, 370);
        QCOMPARE(d.value.departureUTCOffset, 60);
        QCOMPARE(d.value.fromStationNum, 8000105);
        QCOMPARE(d.value.fromStationIA5, "FF");
        QCOMPARE(d.value.toStationNum, 8000261);
        QCOMPARE(d.value.toStationIA5, "MH");
        QCOMPARE(d.value.fromStationNameUTF8, QStringLiteral("Frankfurt"));
        QCOMPARE(d.value.toStationNameUTF8, QStringLiteral("München"));
    }

    // The type contains lists of itself, so decode() calls itself for every nested station. Each
    // level must finish its own trailing members before control returns to the level above, and
    // the fixture is written in this nested order.
    void testViaStationsRecursive()
    {
        // A route of two via stations; the second has an alternative route of its own.
        Test::UPERWriter w;
        w.writeBitmap("0 110010000").writeIndex(Fcb::stationERA, 5).writeConstrainedWholeNumber(8500010, 1, 9999999);
        w.writeLengthDeterminant(2);
        // The mandatory border is read after the lists and before the series and route numbers.
        // This station has neither lists nor those numbers, so its border follows the station
        // number at once.
        w.writeBitmap("0 010000000").writeConstrainedWholeNumber(8503000, 1, 9999999).writeBit(false);
        w.writeBitmap("0 001100011").writeIA5String("XY").writeLengthDeterminant(1);
        w.writeBitmap("0 010000000").writeConstrainedWholeNumber(8507000, 1, 9999999).writeBit(true);
        // Here the inner alternative route is complete, and the stream returns to the second via
        // station: its border, then its series 5 and route -6. The outer station still waits for
        // its own border, which comes last.
        w.writeBit(true).writeUnconstrainedWholeNumber(5).writeUnconstrainedWholeNumber(-6);
        w.writeBit(false) /* border of the route's owner */;
        const auto d = decode<Fcb::ViaStationType>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto &via = d.value;
        QCOMPARE(via.stationCodeTable, Fcb::stationERA);
        QCOMPARE(via.stationNum, 8500010);
        QVERIFY(via.routeIsSet());
        QVERIFY(!via.alternativeRoutesIsSet());
        QCOMPARE(via.route.size(), 2);
        QCOMPARE(via.route[0].stationNum, 8503000);
        QCOMPARE(via.route[0].border, false);
        QCOMPARE(via.route[1].stationIA5, "XY");
        QCOMPARE(via.route[1].alternativeRoutes.size(), 1);
        QCOMPARE(via.route[1].alternativeRoutes[0].stationNum, 8507000);
        QCOMPARE(via.route[1].alternativeRoutes[0].border, true);
        QCOMPARE(via.route[1].border, true);
        QCOMPARE(via.route[1].seriesId, 5);
        QCOMPARE(via.route[1].routeId, -6);
        // The outer border is false while both stations that end just before it have true. A
        // decoder that mixed up the levels would most likely give the wrong value here.
        QCOMPARE(via.border, false);
        // The nested list reads by name, as scripts do.
        const auto route = gadgetProperty(QVariant::fromValue(via), "route").value<QList<Fcb::ViaStationType>>();
        QCOMPARE(route.size(), 2);
    }

    // One row per alternative of the region CHOICE, each with the expected variant type, followed
    // by the codes that name no alternative. The 4 in the sums is the extension bit and the 3-bit
    // index.
    void testRegionalValidity_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("error");
        using W = Test::UPERWriter;
        // The 20 zero bits stand for the date and the time, 9 + 11 bits. They are valid content,
        // read as the lower bounds -1 and 0.
        QTest::newRow("train link") << W().writeIndex(0, 5, true).writeBitmap("000000000").writeBits(0, 20).data()
                                    << qMetaTypeId<Fcb::TrainLinkType>() << 4 + 29 << QByteArray();
        QTest::newRow("via station") << W().writeIndex(1, 5, true).writeBitmap("0 000000000 1").data()
                                     << qMetaTypeId<Fcb::ViaStationType>() << 4 + 11 << QByteArray();
        QTest::newRow("zone") << W().writeIndex(2, 5, true).writeBitmap("0 00000000000").data()
                              << qMetaTypeId<Fcb::ZoneType>() << 4 + 12 << QByteArray();
        QTest::newRow("line") << W().writeIndex(3, 5, true).writeBitmap("0 0000000000").data()
                              << qMetaTypeId<Fcb::LineType>() << 4 + 11 << QByteArray();
        // A polygon has neither extension bit nor bitmap: its first edge brings the 5-bit bitmap.
        QTest::newRow("polygon") << W().writeIndex(4, 5, true)
                                        .writeBitmap("00000")
                                        .writeUnconstrainedWholeNumber(100)
                                        .writeUnconstrainedWholeNumber(200)
                                        .writeLengthDeterminant(2)
                                        .writeUnconstrainedWholeNumber(1)
                                        .writeUnconstrainedWholeNumber(-1)
                                        .writeUnconstrainedWholeNumber(-2)
                                        .writeUnconstrainedWholeNumber(2)
                                        .data()
                                 << qMetaTypeId<Fcb::PolygoneType>() << 4 + 5 + 16 + 24 + 8 + 64 << QByteArray();
        // Five alternatives need 3 bits, which can also hold 5, 6 and 7. Writing the index with a
        // count of 8 gives the same width and permits these values. The decoder reads the index,
        // records the error at offset 4 and leaves the variant empty.
        for (int index : { 5, 6, 7 }) {
            QTest::addRow("index %d", index)
                << W().writeIndex(index, 8, true).data() << int(QMetaType::UnknownType) << 4
                << QByteArray("uPER decoding error at offset 4: Invalid CHOICE index.");
        }
        // With the extension bit set, the index behind it is not read: the position stays at 1 and
        // no alternative is created.
        QTest::newRow("extension bit set")
            << W().writeBit(true).writeBits(0, 3).data() << int(QMetaType::UnknownType) << 1
            << QByteArray("uPER decoding error at offset 1: CHOICE with extension "
                          "marker set not implemented.");
    }
    void testRegionalValidity()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, type);
        QFETCH(int, bits);
        QFETCH(QByteArray, error);
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        Fcb::RegionalValidityType validity;
        validity.decode(decoder);
        QCOMPARE(decoder.errorMessage(), error);
        QCOMPARE(decoder.offset(), quint64(bits));
        // An empty variant has the type QMetaType::UnknownType, so the same comparison covers the
        // rows with errors.
        QCOMPARE(validity.value.userType(), type);
        QCOMPARE(gadgetProperty(QVariant::fromValue(validity), "value").userType(), type);
        if (type == qMetaTypeId<Fcb::PolygoneType>()) {
            const auto polygon = validity.value.value<Fcb::PolygoneType>();
            QCOMPARE(polygon.firstEdge.geoUnit, Fcb::milliDegree);
            // 200 is more than a signed octet can hold and was written with two, 24 bits instead
            // of 16. That is the term 24 in this row's sum.
            QCOMPARE(polygon.firstEdge.latitude, 200);
            QCOMPARE(polygon.edges.size(), 2);
            QCOMPARE(polygon.edges[1].longitude, -2);
            QCOMPARE(polygon.edges[1].latitude, 2);
        }
    }

    // The same station number is encoded in two ways by the two types. In the zone 8000261 needs a
    // length and three octets, 32 bits; in the line it has a fixed width. Reading either type with
    // the other's form would shift all that follows.
    void testZoneAndLineCity()
    {
        // A zone's city has no bounds (length and octets), a line's city 24 bits.
        Test::UPERWriter zone;
        zone.writeBitmap("0 00000001110").writeUnconstrainedWholeNumber(8000261);
        // 70000 does not fit into two octets, so the list elements here have different sizes. Each
        // carries its own length; the count in front gives the number of elements, not of octets.
        zone.writeLengthDeterminant(2).writeUnconstrainedWholeNumber(100).writeUnconstrainedWholeNumber(70000);
        zone.writeOctetString("\x01\x02");
        const auto z = decode<Fcb::ZoneType>(zone);
        QCOMPARE(z.bits, uint64_t(zone.bitCount()));
        QCOMPARE(z.value.city, 8000261);
        QCOMPARE(z.value.zoneId, QList<int>({ 100, 70000 }));
        QCOMPARE(z.value.binaryZoneId, QByteArray("\x01\x02"));
        QVERIFY(!z.value.nutsCodeIsSet());

        Test::UPERWriter line;
        line.writeBitmap("0 0010000010").writeLengthDeterminant(1).writeUnconstrainedWholeNumber(42);
        line.writeConstrainedWholeNumber(8000261, 1, 9999999);
        const auto l = decode<Fcb::LineType>(line);
        // The line writes its id list before the city, the reverse of the zone's order. The terms
        // are extension bit, bitmap, list count, the number 42 with its length, and the 24-bit
        // city.
        QCOMPARE(l.bits, uint64_t(1 + 10 + 8 + 16 + 24));
        QCOMPARE(l.value.lineId, QList<int>({ 42 }));
        QCOMPARE(l.value.city, 8000261);
    }

    // Puts an invalid region into a list after a valid one. The list keeps its announced size of
    // 2: the bad element stays as an entry with an empty value, so users of the list must be ready
    // for null variants.
    void testReturnRoute()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 10000011").writeConstrainedWholeNumber(8000105, 1, 9999999);
        w.writeUtf8String(QStringLiteral("Rhein-Main")).writeLengthDeterminant(2);
        w.writeIndex(2, 5, true).writeBitmap("0 00000001000").writeUnconstrainedWholeNumber(3);
        w.writeIndex(5, 8, true);
        const auto d = decode<Fcb::ReturnRouteDescriptionType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        // The invalid index is the last thing in the stream. The error is recorded right after it,
        // so its offset equals the total number of bits.
        QCOMPARE(d.error,
            QByteArray(
                "uPER decoding error at offset " + QByteArray::number(w.bitCount()) + ": Invalid CHOICE index."));
        QCOMPARE(d.value.fromStationNum, 8000105);
        QCOMPARE(d.value.validReturnRegionDesc, QStringLiteral("Rhein-Main"));
        QCOMPARE(d.value.validReturnRegion.size(), 2);
        QCOMPARE(d.value.validReturnRegion[0].value.value<Fcb::ZoneType>().city, 3);
        QVERIFY(d.value.validReturnRegion[1].value.isNull());
    }

    // Sets all eleven optional components, among them two nested types and a list of reduction
    // cards. The mandatory country restriction stands in the middle, after the traveller ids and
    // before the route section.
    void testTariff()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 11111111111").writeConstrainedWholeNumber(2, 1, 200).writeIndex(Fcb::child, 8, true);
        w.writeConstrainedWholeNumber(15, 1, 64).writeConstrainedWholeNumber(6, 1, 128);
        // Uses both ends of the traveller id range, 0 to 254. These are 255 values, so 8 bits
        // each, stored without a shift as the lower bound is 0.
        w.writeLengthDeterminant(2).writeConstrainedWholeNumber(0, 0, 254).writeConstrainedWholeNumber(254, 0, 254);
        w.writeBit(true);
        w.writeBitmap("0100000").writeConstrainedWholeNumber(8000105, 1, 9999999); // route section
        w.writeBitmap("101").writeConstrainedWholeNumber(1080, 1, 32000).writeUnconstrainedWholeNumber(77); // series
        w.writeUnconstrainedWholeNumber(9001).writeIA5String("FLEX").writeUtf8String(QStringLiteral("Flexpreis"));
        w.writeLengthDeterminant(2);
        w.writeBitmap("0 1010110000")
            .writeConstrainedWholeNumber(1080, 1, 32000)
            .writeUnconstrainedWholeNumber(1234567);
        w.writeUtf8String(QStringLiteral("BahnCard 25")).writeUnconstrainedWholeNumber(25);
        // The second card sets the two last bits of its bitmap, which are the trailing id as
        // number and as text. Together with the first card this checks members from both ends of
        // the same type.
        w.writeBitmap("0 0000000011").writeUnconstrainedWholeNumber(-1).writeIA5String("T");
        const auto d = decode<Fcb::TariffType>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto &t = d.value;
        QCOMPARE(t.numberOfPassengers, 2);
        QCOMPARE(t.passengerType, Fcb::child);
        QCOMPARE(t.ageBelow, 15);
        QCOMPARE(t.ageAbove, 6);
        QCOMPARE(t.travelerid, QList<int>({ 0, 254 }));
        QCOMPARE(t.restrictedToCountryOfResidence, true);
        QCOMPARE(t.restrictedToRouteSection.fromStationNum, 8000105);
        QCOMPARE(t.restrictedToRouteSection.stationCodeTable, Fcb::stationUIC);
        QCOMPARE(t.seriesDataDetails.supplyingCarrier, 1080);
        // Presence inside the nested series comes from its own bitmap, "101". The middle member is
        // missing, and the series number 77 must not slide into its place.
        QVERIFY(!t.seriesDataDetails.offerIdentificationIsSet());
        QCOMPARE(t.seriesDataDetails.series, 77);
        QCOMPARE(t.tariffIdNum, 9001);
        QCOMPARE(t.tariffIdIA5, "FLEX");
        QCOMPARE(t.tariffDesc, QStringLiteral("Flexpreis"));
        QCOMPARE(t.reductionCard.size(), 2);
        QCOMPARE(t.reductionCard[0].cardIssuerNum, 1080);
        QCOMPARE(t.reductionCard[0].cardIdNum, 1234567);
        QCOMPARE(t.reductionCard[0].cardName, QStringLiteral("BahnCard 25"));
        QCOMPARE(t.reductionCard[0].cardType, 25);
        QVERIFY(!t.reductionCard[0].cardIdIA5IsSet());
        QCOMPARE(t.reductionCard[1].trailingCardIdNum, -1);
        QCOMPARE(t.reductionCard[1].trailingCardIdIA5, "T");
        QVERIFY(t.reductionCardIsSet() && t.seriesDataDetailsIsSet() && t.restrictedToRouteSectionIsSet());
    }

    // Checks text and number lists side by side. Place numbers run from 1 to 254, so 45 is written
    // as 44 and 254 as 253. The compartment part sets the first, fourth and last presence bit of
    // its type.
    void testPlacesAndCompartment()
    {
        Test::UPERWriter w;
        w.writeBitmap("11111").writeIA5String("12").writeIA5String("45-46").writeUtf8String(QStringLiteral("Fenster"));
        w.writeLengthDeterminant(1).writeIA5String("45A");
        w.writeLengthDeterminant(2).writeConstrainedWholeNumber(45, 1, 254).writeConstrainedWholeNumber(254, 1, 254);
        const auto p = decode<Fcb::PlacesType>(w);
        QCOMPARE(p.bits, uint64_t(w.bitCount()));
        QCOMPARE(p.value.coach, "12");
        QCOMPARE(p.value.placeString, "45-46");
        QCOMPARE(p.value.placeDescription, QStringLiteral("Fenster"));
        QCOMPARE(p.value.placeIA5, QByteArrayList({ "45A" }));
        QCOMPARE(p.value.placeNum, QList<int>({ 45, 254 }));

        Test::UPERWriter c;
        c.writeBitmap("0 1001001").writeConstrainedWholeNumber(99, 1, 99).writeUtf8String(QStringLiteral("Abteil"));
        // Position is a scoped enum, so it needs the explicit cast. It is written without an
        // extension bit: three values take a 2-bit index.
        c.writeIndex(int(Fcb::CompartmentPositionType::lowerLevel), 3);
        const auto cd = decode<Fcb::CompartmentDetailsType>(c);
        QCOMPARE(cd.bits, uint64_t(c.bitCount()));
        QCOMPARE(cd.value.coachType, 99);
        QCOMPARE(cd.value.coachTypeDescr, QStringLiteral("Abteil"));
        QCOMPARE(cd.value.position, Fcb::CompartmentPositionType::lowerLevel);
    }

    // The rows vary the service level, whose length of one or two characters is encoded in a
    // single bit, and whether the class before it has its extension bit set. In the last row
    // everything after the class must still decode.
    void testIncludedOpenTicket_data()
    {
        QTest::addColumn<QByteArray>("serviceLevel");
        QTest::addColumn<bool>("classExtension");
        QTest::newRow("one character") << QByteArray("A") << false;
        QTest::newRow("two characters") << QByteArray("B1") << false;
        QTest::newRow("class extension bit set") << QByteArray("A") << true;
    }
    void testIncludedOpenTicket()
    {
        QFETCH(QByteArray, serviceLevel);
        QFETCH(bool, classExtension);
        Test::UPERWriter w;
        w.writeBitmap("0 10100011101110111110111");
        w.writeConstrainedWholeNumber(1080, 1, 32000).writeConstrainedWholeNumber(0, 0, 32000);
        w.writeIndex(Fcb::stationERA, 5).writeLengthDeterminant(1).writeIndex(3, 5, true).writeBitmap("0 0000000000");
        w.writeConstrainedWholeNumber(-1, -1, 700).writeConstrainedWholeNumber(-60, -60, 60);
        w.writeConstrainedWholeNumber(370, 0, 370).writeConstrainedWholeNumber(1440, 0, 1440);
        // Remembers where the class begins, because the expected error text contains the position
        // behind its extension bit.
        const int classAt = w.bitCount();
        if (classExtension) {
            // No index is written after the set bit. The decoder does not read one in this case,
            // and bits added here would be taken for the service level.
            w.writeBit(true);
        } else {
            w.writeIndex(Fcb::all, 8, true);
        }
        w.writeIA5String(serviceLevel, 1, 2);
        w.writeLengthDeterminant(1).writeConstrainedWholeNumber(32000, 1, 32000);
        w.writeLengthDeterminant(1).writeIA5String("SNCF");
        // The included service brands are present with a length of zero. An empty list that was
        // sent has to be distinguishable from one that was left out, which the two checks on
        // includedServiceBrands below confirm. After it comes a list with a single tariff in its
        // smallest form.
        w.writeLengthDeterminant(0).writeLengthDeterminant(1).writeBitmap("0 00000000000").writeBit(false);
        w.writeUtf8String(QStringLiteral("Zusatz")).writeIA5String("e").writeOctetString("");
        const auto d = decode<Fcb::IncludedOpenTicketType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto &t = d.value;
        QCOMPARE(t.productOwnerNum, 1080);
        QVERIFY(t.productIdNumIsSet());
        // The product id is zero but present. Callers have to ask productIdNumIsSet() and cannot
        // take zero as a sign of absence.
        QCOMPARE(t.productIdNum, 0);
        QCOMPARE(t.stationCodeTable, Fcb::stationERA);
        QCOMPARE(t.validRegion.size(), 1);
        QCOMPARE(t.validRegion[0].value.userType(), qMetaTypeId<Fcb::LineType>());
        QCOMPARE(t.validFromDay, -1);
        QVERIFY(!t.validFromTimeIsSet());
        QCOMPARE(t.validFromUTCOffset, -60);
        QCOMPARE(t.validUntilDay, 370);
        QCOMPARE(t.validUntilTime, 1440);
        QVERIFY(!t.validUntilUTCOffsetIsSet());
        QCOMPARE(t.serviceLevel, serviceLevel);
        QCOMPARE(t.carrierNum, QList<int>({ 32000 }));
        QCOMPARE(t.carrierIA5, QByteArrayList({ "SNCF" }));
        QVERIFY(t.includedServiceBrandsIsSet());
        QVERIFY(t.includedServiceBrands.isEmpty());
        QCOMPARE(t.tariffs.size(), 1);
        QCOMPARE(t.tariffs[0].numberOfPassengers, 1);
        QCOMPARE(t.infoText, QStringLiteral("Zusatz"));
        QCOMPARE(t.extension.extensionId, "e");
        if (classExtension) {
            QCOMPARE(d.error,
                "uPER decoding error at offset " + QByteArray::number(classAt + 1)
                    + ": CHOICE with extension marker set not implemented.");
        } else {
            QCOMPARE(d.error, QByteArray());
            QCOMPARE(t.classCode, Fcb::all);
        }
    }

    void testLuggage()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 011").writeConstrainedWholeNumber(0, 0, 99).writeLengthDeterminant(1);
        w.writeBitmap("0 111").writeIA5String("R1").writeConstrainedWholeNumber(23, 1, 99).writeConstrainedWholeNumber(
            300, 1, 300);
        const auto d = decode<Fcb::LuggageRestrictionType>(w);
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        QCOMPARE(d.value.maxHandLuggagePieces, 3);
        // Zero was sent and replaces the default of 1, whereas the hand luggage limit was left out
        // and keeps its default of 3.
        QCOMPARE(d.value.maxNonHandLuggagePieces, 0);
        QCOMPARE(d.value.registeredLuggage.size(), 1);
        QCOMPARE(d.value.registeredLuggage[0].registrationId, "R1");
        QCOMPARE(d.value.registeredLuggage[0].maxWeight, 23);
        QCOMPARE(d.value.registeredLuggage[0].maxSize, 300);
    }

    // Departure days count from the issuing date and arrival days from the departure date. An
    // arrival without its own offset uses the departure's. A missing arrival time gives an invalid
    // QDateTime, even if an arrival date was sent.
    void testReservationDateTimes_data()
    {
        // -1 is a legal departure date, the day before the issue, so absence needs a marker
        // outside the encoded range.
        QTest::addColumn<int>("departureDate"); // -99: absent
        QTest::addColumn<int>("departureTime");
        QTest::addColumn<int>("departureOffset"); // 99: absent
        QTest::addColumn<int>("arrivalDate"); // -99: absent
        QTest::addColumn<int>("arrivalTime"); // -1: absent
        QTest::addColumn<int>("arrivalOffset"); // 99: absent
        QTest::addColumn<QDateTime>("departure");
        QTest::addColumn<QDateTime>("arrival");
        // Issued on 1 February 2023.
        QTest::newRow("local time") << -99 << 510 << 99 << -99 << 600 << 99 << QDateTime({ 2023, 2, 1 }, { 8, 30 })
                                    << QDateTime({ 2023, 2, 1 }, { 10, 0 });
        // Departure is one day after the issue, 2 February. No arrival date means the same day as
        // the departure, so 600 minutes becomes 10:00 on 2 February at UTC+1.
        QTest::newRow("offset -4 is UTC+1, arrival takes it")
            << 1 << 510 << -4 << -99 << 600 << 99 << QDateTime({ 2023, 2, 2 }, { 8, 30 }, Qt::OffsetFromUTC, 3600)
            << QDateTime({ 2023, 2, 2 }, { 10, 0 }, Qt::OffsetFromUTC, 3600);
        // An encoded offset of 0 is a value of its own. The arrival is at UTC+0 and must not fall
        // back to the departure's UTC+1.
        QTest::newRow("arrival with its own offset")
            << 0 << 1380 << -4 << 1 << 60 << 0 << QDateTime({ 2023, 2, 1 }, { 23, 0 }, Qt::OffsetFromUTC, 3600)
            << QDateTime({ 2023, 2, 2 }, { 1, 0 }, Qt::OffsetFromUTC, 0);
        // Departure on day 2 is 3 February, and arrival one day later is 4 February. Counting from
        // the issue would give 2 February, before the departure.
        QTest::newRow("arrival days count from the departure")
            << 2 << 1200 << 99 << 1 << 360 << 99 << QDateTime({ 2023, 2, 3 }, { 20, 0 })
            << QDateTime({ 2023, 2, 4 }, { 6, 0 });
        QTest::newRow("no arrival time") << -99 << 510 << 99 << 3 << -1 << 99 << QDateTime({ 2023, 2, 1 }, { 8, 30 })
                                         << QDateTime();
        QTest::newRow("1440 wraps within the day")
            << -99 << 1440 << 99 << -99 << -1 << 99 << QDateTime({ 2023, 2, 1 }, { 0, 0 }) << QDateTime();
    }
    void testReservationDateTimes()
    {
        QFETCH(int, departureDate);
        QFETCH(int, departureTime);
        QFETCH(int, departureOffset);
        QFETCH(int, arrivalDate);
        QFETCH(int, arrivalTime);
        QFETCH(int, arrivalOffset);
        QFETCH(QDateTime, departure);
        QFETCH(QDateTime, arrival);
        std::vector<int> bits;
        Test::UPERWriter w;
        // Uses the same numbering as bitmap(), from the last component upwards. The four members
        // from the departure offset to the arrival offset occupy the neighbouring positions 22
        // down to 19, the departure date is at 40.
        auto set = [](QByteArray &map, int bit) { map[43 - 1 - bit] = '1'; };
        QByteArray map = bitmap(43, {});
        if (departureDate != -99) {
            set(map, 40);
        }
        if (departureOffset != 99) {
            set(map, 22);
        }
        if (arrivalDate != -99) {
            set(map, 21);
        }
        if (arrivalTime >= 0) {
            set(map, 20);
        }
        if (arrivalOffset != 99) {
            set(map, 19);
        }
        w.writeBit(false).writeBitmap(map.constData());
        // Values must be written in the order of the components and under the same conditions as
        // their presence bits. The departure time is mandatory and is written without a condition
        // between the date and the offset.
        if (departureDate != -99) {
            w.writeConstrainedWholeNumber(departureDate, -1, 370);
        }
        w.writeConstrainedWholeNumber(departureTime, 0, 1440);
        if (departureOffset != 99) {
            w.writeConstrainedWholeNumber(departureOffset, -60, 60);
        }
        if (arrivalDate != -99) {
            w.writeConstrainedWholeNumber(arrivalDate, 0, 20);
        }
        if (arrivalTime >= 0) {
            w.writeConstrainedWholeNumber(arrivalTime, 0, 1440);
        }
        if (arrivalOffset != 99) {
            w.writeConstrainedWholeNumber(arrivalOffset, -60, 60);
        }
        const auto d = decode<Fcb::ReservationData>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const QDateTime issued({ 2023, 2, 1 }, { 10, 0 }, Qt::UTC);
        const auto dep = d.value.departureDateTime(issued);
        QCOMPARE(dep, departure);
        QCOMPARE(dep.timeSpec(), departure.timeSpec());
        const auto arr = d.value.arrivalDateTime(issued);
        QCOMPARE(arr, arrival);
        QCOMPARE(arr.timeSpec(), arrival.timeSpec());
        // Without a valid issuing time there is no date to count from, so the result is invalid
        // and not some default day.
        QVERIFY(!d.value.departureDateTime(QDateTime()).isValid());
    }

    // Runs the same expectations for passes and open tickets, since both calculate their validity
    // alike. The start counts from the issuing date and the end from the first valid day. Missing
    // times stand for the start and the end of a day.
    void testValidity_data()
    {
        QTest::addColumn<bool>("pass");
        QTest::addColumn<int>("fromDay"); // -99: absent
        QTest::addColumn<int>("fromTime"); // -1: absent
        QTest::addColumn<int>("fromOffset"); // 99: absent
        QTest::addColumn<int>("untilDay"); // -99: absent
        QTest::addColumn<int>("untilTime"); // -1: absent
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("until");
        const QDate issued(2023, 2, 1);
        for (bool pass : { false, true }) {
            const char *kind = pass ? "pass" : "open ticket";
            // With no member sent, the validity is the whole issuing day in local time, from
            // 00:00:00 to 23:59:59.
            QTest::addRow("%s, nothing set", kind) << pass << -99 << -1 << 99 << -99 << -1
                                                   << QDateTime(issued, { 0, 0 }) << QDateTime(issued, { 23, 59, 59 });
            // The first day is 1, thus 2 February, and the end lies two days after that, on 4
            // February. This is issued.addDays(3), the sum of both numbers.
            QTest::addRow("%s, until counts from the first day", kind)
                << pass << 1 << -1 << 99 << 2 << -1 << QDateTime(issued.addDays(1), { 0, 0 })
                << QDateTime(issued.addDays(3), { 23, 59, 59 });
            QTest::addRow("%s, until time on the first day", kind)
                << pass << -99 << 480 << 99 << -99 << 600 << QDateTime(issued, { 8, 0 })
                << QDateTime(issued, { 10, 0 });
            // The offset of the end is not part of the columns and always absent in these rows.
            // The end therefore uses the start's offset of -4, one hour ahead of UTC.
            QTest::addRow("%s, end takes the start's offset", kind)
                << pass << -99 << 480 << -4 << 3 << -1 << QDateTime(issued, { 8, 0 }, Qt::OffsetFromUTC, 3600)
                << QDateTime(issued.addDays(3), { 23, 59, 59 }, Qt::OffsetFromUTC, 3600);
        }
    }
    void testValidity()
    {
        QFETCH(bool, pass);
        QFETCH(int, fromDay);
        QFETCH(int, fromTime);
        QFETCH(int, fromOffset);
        QFETCH(int, untilDay);
        QFETCH(int, untilTime);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, until);
        // The six validity members have consecutive bits, from validFromDay down, in both types.
        const int width = pass ? 33 : 38;
        // Position of validFromDay, counted from the end of the bitmap. The two types have
        // different numbers of components after the validity block, so the start differs while the
        // order inside the block is the same.
        const int first = pass ? 23 : 19;
        QByteArray map = bitmap(width, {});
        // Five of the six members, in encoding order. The sixth, the offset of the end, gets no
        // bit and no value.
        const bool present[] = { fromDay != -99, fromTime >= 0, fromOffset != 99, untilDay != -99, untilTime >= 0 };
        for (int i = 0; i < 5; ++i) {
            if (present[i]) {
                // For a pass with a start time, i is 1 and the character is 33 - 1 - (23 - 1) =
                // 10. The loop moves down one position per member.
                map[width - 1 - (first - i)] = '1';
            }
        }
        Test::UPERWriter w;
        w.writeBit(false).writeBitmap(map.constData());
        // An open ticket has a mandatory boolean which is read before the validity members. A pass
        // has no such component, and an extra bit here would shift all its values.
        if (!pass) {
            w.writeBit(false); // returnIncluded
        }
        if (present[0]) {
            // The two days have different ranges: the first may be -1 to 700 and takes 10 bits,
            // the end may be 0 to 370 and takes 9. Using one range for both would misplace the
            // rest.
            w.writeConstrainedWholeNumber(fromDay, -1, 700);
        }
        if (present[1]) {
            w.writeConstrainedWholeNumber(fromTime, 0, 1440);
        }
        if (present[2]) {
            w.writeConstrainedWholeNumber(fromOffset, -60, 60);
        }
        if (present[3]) {
            w.writeConstrainedWholeNumber(untilDay, 0, 370);
        }
        if (present[4]) {
            w.writeConstrainedWholeNumber(untilTime, 0, 1440);
        }
        const QDateTime issued({ 2023, 2, 1 }, { 10, 0 }, Qt::UTC);
        QDateTime start;
        QDateTime end;
        if (pass) {
            const auto d = decode<Fcb::PassData>(w);
            QCOMPARE(d.error, QByteArray());
            QCOMPARE(d.bits, uint64_t(w.bitCount()));
            start = d.value.validFrom(issued);
            end = d.value.validUntil(issued);
        } else {
            const auto d = decode<Fcb::OpenTicketData>(w);
            QCOMPARE(d.error, QByteArray());
            QCOMPARE(d.bits, uint64_t(w.bitCount()));
            start = d.value.validFrom(issued);
            end = d.value.validUntil(issued);
        }
        QCOMPARE(start, from);
        QCOMPARE(start.timeSpec(), from.timeSpec());
        QCOMPARE(end, until);
        QCOMPARE(end.timeSpec(), until.timeSpec());
    }

    // Position 17 is the one directly after the six validity members, which occupy 23 down to 18.
    // It brings a nested type with two lists: validity periods and excluded time ranges.
    void testPassValidityPeriods()
    {
        Test::UPERWriter w;
        w.writeBit(false).writeBitmap(bitmap(33, { 17 }).constData());
        w.writeBitmap("11").writeLengthDeterminant(2);
        // The first period sets just its second member, the start time. The second period sets
        // members four and six, the end day and the end offset, which skips the end time between
        // them.
        w.writeBitmap("010000").writeConstrainedWholeNumber(480, 0, 1440);
        w.writeBitmap("000101").writeConstrainedWholeNumber(2, 0, 370).writeConstrainedWholeNumber(-4, -60, 60);
        // A time range has neither extension bit nor bitmap, it is two 11-bit numbers. The range
        // lasts from 0 to 300 minutes, midnight to 05:00.
        w.writeLengthDeterminant(1).writeConstrainedWholeNumber(0, 0, 1440).writeConstrainedWholeNumber(300, 0, 1440);
        const auto d = decode<Fcb::PassData>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        const auto &periods = d.value.validityPeriodDetails.validityPeriod;
        QCOMPARE(periods.size(), 2);
        QVERIFY(periods[0].validFromTimeIsSet());
        QCOMPARE(periods[0].validFromTime, 480);
        QVERIFY(!periods[0].validUntilUTCOffsetIsSet());
        QCOMPARE(periods[1].validUntilDay, 2);
        QVERIFY(periods[1].validUntilUTCOffsetIsSet());
        QCOMPARE(periods[1].validUntilUTCOffset, -4);
        QCOMPARE(d.value.validityPeriodDetails.excludedTimeRange.size(), 1);
        QCOMPARE(d.value.validityPeriodDetails.excludedTimeRange[0].untilTime, 300);
    }

    // Checks the ticket CHOICE inside a document. The first 2 bits are the document's extension
    // bit and the presence bit of its token, followed by the 5 bits of the choice: extension bit
    // and a 4-bit index for twelve alternatives.
    void testDocumentChoice_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("error");
        using W = Test::UPERWriter;
        QTest::newRow("pass") << W().writeBitmap("0 0")
                                     .writeIndex(3, 12, true)
                                     .writeBitmap("0")
                                     .writeBitmap(bitmap(33, {}).constData())
                                     .data()
                              << qMetaTypeId<Fcb::PassData>() << 2 + 5 + 34 << QByteArray();
        QTest::newRow("extension")
            << W().writeBitmap("0 0").writeIndex(10, 12, true).writeIA5String("x").writeOctetString("\x7f").data()
            << qMetaTypeId<Fcb::ExtensionData>() << 2 + 5 + 15 + 16 << QByteArray();
        // The choice succeeds here, and the error comes from inside the ticket: the confirmation
        // type has its extension bit set. The offset is 2 + 5 + 16 + 11 + 1 = 35. The variant
        // still holds the partly decoded delay confirmation, so an error does not imply an empty
        // ticket.
        QTest::newRow("delay confirmation, extension bit of its type")
            << W().writeBitmap("0 0")
                   .writeIndex(11, 12, true)
                   .writeBitmap("0")
                   .writeBitmap(bitmap(15, { 3 }).constData())
                   .writeConstrainedWholeNumber(5, 1, 999)
                   .writeBit(false)
                   .writeBit(true)
                   .data()
            << qMetaTypeId<Fcb::DelayConfirmation>() << 2 + 5 + 16 + 11 + 1
            << QByteArray("uPER decoding error at offset 35: CHOICE with extension marker set not implemented.");
        // Four bits can hold 12 to 15, which name no alternative. The index is consumed, which
        // puts the error at offset 7, and the ticket stays empty.
        for (int index : { 12, 13, 14, 15 }) {
            QTest::addRow("index %d", index)
                << W().writeBitmap("0 0").writeIndex(index, 16, true).data() << int(QMetaType::UnknownType) << 2 + 5
                << QByteArray("uPER decoding error at offset 7: Invalid CHOICE index.");
        }
        QTest::newRow("choice extension bit")
            << W().writeBitmap("0 0 1").writeBits(0, 4).data() << int(QMetaType::UnknownType) << 3
            << QByteArray("uPER decoding error at offset 3: CHOICE with extension "
                          "marker set not implemented.");
    }
    void testDocumentChoice()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, type);
        QFETCH(int, bits);
        QFETCH(QByteArray, error);
        UPERDecoder decoder(BitArrayView(data.constData(), uint64_t(data.size())));
        Fcb::DocumentData doc;
        doc.decode(decoder);
        QCOMPARE(decoder.errorMessage(), error);
        QCOMPARE(decoder.offset(), quint64(bits));
        QCOMPARE(doc.ticket.userType(), type);
        // Holds for the rows with errors as well, since every fixture has the token's presence bit
        // at zero.
        QVERIFY(!doc.tokenIsSet());
        if (type == qMetaTypeId<Fcb::PassData>()) {
            QCOMPARE(doc.ticket.value<Fcb::PassData>().classCode, Fcb::second);
        } else if (type == qMetaTypeId<Fcb::ExtensionData>()) {
            QCOMPARE(doc.ticket.value<Fcb::ExtensionData>().extensionData, QByteArray("\x7f"));
        }
    }

    // The optional token is read before the mandatory ticket, so the passage data decode correctly
    // only if the token took exactly its bits. Inside the token the specification is optional and
    // the token bytes are mandatory.
    void testDocumentWithToken()
    {
        Test::UPERWriter w;
        w.writeBitmap("0 1").writeBitmap("101").writeUnconstrainedWholeNumber(1080).writeIA5String("VDV");
        w.writeOctetString("tok").writeIndex(9, 12, true).writeBitmap("0").writeBitmap(bitmap(21, { 11 }).constData());
        w.writeLengthDeterminant(1).writeIA5String("FFM").writeConstrainedWholeNumber(0, -1, 700);
        const auto d = decode<Fcb::DocumentData>(w);
        QCOMPARE(d.error, QByteArray());
        QCOMPARE(d.bits, uint64_t(w.bitCount()));
        QVERIFY(d.value.tokenIsSet());
        QCOMPARE(d.value.token.tokenProviderNum, 1080);
        QVERIFY(!d.value.token.tokenProviderIA5IsSet());
        QCOMPARE(d.value.token.tokenSpecification, "VDV");
        QCOMPARE(d.value.token.token, "tok");
        const auto passage = d.value.ticket.value<Fcb::StationPassageData>();
        QCOMPARE(passage.stationIA5, QByteArrayList({ "FFM" }));
        QCOMPARE(passage.validFromDay, 0);
    }

    // Rows for the complete record, with the version of the block as a column. A record is valid
    // if its version is supported and decoding left no error; otherwise a warning with the reason
    // is expected.
    void testRoot_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("warning");
        using W = Test::UPERWriter;
        // Appends the smallest issuing data: extension bit, 14 presence bits, year, day and three
        // booleans, 35 bits together. It writes to the writer it is given and returns it, so lists
        // of the root can be added behind.
        const auto issuing = [](W &w) -> W & {
            return w.writeBitmap("0 00000000000000")
                .writeConstrainedWholeNumber(2024, 2016, 2269)
                .writeConstrainedWholeNumber(60, 1, 366)
                .writeBitmap("000");
        };
        W bare;
        bare.writeBitmap("0 0000");
        QTest::newRow("issuing data only") << issuing(bare).data() << 13 << true << QByteArray();
        W extension;
        extension.writeBitmap("0 0001");
        // The fourth presence bit of the root stands for the extension list. The list is written
        // after the issuing data although its bit comes before it, because the root's bitmap
        // precedes all its components.
        issuing(extension).writeLengthDeterminant(1).writeIA5String("ext").writeOctetString("\x01");
        QTest::newRow("extension list last") << extension.data() << 13 << true << QByteArray();
        // Other versions lay their components out differently: the same bits are not read as version 1.3.
        QTest::newRow("version 3") << issuing(bare).data() << 3 << false
                                   << QByteArray("Unsupported U_FLEX record version: 03");
        QTest::newRow("version 2") << extension.data() << 2 << false
                                   << QByteArray("Unsupported U_FLEX record version: 02");
        QTest::newRow("extension bit set")
            << W().writeBitmap("1").writeBits(0, 32).data() << 13 << false
            << QByteArray("uPER decoding error at offset 1: SEQUENCE with extension marker set not implemented.");
        // The offset adds up as 5 bits for the root's extension bit and bitmap, 35 for the issuing
        // data, 8 for the document count, 2 for the document's own bits and 5 for the choice, 55
        // in total. The error deep inside a document makes the whole record invalid.
        QTest::newRow("invalid document choice") << [&] {
            W w;
            w.writeBitmap("0 0100");
            issuing(w).writeLengthDeterminant(1).writeBitmap("0 0").writeIndex(13, 16, true);
            return w.data();
        }() << 13 << false << QByteArray("uPER decoding error at offset 55: Invalid CHOICE index.");
    }
    // Wraps the bits into a U_FLEX record and builds the root type from the resulting block, the
    // way a ticket's own data would reach it. Decoding happens in the constructor; isValid()
    // afterwards tells whether the result may be used.
    void testRoot()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, version);
        QFETCH(bool, valid);
        QFETCH(QByteArray, warning);
        const auto payload = Test::uic9183Record("U_FLEX", version, content);
        const Uic9183Block block(payload, 0);
        QVERIFY(!block.isNull());
        // The expected message has to be announced before the root is constructed, as the warning
        // is printed during construction. Qt Test also fails the row if an announced message does
        // not appear.
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        }
        const Fcb::UicRailTicketData root(block);
        QCOMPARE(root.isValid(), valid);
        // Checked for failed rows as well: either nothing was decoded or the issuing data's own
        // bitmap was zero, so the defaults must be in place every time.
        QCOMPARE(root.issuingDetail.currency, "EUR");
        QCOMPARE(root.issuingDetail.currencyFract, 2);
        if (valid) {
            QCOMPARE(root.issuingDetail.issuingYear, 2024);
            QVERIFY(!root.travelerDetailIsSet() && !root.transportDocumentIsSet() && !root.controlDetailIsSet());
            QCOMPARE(root.extensionIsSet(), !root.extension.isEmpty());
        } else if (version != 13) {
            // For an unsupported version no component is read at all. The year must equal that of
            // a freshly constructed object, not a number picked out of bits with another layout.
            QCOMPARE(root.issuingDetail.issuingYear, Fcb::IssuingData().issuingYear);
        }
        QCOMPARE(Fcb::UicRailTicketData::RecordId, "U_FLEX");
        // A null block and default construction must both give an invalid root, so callers can ask
        // isValid() without first checking that the ticket had such a record.
        QVERIFY(!Fcb::UicRailTicketData(Uic9183Block()).isValid());
        QVERIFY(!Fcb::UicRailTicketData().isValid());
    }
};

// The tests need an event loop and object support but no windows, so this main function creates a
// QCoreApplication. The include of the moc output below is required because the Q_OBJECT class is
// defined in a source file instead of a header.
QTEST_GUILESS_MAIN(FcbTypesTest)
#include "fcbtypestest.moc"
