/*
 * Checks the three SSB ticket classes and the reader that picks one of them by the first four bits
 * of a payload. Payloads are either zeros after a chosen first byte, from payload(), or values
 * written at bit positions with SsbBuilder. The tests go from recognition over raw bit and
 * character reads to named properties and dates, which need a context because the tickets store no
 * full year. Warnings are part of the tested behaviour: some are announced to QTest beforehand,
 * others counted by a message handler installed for a while.
 */
#include "support/gadgetproperty.h"
#include "support/ssbbuilder.h"
#include "tickets/era/ssbticketreader.h"
#include "tickets/era/ssbv1ticket.h"
#include "tickets/era/ssbv2ticket.h"
#include "tickets/era/ssbv3ticket.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

#include <climits>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The upper four bits of the first byte are the version, so 0x2a makes a version 2 payload; the
// zeros after it keep the passenger counts within their limits. Size 0 gives an empty array, which
// has no first byte to set.
QByteArray payload(uint8_t firstByte, int size)
{
    QByteArray data(size, '\0');
    if (size > 0) {
        data[0] = char(firstByte);
    }
    return data;
}

// The version of the ticket the reader made, 0 for none.
int readVersion(const QByteArray &data)
{
    const auto ticket = SSBTicketReader::read(data);
    if (ticket.userType() == qMetaTypeId<SSBv1Ticket>()) {
        // -1 marks a ticket of the right type that is not valid. The reader must not hand out such
        // a ticket, so no row expects -1 and getting one fails the comparison.
        return ticket.value<SSBv1Ticket>().isValid() ? 1 : -1;
    }
    if (ticket.userType() == qMetaTypeId<SSBv2Ticket>()) {
        return ticket.value<SSBv2Ticket>().isValid() ? 2 : -1;
    }
    if (ticket.userType() == qMetaTypeId<SSBv3Ticket>()) {
        return ticket.value<SSBv3Ticket>().isValid() ? 3 : -1;
    }
    // An invalid variant means the reader made nothing. A valid one that holds some other type
    // counts as an error too.
    return ticket.isValid() ? -1 : 0;
}

// Noon lies after the start of the day, so a context on a ticket's own day shows whether whole
// dates are compared: day 75 must still count as 2024-03-15 and not as passed.
QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}

// qInstallMessageHandler() takes a plain function pointer that cannot capture anything, so the
// count has to live outside the handler. readAllProperties() resets it before each run.
int warningCount = 0;
// Messages are counted and not passed on, so they reach neither the log nor QTest while this
// handler is installed. Types other than warnings leave the count as it is.
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    warningCount += type == QtWarningMsg ? 1 : 0;
}

// Reads every property; returns how many warnings that gave.
template <typename Ticket> int readAllProperties(const Ticket &ticket)
{
    warningCount = 0;
    // The previous handler is the one QTest relies on for ignoreMessage(), so it must be put back
    // before returning; otherwise later tests would no longer see their expected warnings.
    const auto previous = qInstallMessageHandler(countWarnings);
    const auto &mo = Ticket::staticMetaObject;
    for (int i = 0; i < mo.propertyCount(); ++i) {
        // The value is thrown away; calling the getter is enough to make a read outside the
        // payload warn. Going through the meta object covers newly added properties without a
        // change here.
        mo.property(i).readOnGadget(&ticket);
    }
    qInstallMessageHandler(previous);
    return warningCount;
}

// The count has to be exact: an announcement covers one message, and one that is never used up
// fails the test. A string read on an empty ticket warns once per character, so three characters
// need a count of 3.
void ignoreReadWarnings(int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^invalid SSB read:")));
    }
}
} // namespace

class SsbTicketTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testRecognition_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("maybeVersion");
        QTest::addColumn<int>("version");

        // The two numbers differ where the cheap test and the constructor disagree. maybeVersion
        // is the class whose maybeSSB() accepts the data, version the ticket the reader really
        // makes, and 0 stands for none in both.
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        QTest::newRow("one byte") << payload(0x31, 1) << 0 << 0;
        // The rows on both sides of each limit fix the sizes at 107 to 111 bytes for version 1, 67
        // to 114 for version 2 and 114 to 122 for version 3. The ranges overlap, so size alone
        // cannot decide: 114 bytes fits versions 2 and 3, and the first four bits settle it.
        QTest::newRow("v1, 107 bytes") << payload(0x1f, 107) << 1 << 1;
        QTest::newRow("v1, 111 bytes") << payload(0x10, 111) << 1 << 1;
        QTest::newRow("v1, 106 bytes") << payload(0x1f, 106) << 0 << 0;
        QTest::newRow("v1, 112 bytes") << payload(0x1f, 112) << 0 << 0;
        QTest::newRow("v2, 67 bytes") << payload(0x20, 67) << 2 << 2;
        QTest::newRow("v2, 114 bytes") << payload(0x2a, 114) << 2 << 2;
        QTest::newRow("v2, 66 bytes") << payload(0x2a, 66) << 0 << 0;
        QTest::newRow("v2, 115 bytes") << payload(0x2a, 115) << 0 << 0;
        // Seven bits can hold up to 127, but a count above 99 is refused for adults and for
        // children. maybeSSB() does not read the counts, so it still says 2 while no ticket is
        // made.
        QTest::newRow("v2, 100 adults") << SsbBuilder(80).number(0, 4, 2).number(29, 7, 100).data() << 2 << 0;
        QTest::newRow("v2, 100 children") << SsbBuilder(80).number(0, 4, 2).number(36, 7, 100).data() << 2 << 0;
        QTest::newRow("v2, 99 adults and children")
            << SsbBuilder(80).number(0, 4, 2).number(29, 7, 99).number(36, 7, 99).data() << 2 << 2;
        QTest::newRow("v3, 113 bytes") << payload(0x3a, 113) << 0 << 0;
        QTest::newRow("v3, 114 bytes") << payload(0x3a, 114) << 3 << 3;
        QTest::newRow("v3, 122 bytes") << payload(0x3a, 122) << 3 << 3;
        QTest::newRow("v3, 123 bytes") << payload(0x3a, 123) << 0 << 0;
        // Both payloads have a size that some version accepts, but no class exists for these
        // version numbers, so the reader stops without trying a constructor.
        QTest::newRow("version 4") << payload(0x4a, 114) << 0 << 0;
        QTest::newRow("version 0") << payload(0x0a, 107) << 0 << 0;
    }

    void testRecognition()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, maybeVersion);
        QFETCH(int, version);

        QCOMPARE(SSBv1Ticket::maybeSSB(data), maybeVersion == 1);
        QCOMPARE(SSBv2Ticket::maybeSSB(data), maybeVersion == 2);
        QCOMPARE(SSBv3Ticket::maybeSSB(data), maybeVersion == 3);
        // The reader hands every payload of versions 1 to 3 to that version's constructor, which warns when it refuses.
        const auto nibble = data.isEmpty() ? 0 : uint8_t(data[0]) >> 4;
        // The warning comes from a constructor, so it is expected only for versions 1 to 3. The
        // 106-byte row has version 1 and warns; the version 4 row does not, and announcing a
        // warning there would fail the test.
        if (version == 0 && nibble >= 1 && nibble <= 3) {
            QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        }
        QCOMPARE(readVersion(data), version);
    }

    void testInvalidConstruction()
    {
        // A payload of the wrong version is refused by each class's constructor, not just by the reader.
        QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        // 114 bytes is a good size for version 3 and 107 for version 1, so in these two checks the
        // version bits alone cause the refusal. The third payload has the right version and is one
        // byte too short.
        QVERIFY(!SSBv3Ticket(payload(0x2a, 114)).isValid());
        QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        QVERIFY(!SSBv1Ticket(payload(0x3a, 107)).isValid());
        QTest::ignoreMessage(QtWarningMsg, "Trying to construct an SSB ticket from invalid data!");
        const SSBv2Ticket refused(payload(0x2a, 66));
        QVERIFY(!refused.isValid());
        // A refused payload is dropped, so the object behaves like a default-constructed one in
        // the reads below.
        QVERIFY(refused.rawData().isEmpty());

        // An empty ticket reads zeros and blanks, and has no dates.
        ignoreReadWarnings(1);
        QCOMPARE(refused.readNumber(0, 4), 0ull);
        ignoreReadWarnings(2);
        // A failed read gives 0, which the base code shows as the digit "0". The version 3 code
        // shows the same 0 as a blank, so the seat number below is three blanks.
        QCOMPARE(refused.readString(0, 2), QStringLiteral("00"));
        const SSBv3Ticket empty;
        ignoreReadWarnings(3);
        QCOMPARE(empty.type1SeatNumber(), QStringLiteral("   "));
        // Nothing is announced for the date checks. A warning that QTest was not told about is
        // logged but does not fail the test, so only the missing dates count here.
        QVERIFY(!empty.issueDate(day(2024, 1, 1)).isValid());
        QVERIFY(!SSBv1Ticket().firstDayOfValidity(day(2024, 1, 1)).isValid());
        QVERIFY(!SSBv2Ticket().lastDayOfValidity(day(2024, 1, 1)).isValid());
    }

    void testLayoutsFitSmallestPayload()
    {
        // Every field lies inside the smallest payload of its version, so reading it warns about nothing.
        QCOMPARE(readAllProperties(SSBv1Ticket(payload(0x10, 107))), 0);
        QCOMPARE(readAllProperties(SSBv2Ticket(payload(0x20, 67))), 0);
        QCOMPARE(readAllProperties(SSBv3Ticket(payload(0x30, 114))), 0);
        // This guards against a loop over no properties, which would also report no warnings.
        QVERIFY(SSBv3Ticket::staticMetaObject.propertyCount() > 60);
        // An empty ticket warns on every read instead of touching any byte.
        QVERIFY(readAllProperties(SSBv3Ticket()) > 60);
    }

    void testReadNumber_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<qulonglong>("value");
        QTest::addColumn<bool>("valid");

        // 114 bytes: version 3, issuer 1184, the last two bytes 0x5a 0xa5, zeros between.
        QTest::newRow("version") << 0 << 4 << 3ull << true;
        QTest::newRow("issuer across bytes") << 4 << 14 << 1184ull << true;
        // The widest read allowed is 63 bits. The first eight bytes are 0x31, 0x28 and six zeros,
        // and leaving out the last bit shifts that 64-bit number right by one. A length of 64 is
        // refused even though the data is long enough.
        QTest::newRow("63 bits") << 0 << 63 << (0x3128000000000000ull >> 1) << true;
        QTest::newRow("64 bits") << 0 << 64 << 0ull << false;
        QTest::newRow("negative start") << -1 << 4 << 0ull << false;
        QTest::newRow("zero length") << 0 << 0 << 0ull << false;
        QTest::newRow("negative length") << 4 << -2 << 0ull << false;
        QTest::newRow("second to last byte") << 896 << 8 << 0x5aull << true;
        // A read must end before the last bit of the payload. 905 + 6 is 911, below the 912 bits
        // of 114 bytes, and bits 1 to 6 of 0xa5 (10100101) are 010010, which is 18. 896 + 16 and
        // 911 + 1 both reach 912 and are refused.
        QTest::newRow("up to the last bit but one") << 905 << 6 << 18ull << true;
        QTest::newRow("ending with the last byte") << 896 << 16 << 0ull << false;
        QTest::newRow("last bit") << 911 << 1 << 0ull << false;
        QTest::newRow("past the end") << 912 << 1 << 0ull << false;
        // Adding 63 to INT_MAX overflows an int, so the range check must refuse this start without
        // relying on that sum.
        QTest::newRow("far past the end") << INT_MAX << 63 << 0ull << false;
    }

    void testReadNumber()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(qulonglong, value);
        QFETCH(bool, valid);

        auto data = payload(0x31, 114);
        // 0x31 followed by 0x28 puts 00010010100000 into bits 4 to 17, which is 1024 + 128 + 32 =
        // 1184.
        data[1] = char(0x28);
        data[112] = char(0x5a);
        data[113] = char(0xa5);
        const SSBv3Ticket ticket(data);
        QVERIFY(ticket.isValid());
        if (!valid) {
            // The warning names the start and the length as they were asked for, negative values
            // included. QTest needs it announced before the read.
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("invalid SSB read: %1 %2").arg(start).arg(length)));
        }
        QCOMPARE(ticket.readNumber(start, length), value);
    }

    void testCharacterCodes()
    {
        // In the base code 0 to 9 are digits and letters follow from 10, so 1 and 11 give "1" and
        // "B", while 40 and 63 vanish and the text gets shorter than the number of characters
        // read. The version 3 code adds 32 and takes the ASCII character: 1 is "!", 40 is "H", 11
        // is "+", 0 is a blank and 63 is "_".
        const SSBv3Ticket ticket(SsbBuilder::version3(0).sixBitValues(48, { 1, 40, 11, 0, 63 }).data());
        // The base code drops values from 36 up; the version 3 code has a character for every value.
        QCOMPARE(ticket.readString(48, 3), QStringLiteral("1B"));
        QCOMPARE(ticket.readString(48, 5), QStringLiteral("1B0"));
        QCOMPARE(ticket.tcn(), QStringLiteral("!H+ _") + QString(9, QLatin1Char(' ')));
        // A length of zero or less gives an empty string.
        QCOMPARE(ticket.readString(48, 0), QString());
        QCOMPARE(ticket.readString(48, -3), QString());
    }

    void testLayouts_data()
    {
        QTest::addColumn<QVariant>("ticket");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");

        // 0x7fffffffffff sets all 47 bits of the customer number and 0xfedcba9876 uses the full 40
        // bits of the reservation reference. A getter that reads too few bits or goes through a
        // 32-bit type would return something else, which is why the expected values are
        // qulonglong.
        const SSBv1Ticket v1(SsbBuilder(107)
                                 .number(0, 4, 1)
                                 .number(4, 14, 1088)
                                 .number(39, 9, 32)
                                 .number(58, 47, 0x7fffffffffffull)
                                 .baseCharacters(106, QStringLiteral("BEBMI"))
                                 .number(137, 30, 8814001)
                                 .number(173, 17, 9423)
                                 .number(190, 40, 0xfedcba9876ull)
                                 .number(230, 6, 2)
                                 .baseCharacters(260, QStringLiteral("PNR1234"))
                                 .baseCharacters(307, QStringLiteral("VIA01"))
                                 .data());
        QTest::newRow("v1 issuer") << QVariant::fromValue(v1) << "issuerCode" << QVariant(1088);
        QTest::newRow("v1 first day") << QVariant::fromValue(v1) << "firstDayOfValidityDay" << QVariant(32);
        QTest::newRow("v1 customer number")
            << QVariant::fromValue(v1) << "customerNumber" << QVariant(qulonglong(0x7fffffffffffull));
        QTest::newRow("v1 departure alpha")
            << QVariant::fromValue(v1) << "departureStationAlpha" << QVariant(QStringLiteral("BEBMI"));
        QTest::newRow("v1 arrival number") << QVariant::fromValue(v1) << "arrivalStationNum" << QVariant(8814001);
        QTest::newRow("v1 train") << QVariant::fromValue(v1) << "trainNumber" << QVariant(9423);
        QTest::newRow("v1 reservation reference")
            << QVariant::fromValue(v1) << "reservationReference" << QVariant(qulonglong(0xfedcba9876ull));
        QTest::newRow("v1 class") << QVariant::fromValue(v1) << "classOfTransport" << QVariant(2);
        QTest::newRow("v1 PNR") << QVariant::fromValue(v1) << "issuerPNRNumber" << QVariant(QStringLiteral("PNR1234"));
        QTest::newRow("v1 via") << QVariant::fromValue(v1) << "viaStations" << QVariant(QStringLiteral("VIA01"));

        // Adults and children sit side by side at 29 and 36 with different values, so swapped or
        // shifted getters show up. The train number has all of its 25 bits set, which catches a
        // field read too short.
        const SSBv2Ticket v2(SsbBuilder(80)
                                 .number(0, 4, 2)
                                 .number(4, 14, 1080)
                                 .number(18, 4, 9)
                                 .number(29, 7, 2)
                                 .number(36, 7, 1)
                                 .number(110, 30, 8000105)
                                 .number(177, 25, 0x1ffffff)
                                 .number(258, 7, 85)
                                 .number(349, 14, 1181)
                                 .baseCharacters(363, QStringLiteral("REF12345"))
                                 .data());
        QTest::newRow("v2 key version") << QVariant::fromValue(v2) << "publicKeyVersion" << QVariant(9);
        QTest::newRow("v2 adults") << QVariant::fromValue(v2) << "numberOfAdultPassengers" << QVariant(2);
        QTest::newRow("v2 children") << QVariant::fromValue(v2) << "numberOfChildPassengers" << QVariant(1);
        QTest::newRow("v2 departure number") << QVariant::fromValue(v2) << "departureStationNum" << QVariant(8000105);
        QTest::newRow("v2 train") << QVariant::fromValue(v2) << "trainNumber" << QVariant(0x1ffffff);
        QTest::newRow("v2 seat") << QVariant::fromValue(v2) << "seatNumber" << QVariant(85);
        QTest::newRow("v2 carrier") << QVariant::fromValue(v2) << "railwayCarrierCode" << QVariant(1181);
        QTest::newRow("v2 reference") << QVariant::fromValue(v2) << "reference" << QVariant(QStringLiteral("REF12345"));

        // The stations at 152 and 180 and the departure date at 208 follow each other without a
        // gap, so a wrong width in one spoils the next. The train and seat are character fields
        // and keep their leading zeros, unlike the coach, which is a number.
        const SSBv3Ticket type1(SsbBuilder::version3(1)
                                    .number(18, 4, 5)
                                    .number(27, 7, 3)
                                    .number(41, 1, 1)
                                    .number(147, 1, 0)
                                    .number(148, 4, 1)
                                    .number(152, 28, 8700014)
                                    .number(180, 28, 8775100)
                                    .number(208, 9, 300)
                                    .number(217, 11, 1439)
                                    .characters(228, QStringLiteral("06601"))
                                    .number(258, 10, 17)
                                    .characters(268, QStringLiteral("085"))
                                    .characters(301, QStringLiteral("OPEN TEXT"))
                                    .data());
        QTest::newRow("v3 id") << QVariant::fromValue(type1) << "id" << QVariant(5);
        QTest::newRow("v3 type") << QVariant::fromValue(type1) << "ticketTypeCode" << QVariant(1);
        QTest::newRow("v3 adults") << QVariant::fromValue(type1) << "numberOfAdultPassengers" << QVariant(3);
        QTest::newRow("v3 specimen") << QVariant::fromValue(type1) << "specimen" << QVariant(1);
        QTest::newRow("v3 class") << QVariant::fromValue(type1) << "classOfTravel" << QVariant(2);
        QTest::newRow("v3 tcn") << QVariant::fromValue(type1) << "tcn" << QVariant(QStringLiteral("ABC123DEF456GH"));
        QTest::newRow("v3 issuing day") << QVariant::fromValue(type1) << "issuingDay" << QVariant(60);
        QTest::newRow("type 1 list type") << QVariant::fromValue(type1) << "type1StationCodeListType" << QVariant(1);
        QTest::newRow("type 1 departure")
            << QVariant::fromValue(type1) << "type1DepartureStationNum" << QVariant(8700014);
        QTest::newRow("type 1 arrival") << QVariant::fromValue(type1) << "type1ArrivalStationNum" << QVariant(8775100);
        QTest::newRow("type 1 departure date") << QVariant::fromValue(type1) << "type1DepartureDate" << QVariant(300);
        QTest::newRow("type 1 departure time") << QVariant::fromValue(type1) << "type1DepartureTime" << QVariant(1439);
        QTest::newRow("type 1 train") << QVariant::fromValue(type1) << "type1TrainNumber"
                                      << QVariant(QStringLiteral("06601"));
        QTest::newRow("type 1 coach") << QVariant::fromValue(type1) << "type1CoachNumber" << QVariant(17);
        QTest::newRow("type 1 seat") << QVariant::fromValue(type1) << "type1SeatNumber"
                                     << QVariant(QStringLiteral("085"));
        // The field has a fixed 27 characters: 9 are written and the other 18 read as blanks,
        // since bits left at 0 are blanks in the version 3 code. The getter does not trim them.
        QTest::newRow("type 1 open text kept with its blanks") << QVariant::fromValue(
            type1) << "type1OpenText" << QVariant(QStringLiteral("OPEN TEXT") + QString(18, QLatin1Char(' ')));

        // The last day of 400 is above 366 because it counts days from the issue date and is not a
        // day of the year. 16383 sets all 14 bits of the messages field.
        const SSBv3Ticket type2(SsbBuilder::version3(2)
                                    .number(145, 1, 1)
                                    .number(146, 9, 3)
                                    .number(155, 9, 400)
                                    .number(164, 1, 1)
                                    .characters(165, QStringLiteral("FRPNO"))
                                    .characters(195, QStringLiteral("FRLYS"))
                                    .number(225, 14, 16383)
                                    .data());
        QTest::newRow("type 2 return") << QVariant::fromValue(type2) << "type2ReturnJourneyFlag" << QVariant(1);
        QTest::newRow("type 2 last day") << QVariant::fromValue(type2) << "type2LastDayOfValidity" << QVariant(400);
        QTest::newRow("type 2 departure")
            << QVariant::fromValue(type2) << "type2DepartureStationAlpha" << QVariant(QStringLiteral("FRPNO"));
        QTest::newRow("type 2 arrival") << QVariant::fromValue(type2) << "type2ArrivalStationAlpha"
                                        << QVariant(QStringLiteral("FRLYS"));
        QTest::newRow("type 2 messages") << QVariant::fromValue(type2) << "type2InformationMessages" << QVariant(16383);
        // Property getters do not check the ticket type: they read their bits whatever the ticket
        // is, so a type 3 name works on a type 2 ticket. The date methods do check it, and callers
        // of plain properties have to look at the type code themselves.
        QTest::newRow("type 3 shares the type 2 bits")
            << QVariant::fromValue(type2) << "type3ArrivalStationAlpha" << QVariant(QStringLiteral("FRLYS"));

        // The leader's twelve characters start at 225, the bit where type 2 keeps its messages,
        // and end at 297, where the countermark begins. The trailing blank belongs to the value.
        const SSBv3Ticket type3(SsbBuilder::version3(3)
                                    .characters(225, QStringLiteral("DUPONT JEAN "))
                                    .number(297, 8, 42)
                                    .characters(319, QStringLiteral("GROUP"))
                                    .data());
        QTest::newRow("type 3 leader") << QVariant::fromValue(type3) << "type3NameOfGroupLeader"
                                       << QVariant(QStringLiteral("DUPONT JEAN "));
        QTest::newRow("type 3 countermark") << QVariant::fromValue(type3) << "type3CountermarkNumber" << QVariant(42);

        const SSBv3Ticket type4(SsbBuilder::version3(4)
                                    .number(145, 2, 3)
                                    .number(165, 7, 15)
                                    .number(193, 7, 80)
                                    .number(200, 1, 1)
                                    .characters(215, QStringLiteral("PASS"))
                                    .data());
        QTest::newRow("type 4 sub type") << QVariant::fromValue(type4) << "type4RPTSubTicketType" << QVariant(3);
        QTest::newRow("type 4 travel days")
            << QVariant::fromValue(type4) << "type4NumberOfDaysOfTravelAllowed" << QVariant(15);
        QTest::newRow("type 4 fourth country") << QVariant::fromValue(type4) << "type4CountryCode4" << QVariant(80);
        QTest::newRow("type 4 second page") << QVariant::fromValue(type4) << "type4SecondPage" << QVariant(1);
        // Four characters are written into a field of 40, so 36 blanks follow.
        QTest::newRow("type 4 open text") << QVariant::fromValue(type4) << "type4OpenText"
                                          << QVariant(QStringLiteral("PASS") + QString(36, QLatin1Char(' ')));
    }

    void testLayouts()
    {
        QFETCH(QVariant, ticket);
        QFETCH(QString, property);
        QFETCH(QVariant, value);

        // The Latin-1 copy is kept in a variable because constData() points into it and must stay
        // valid during the call.
        const auto name = property.toLatin1();
        QVariant read;
        if (ticket.userType() == qMetaTypeId<SSBv1Ticket>()) {
            read = gadgetProperty(ticket.value<SSBv1Ticket>(), name.constData());
        } else if (ticket.userType() == qMetaTypeId<SSBv2Ticket>()) {
            read = gadgetProperty(ticket.value<SSBv2Ticket>(), name.constData());
        } else {
            // Rows hold one of the three ticket types, so whatever is neither version 1 nor
            // version 2 is read as version 3.
            read = gadgetProperty(ticket.value<SSBv3Ticket>(), name.constData());
        }
        QCOMPARE(read, value);
    }

    void testVersion1Dates_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDateTime>("departure");

        // A slot is half an hour counted from 1, so slot 20 starts after 19 x 30 = 570 minutes, at
        // 9:30, and slot 48 at 23:30. Slots 0 and 49 give no departure time but leave the date
        // intact.
        QTest::newRow("day 32, slot 20") << 32 << 20 << QDate(2024, 2, 1) << QDateTime(QDate(2024, 2, 1), QTime(9, 30));
        QTest::newRow("slot 1") << 32 << 1 << QDate(2024, 2, 1) << QDateTime(QDate(2024, 2, 1), QTime(0, 0));
        QTest::newRow("slot 48") << 32 << 48 << QDate(2024, 2, 1) << QDateTime(QDate(2024, 2, 1), QTime(23, 30));
        QTest::newRow("slot 49") << 32 << 49 << QDate(2024, 2, 1) << QDateTime();
        QTest::newRow("slot 0") << 32 << 0 << QDate(2024, 2, 1) << QDateTime();
        QTest::newRow("day 366 stays in the context year")
            << 366 << 1 << QDate(2024, 12, 31) << QDateTime(QDate(2024, 12, 31), QTime(0, 0));
        // Days outside 1 to 366 give no date, and without a date there is no departure time
        // either, even with a good slot.
        QTest::newRow("day 0") << 0 << 20 << QDate() << QDateTime();
        QTest::newRow("day 367") << 367 << 20 << QDate() << QDateTime();
    }

    void testVersion1Dates()
    {
        QFETCH(int, firstDay);
        QFETCH(int, slot);
        QFETCH(QDate, date);
        QFETCH(QDateTime, departure);

        const SSBv1Ticket ticket(SsbBuilder(107).number(0, 4, 1).number(39, 9, firstDay).number(167, 6, slot).data());
        // Late November is long after day 32, yet 2024-02-01 is expected: version 1 takes the year
        // of the context and does not move a passed day to the next year, as version 2 does.
        const auto context = day(2024, 11, 30);
        QCOMPARE(ticket.firstDayOfValidity(context), date);
        QCOMPARE(ticket.departureTime(context), departure);
    }

    void testVersion2Dates_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("lastDay");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");

        // A first day before the context's day of the year is taken to lie in the next year:
        // 2024-03-15 is day 75, so day 10 becomes 2025-01-10. Day 100 is still ahead and stays in
        // 2024.
        QTest::newRow("first day passed: next year")
            << 10 << 12 << day(2024, 3, 15) << QDate(2025, 1, 10) << QDate(2025, 1, 12);
        QTest::newRow("first day to come") << 100 << 110 << day(2024, 3, 15) << QDate(2024, 4, 9) << QDate(2024, 4, 19);
        // Day 360 of 2023 is December 26. Day 5 has a lower number than the first day and
        // therefore falls after the turn of the year, on 2024-01-05.
        QTest::newRow("last day in the next year")
            << 360 << 5 << day(2023, 12, 20) << QDate(2023, 12, 26) << QDate(2024, 1, 5);
        QTest::newRow("the context day itself")
            << 75 << 75 << day(2024, 3, 15) << QDate(2024, 3, 15) << QDate(2024, 3, 15);
        QTest::newRow("day 367") << 367 << 400 << day(2024, 3, 15) << QDate() << QDate();
    }

    void testVersion2Dates()
    {
        QFETCH(int, firstDay);
        QFETCH(int, lastDay);
        QFETCH(QDateTime, context);
        QFETCH(QDate, first);
        QFETCH(QDate, last);

        // 70 bytes lies within the version 2 sizes. The two 9-bit days are neighbours at 43 and
        // 52, so a read that is off by a bit would change both.
        const SSBv2Ticket ticket(SsbBuilder(70).number(0, 4, 2).number(43, 9, firstDay).number(52, 9, lastDay).data());
        QCOMPARE(ticket.firstDayOfValidity(context), first);
        QCOMPARE(ticket.lastDayOfValidity(context), last);
    }

    void testVersion3Dates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("yearOfIssue");
        QTest::addColumn<int>("issuingDay");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDate>("issued");
        QTest::addColumn<QDate>("departure");
        QTest::addColumn<QDate>("validFrom");
        QTest::addColumn<QDate>("validUntil");

        // Type 1 tickets depart 3 days after issue, type 2 tickets are valid from 0 to 1 day after it.
        QTest::newRow("issued this year")
            << 1 << 4 << 60 << day(2024, 3, 15) << QDate(2024, 2, 29) << QDate(2024, 3, 3) << QDate() << QDate();
        // The digit must give a year no later than the context's. For 2024, a 7 would be 2027, so
        // it becomes 2017, where day 60 is March 1 as that is no leap year; a 3 stays in the
        // decade as 2023.
        QTest::newRow("digit after the context's: the decade before")
            << 1 << 7 << 60 << day(2024, 3, 15) << QDate(2017, 3, 1) << QDate(2017, 3, 4) << QDate() << QDate();
        QTest::newRow("digit before the context's: the same decade")
            << 2 << 3 << 60 << day(2024, 3, 15) << QDate(2023, 3, 1) << QDate() << QDate(2023, 3, 1)
            << QDate(2023, 3, 2);
        // Day 360 of the leap year 2024 is December 25. The digit 4 read in 2025 still means 2024,
        // so a ticket from the year before resolves without moving ten years back.
        QTest::newRow("issued in December, read in January") << 2 << 4 << 360 << day(2025, 1, 10) << QDate(2024, 12, 25)
                                                             << QDate() << QDate(2024, 12, 25) << QDate(2024, 12, 26);
        QTest::newRow("type 2, day 60 of a leap year") << 2 << 4 << 60 << day(2024, 6, 1) << QDate(2024, 2, 29)
                                                       << QDate() << QDate(2024, 2, 29) << QDate(2024, 3, 1);
        QTest::newRow("type 4 has only an issue date")
            << 4 << 4 << 60 << day(2024, 6, 1) << QDate(2024, 2, 29) << QDate() << QDate() << QDate();
        QTest::newRow("type 5 has no dates")
            << 5 << 4 << 60 << day(2024, 6, 1) << QDate() << QDate() << QDate() << QDate();
        // A null context passed in gives no dates at all. That differs from leaving the argument
        // out, where the clock is used, as testScriptAccess() shows.
        QTest::newRow("no context") << 2 << 4 << 60 << QDateTime() << QDate() << QDate() << QDate() << QDate();
    }

    void testVersion3Dates()
    {
        QFETCH(int, type);
        QFETCH(int, yearOfIssue);
        QFETCH(int, issuingDay);
        QFETCH(QDateTime, context);
        QFETCH(QDate, issued);
        QFETCH(QDate, departure);
        QFETCH(QDate, validFrom);
        QFETCH(QDate, validUntil);

        auto builder = SsbBuilder::version3(type, 1184, 2, QStringLiteral("ABC123DEF456GH"), yearOfIssue, issuingDay);
        if (type == 1) {
            builder.number(208, 9, 3);
        } else {
            // Types 4 and 5 get the type 2 day offsets as well, so the empty validity expected for
            // them shows that the date methods test the ticket type and do not just find zeros.
            builder.number(146, 9, 0).number(155, 9, 1);
        }
        const SSBv3Ticket ticket(builder.data());
        QCOMPARE(ticket.issueDate(context), issued);
        QCOMPARE(ticket.type1DepartureDay(context), departure);
        QCOMPARE(ticket.type2ValidFrom(context), validFrom);
        QCOMPARE(ticket.type2ValidUntil(context), validUntil);
    }

    void testScriptAccess()
    {
        const SSBv3Ticket ticket(
            SsbBuilder::version3(2).number(146, 9, 2).characters(165, QStringLiteral("FRPNO")).data());
        QJSEngine engine;
        // The ticket reaches the script as a wrapped value type: its properties can be read by
        // name and its invokable methods called, without any conversion code in the test.
        engine.globalObject().setProperty(QStringLiteral("ssb"), engine.toScriptValue(QVariant::fromValue(ticket)));
        QCOMPARE(engine.evaluate(QStringLiteral("ssb.issuerCode")).toInt(), 1184);
        QCOMPARE(engine.evaluate(QStringLiteral("ssb.type2DepartureStationAlpha")).toString(), QStringLiteral("FRPNO"));
        QCOMPARE(engine.evaluate(QStringLiteral("ssb.readNumber(4, 14)")).toInt(), 1184);
        // The invokable reads the base code even on a version 3 ticket: "ABC" there is 33, 34, 35.
        QCOMPARE(engine.evaluate(QStringLiteral("ssb.readString(48, 3)")).toString(), QStringLiteral("XYZ"));
        // JavaScript months count from 0, so this context is June 1, 2024. The ticket was issued
        // on February 29 and becomes valid 2 days later, on March 2.
        QCOMPARE(engine.evaluate(QStringLiteral("ssb.type2ValidFrom(new Date(2024, 5, 1))")).toVariant().toDate(),
            QDate(2024, 3, 2));
        // Without a context the clock decides the year; the day of the year stays.
        const auto issued = engine.evaluate(QStringLiteral("ssb.issueDate()")).toVariant().toDate();
        // The script call and the C++ call both leave the context out and must agree. The year
        // depends on when the test runs, so only its last digit, the stored 4, can be checked.
        QCOMPARE(issued, ticket.issueDate());
        QCOMPARE(issued.year() % 10, 4);
    }
};

// No test here needs a window system, so a QCoreApplication is enough to run them.
QTEST_GUILESS_MAIN(SsbTicketTest)
#include "ssbtickettest.moc"
