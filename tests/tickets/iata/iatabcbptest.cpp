/*
 * Pins down how boarding pass text is read, from the quick shape check through validation and
 * typed sections to the finished reservations. An IataBcbp validates the string it is built from
 * and keeps no raw data if that fails. Its sections read fixed offsets, and hexadecimal size
 * fields decide where the next variable part or leg begins. IataBcbpParser makes one
 * FlightReservation per leg and completes days of the year from the issue date or from a context
 * date. Inputs are mostly BcbpPass descriptions encoded by buildIataBcbp, some of them edited
 * afterwards at known offsets, so a change to the builder's layout affects those edits too.
 */
#include "tickets/iata/iatabcbp.h"
#include "tickets/iata/iatabcbpparser.h"

#include "datamodel/flight.h"
#include "datamodel/person.h"
#include "datamodel/programmembership.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "support/gadgetproperty.h"
#include "support/iatabcbpbuilder.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Returns the description and not the encoded text, so that a test can change single fields before
// buildIataBcbp lays out the pass around them.
BcbpPass twoLegPass()
{
    BcbpPass pass;
    pass.passengerName = QStringLiteral("MUSTERMANN/ERIKA");
    // Year digit 4 and day 095 stand for 4 April 2024 when the context lies in June 2024. Both
    // legs' flight days, 100 and 101, fall shortly after it.
    pass.uniqueConditional = bcbpUniqueConditional(QLatin1Char('4'), QStringLiteral("095"), QStringLiteral("LH"));
    BcbpLeg first;
    first.conditional = bcbpRepeatedConditional(QStringLiteral("220"), QStringLiteral("2351234567"),
        QStringLiteral("LH"), QStringLiteral("LH"), QStringLiteral("992000123456789"));
    // The airline data differs in length between the legs, 3 characters here and 8 in the second,
    // so a remainder worked out from the wrong leg's sizes would show up.
    first.airlineUse = QStringLiteral("XYZ");
    BcbpLeg second;
    second.from = QStringLiteral("MUC");
    second.to = QStringLiteral("JFK");
    second.carrier = QStringLiteral("UA");
    second.flightNumber = QStringLiteral("00903");
    second.dayOfFlight = QStringLiteral("101");
    // The last two arguments, frequent flyer airline and number, stay empty, so the second
    // reservation must end up without a membership and must not inherit the first leg's.
    second.conditional = bcbpRepeatedConditional(
        QStringLiteral("016"), QStringLiteral("2351234567"), QStringLiteral("UA"), QString(), QString());
    second.airlineUse = QStringLiteral("AIRLINE2");
    pass.legs = { first, second };
    pass.securityData = QStringLiteral("SIGNATURE");
    return pass;
}
} // namespace

// Test functions run independently of each other and build their own passes. Those with a _data
// partner run once per row of it.
class IataBcbpTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testValidation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("valid");

        // The encoded default pass is 60 characters long: a header of 23 and one leg of 37. The
        // edits below rely on that layout, with the departure airport at offsets 30 to 32 and the
        // day of flight at 44 to 46.
        const auto minimal = buildIataBcbp(BcbpPass());
        QTest::newRow("one leg, no conditional data") << minimal << true;
        QTest::newRow("sample pass") << QStringLiteral("M1DESMARAIS/LUC       EABC123 YULFRAAC 0834 326J001A0025 100")
                                     << true;
        QTest::newRow("two legs, conditional and security") << buildIataBcbp(twoLegPass()) << true;
        // The line break is still part of rawData() afterwards, because testValidation compares it
        // with the unchanged input.
        QTest::newRow("trailing line break kept") << minimal + QLatin1Char('\n') << true;
        QTest::newRow("46 characters") << minimal.left(46) << false;
        // The header's 23 characters plus the first 24 of the leg, which end with the day of
        // flight. A last leg may stop there, and one character less is refused.
        QTest::newRow("47 characters, last leg of 24") << minimal.left(47) << true;
        QTest::newRow("no M") << QLatin1Char('N') + minimal.mid(1) << false;
        // Replaces a single character, so the length stays valid and the control character alone
        // is the reason for refusal.
        QTest::newRow("control character") << minimal.left(30) + QChar(0x07) + minimal.mid(31) << false;
        // Offset 5 lies in the passenger name, so the limit to Latin-1 holds for free text as well
        // as for codes.
        QTest::newRow("beyond Latin-1") << minimal.left(5) + QChar(0x0141) + minimal.mid(6) << false;
        QTest::newRow("lower-case airport") << minimal.left(30) + QStringLiteral("txl") + minimal.mid(33) << false;
        // The highest day accepted is 366. A blank day is allowed, as the next row shows, but a
        // day with other characters in it is not.
        QTest::newRow("day of flight 367") << minimal.left(44) + QStringLiteral("367") + minimal.mid(47) << false;
        QTest::newRow("blank day of flight") << minimal.left(44) + QStringLiteral("   ") + minimal.mid(47) << true;
        QTest::newRow("letter in day of flight") << minimal.left(44) + QStringLiteral("1A0") + minimal.mid(47) << false;

        auto pass = BcbpPass();
        // Sets the leg count written into the pass. Left alone, as in twoLegPass, the count
        // follows the legs that are given.
        pass.numberOfLegs = 0;
        QTest::newRow("zero legs") << buildIataBcbp(pass) << false;
        pass.numberOfLegs = 5;
        // Five complete legs are supplied, so the count itself is refused and not a lack of text.
        pass.legs = QVector<BcbpLeg>(5, BcbpLeg());
        QTest::newRow("five legs") << buildIataBcbp(pass) << false;

        pass = BcbpPass();
        // Announces two legs but encodes one, so the second would start at offset 60, exactly
        // where the text ends.
        pass.numberOfLegs = 2;
        QTest::newRow("second leg beyond the end") << buildIataBcbp(pass) << false;
        // The three extra characters put the start of the second leg inside the text, yet far
        // fewer than the 24 that a last leg needs.
        QTest::newRow("second leg right at the end") << buildIataBcbp(pass) + QStringLiteral("XYZ") << false;

        pass = twoLegPass();
        // Three digits can hold 400, but no year has such a day, so the issue day is checked
        // against a range as the flight day is.
        pass.uniqueConditional = bcbpUniqueConditional(QLatin1Char('4'), QStringLiteral("400"), QStringLiteral("LH"));
        QTest::newRow("day of issue 400") << buildIataBcbp(pass) << false;
        // Size fields are hexadecimal in either case; read any other way the second leg is misplaced.
        QTest::newRow("lower-case hexadecimal size")
            << QString(buildIataBcbp(twoLegPass())).replace(58, 2, QStringLiteral("4b")) << true;
    }

    void testValidation()
    {
        QFETCH(QString, input);
        QFETCH(bool, valid);
        const IataBcbp bcbp(input);
        QCOMPARE(bcbp.isValid(), valid);
        // An invalid pass gives up its text altogether, so callers cannot read on from input that
        // failed validation.
        QCOMPARE(bcbp.rawData(), valid ? input : QString());
        // The quick check must not refuse a pass that validation would accept. It may let bad ones
        // through: the lower-case airport row satisfies it and still fails isValid().
        if (input.size() >= 47 && input.startsWith(QLatin1String("M1"))) {
            QVERIFY(IataBcbp::maybeIataBcbp(input));
            QVERIFY(IataBcbp::maybeIataBcbp(input.toLatin1()));
        }
    }

    // The check has one overload for text and one for bytes, and both have to refuse input that is
    // too short or empty.
    void testMaybeIataBcbp()
    {
        const auto pass = buildIataBcbp(BcbpPass());
        QVERIFY(!IataBcbp::maybeIataBcbp(pass.left(46)));
        QVERIFY(!IataBcbp::maybeIataBcbp(pass.left(46).toLatin1()));
        // A non-ASCII decimal digit counts for text, not for bytes.
        const auto arabicDigit = QStringLiteral("M") + QChar(0x0661) + pass.mid(2);
        QVERIFY(IataBcbp::maybeIataBcbp(arabicDigit));
        // In UTF-8 this digit takes two bytes, neither of them an ASCII digit, so the byte after
        // the M does not count as a leg count.
        QVERIFY(!IataBcbp::maybeIataBcbp(arabicDigit.toUtf8()));
        QVERIFY(!IataBcbp::maybeIataBcbp(QByteArray()));
        QVERIFY(!IataBcbp::maybeIataBcbp(QString()));
    }

    // Reads every kind of section from one pass, which shows that the offsets of later parts are
    // right: an error in an earlier size would shift the second leg and the security section.
    void testSections()
    {
        const IataBcbp bcbp(buildIataBcbp(twoLegPass()));
        QVERIFY(bcbp.isValid());

        const auto ums = bcbp.uniqueMandatorySection();
        QCOMPARE(ums.formatCode(), QStringLiteral("M"));
        QCOMPARE(ums.numberOfLegs(), 2);
        QCOMPARE(ums.passengerName(), QStringLiteral("MUSTERMANN/ERIKA"));
        QCOMPARE(ums.electronicTicketIndicator(), QStringLiteral("E"));

        QVERIFY(bcbp.hasUniqueConditionalSection());
        const auto ucs = bcbp.uniqueConditionalSection();
        QCOMPARE(ucs.version(), 6);
        // The size counts what follows the four characters of marker, version and size, so the
        // section takes up 28 characters in all.
        QCOMPARE(ucs.fieldSize(), 24);
        QCOMPARE(ucs.yearOfIssue(), 4);
        QCOMPARE(ucs.dayOfIssue(), 95);
        QCOMPARE(ucs.airlineDesignatorOfBoardingPassIssuer(), QStringLiteral("LH"));
        // The section ends at its own size: the leg's conditional data is not part of it.
        QCOMPARE(ucs.baggageTagLicensePlateNumber1(), QString());
        QCOMPARE(ucs.baggageTagLicensePlateNumber2(), QString());

        const auto leg0 = bcbp.repeatedMandatorySection(0);
        QCOMPARE(leg0.fromCityAirportCode(), QStringLiteral("TXL"));
        QCOMPARE(leg0.toCityAirportCode(), QStringLiteral("MUC"));
        QCOMPARE(leg0.operatingCarrierDesignator(), QStringLiteral("LH"));
        QCOMPARE(leg0.dayOfFlight(), 100);
        const auto rcs0 = bcbp.repeatedConditionalSection(0);
        QCOMPARE(rcs0.airlineNumericCode(), QStringLiteral("220"));
        QCOMPARE(rcs0.frequentFlyerAirlineDesignator(), QStringLiteral("LH"));
        QCOMPARE(rcs0.frequenFlyerNumber(), QStringLiteral("992000123456789"));
        QCOMPARE(rcs0.fastTrack(), QString());
        // Airline data is what remains of the leg's variable part after the unique section and the
        // leg's own conditional data have been taken off.
        QCOMPARE(bcbp.airlineUseSection(0), QStringLiteral("XYZ"));

        // The second leg has no fixed offset. It begins where the first leg's variable part ends,
        // at 60 plus that leg's variable field size.
        const auto leg1 = bcbp.repeatedMandatorySection(1);
        QCOMPARE(leg1.fromCityAirportCode(), QStringLiteral("MUC"));
        QCOMPARE(leg1.toCityAirportCode(), QStringLiteral("JFK"));
        QCOMPARE(leg1.operatingCarrierDesignator(), QStringLiteral("UA"));
        QCOMPARE(leg1.flightNumber(), QStringLiteral("00903"));
        const auto rcs1 = bcbp.repeatedConditionalSection(1);
        QCOMPARE(rcs1.airlineNumericCode(), QStringLiteral("016"));
        QCOMPARE(rcs1.marketingCarrierDesignator(), QStringLiteral("UA"));
        QCOMPARE(rcs1.frequenFlyerNumber(), QString());
        // The unique conditional section sits in the first leg only, so it must not be subtracted
        // when the second leg's remainder is worked out.
        QCOMPARE(bcbp.airlineUseSection(1), QStringLiteral("AIRLINE2"));

        QVERIFY(bcbp.hasSecuritySection());
        const auto sec = bcbp.securitySection();
        QCOMPARE(sec.type(), QStringLiteral("1"));
        // The size is 9, the length of SIGNATURE, and limits how much of the remaining text is
        // returned as security data.
        QCOMPARE(sec.size(), 9);
        QCOMPARE(sec.securityData(), QStringLiteral("SIGNATURE"));

        // Legs that do not exist read as empty sections.
        QVERIFY(bcbp.repeatedMandatorySection(100000).isEmpty());
        QVERIFY(bcbp.repeatedMandatorySection(-1).isEmpty());
        QCOMPARE(bcbp.airlineUseSection(7), QString());
    }

    void testSectionsThroughMetaObject()
    {
        // Scripts and filters read the sections by property name.
        const IataBcbp bcbp(buildIataBcbp(twoLegPass()));
        // The section comes back as a QVariant, which the second lookup takes as its object, so a
        // path of names can be followed without knowing the C++ types.
        const auto ucs = gadgetProperty(bcbp, "uniqueConditionalSection");
        QVERIFY(ucs.canConvert<IataBcbpUniqueConditionalSection>());
        const auto value = gadgetProperty(ucs, "airlineDesignatorOfBoardingPassIssuer");
        QCOMPARE(value.toString(), QStringLiteral("LH"));
    }

    // With no ">" at the start of the first leg's variable part, the leg's conditional data begins
    // there directly and must still be found.
    void testWithoutConditionalSection()
    {
        auto pass = BcbpPass();
        pass.legs[0].conditional = bcbpRepeatedConditional(
            QStringLiteral("220"), QString(), QString(), QStringLiteral("LH"), QStringLiteral("12345"));
        pass.legs[0].airlineUse = QStringLiteral("OWN");
        const IataBcbp bcbp(buildIataBcbp(pass));
        QVERIFY(bcbp.isValid());
        QVERIFY(!bcbp.hasUniqueConditionalSection());
        QVERIFY(bcbp.uniqueConditionalSection().isEmpty());
        QCOMPARE(bcbp.repeatedConditionalSection(0).frequenFlyerNumber(), QStringLiteral("12345"));
        // Without a unique conditional section the whole variable part counts as airline data.
        QCOMPARE(bcbp.airlineUseSection(0).right(3), QStringLiteral("OWN"));
        // Together with the check before it: the airline data ends in OWN but also includes the
        // conditional fields, so it is as long as the full variable part.
        QCOMPARE(bcbp.airlineUseSection(0).size(), bcbp.repeatedMandatorySection(0).variableFieldSize());
        QVERIFY(!bcbp.hasSecuritySection());
    }

    void testUniqueConditionalPresence_data()
    {
        QTest::addColumn<QString>("variablePart");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("airlineUse");

        // A ">" alone does not make the section: the leg's variable part must hold more than its header.
        QTest::newRow("header only") << ">600" << false << ">600";
        QTest::newRow("header and one more") << ">6000" << true << "";
        QTest::newRow("no version indicator") << "X6000" << false << "X6000";
    }

    void testUniqueConditionalPresence()
    {
        QFETCH(QString, variablePart);
        QFETCH(bool, present);
        QFETCH(QString, airlineUse);

        auto pass = BcbpPass();
        // With no other conditional data this string becomes the leg's entire variable part, which
        // lets a row spell out the section header by hand.
        pass.legs[0].airlineUse = variablePart;
        const IataBcbp bcbp(buildIataBcbp(pass));
        QVERIFY(bcbp.isValid());
        QCOMPARE(bcbp.hasUniqueConditionalSection(), present);
        QCOMPARE(bcbp.uniqueConditionalSection().isEmpty(), !present);
        QCOMPARE(bcbp.airlineUseSection(0), airlineUse);
    }

    void testOversizedFieldSizes()
    {
        // Size fields that claim more than the pass holds are cut to the text, and a negative remainder
        // gives no airline data rather than the rest of the pass.
        auto pass = twoLegPass();
        auto text = buildIataBcbp(pass);
        // 60 characters of header and first leg, 4 for the unique section's own header and 24 for
        // its fields put the size of the leg's conditional data at offset 88.
        const int conditionalSizeAt = 60 + 4 + 24;
        // Edits the encoded text because the size would otherwise match the data. The variable
        // part is at most 255 long, being sized by two hexadecimal digits, so taking off 255 and
        // the 30 characters before it leaves less than nothing.
        text.replace(conditionalSizeAt, 2, QStringLiteral("FF"));
        const IataBcbp bcbp(text);
        QVERIFY(bcbp.isValid());
        QCOMPARE(bcbp.airlineUseSection(0), QString());
        // The accessor reports the size as it is written, 255, even though the section's text is
        // shorter. Code that needs a length within the text must not use it unchecked.
        QCOMPARE(bcbp.repeatedConditionalSection(0).conditionalFieldSize(), 255);
        QCOMPARE(bcbp.repeatedConditionalSection(0).frequenFlyerNumber(), QStringLiteral("992000123456789"));
    }

    // Applies one to four random edits to a good pass in each of 3000 rounds. The generator starts
    // from a fixed seed, so a failing variant comes up again in the next run.
    void testMutatedPasses()
    {
        // Size fields and leg counts taken from damaged passes must never lead a read outside the text
        // (the sanitizer build checks that); every accessor is exercised on every variant.
        const auto base = buildIataBcbp(twoLegPass());
        // Holds hexadecimal digits for the size fields, the section markers and other characters
        // that occur in passes, so that edits often change the structure and not just a name.
        const QString alphabet = QStringLiteral("0123456789ABCDEF>^ -M/\n");
        quint32 seed = 42;
        const auto next = [&seed]() {
            // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. Its low bits
            // repeat after short cycles, and the small remainders taken below would repeat with
            // them, so the lowest eight are dropped.
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        int valid = 0;
        for (int round = 0; round < 3000; ++round) {
            auto text = base;
            const int edits = 1 + int(next() % 4);
            for (int i = 0; i < edits; ++i) {
                const int pos = int(next() % uint(text.size()));
                switch (next() % 3) {
                case 0:
                    text[pos] = alphabet[int(next() % uint(alphabet.size()))];
                    break;
                case 1:
                    // At least 47 characters stay, so a cut does not fail on length alone and gets
                    // as far as the checks behind it. The text therefore also cannot become empty,
                    // which would make the modulo above divide by zero.
                    text.truncate(std::max(47, pos));
                    break;
                default:
                    // An insertion moves everything behind it by one, so size fields are read from
                    // the wrong characters.
                    text.insert(pos, alphabet[int(next() % uint(alphabet.size()))]);
                    break;
                }
            }
            const IataBcbp bcbp(text);
            valid += bcbp.isValid();
            // The range goes beyond both ends of the possible legs, and the accessors are also
            // called on variants that failed validation.
            for (int leg = -1; leg <= 5; ++leg) {
                bcbp.repeatedMandatorySection(leg).dateOfFlight(QDateTime(QDate(2024, 1, 1), QTime()));
                bcbp.repeatedConditionalSection(leg).frequenFlyerNumber();
                bcbp.airlineUseSection(leg);
            }
            bcbp.uniqueConditionalSection().dateOfIssue(QDateTime(QDate(2024, 1, 1), QTime()));
            bcbp.securitySection().securityData();
            bcbp.hasSecuritySection();
            // Takes the same damaged text through the parser, which must cope with it without the
            // caller checking validity first.
            IataBcbpParser::parseText(text, QDateTime(QDate(2024, 1, 1), QTime()));
        }
        // Some variants stay valid, most do not: both paths were taken.
        QVERIFY(valid > 0);
        QVERIFY(valid < 3000);
    }

    // Number fields follow QString::toInt on the trimmed text, whatever shape the digits take.
    void testNumericFields_data()
    {
        QTest::addColumn<QString>("dayOfFlight");
        QTest::addColumn<QString>("variableSize");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("size");

        // The day is decimal and the variable size hexadecimal, so 1F gives 31.
        QTest::newRow("plain digits") << "326"
                                      << "1F" << 326 << 31;
        QTest::newRow("lower-case hex") << "007"
                                        << "1f" << 7 << 31;
        QTest::newRow("padded with spaces") << "  5"
                                            << " A" << 5 << 10;
        // A minus sign is accepted, so a size can come out as -1. Code that adds sizes to offsets
        // has to allow for negative values.
        QTest::newRow("signs") << "+12"
                               << "-1" << 12 << -1;
        QTest::newRow("space inside") << "1 2"
                                      << "  " << 0 << 0;
        QTest::newRow("letters") << "12A"
                                 << "G1" << 0 << 0;
        // toInt accepts the 0x prefix in base 16, but no digit follows it, so the result is 0, as
        // for other unreadable text.
        QTest::newRow("hex prefix alone") << "000"
                                          << "0x" << 0 << 0;
        // These digits count as 0 here, although the quick check on text accepts one of them as
        // the leg count.
        QTest::newRow("digits of another script")
            << QString(QChar(0x0661)) + QStringLiteral("23") << "1\u0663" << 0 << 0;
    }

    void testNumericFields()
    {
        QFETCH(QString, dayOfFlight);
        QFETCH(QString, variableSize);
        QFETCH(int, day);
        QFETCH(int, size);
        const auto text
            = QStringLiteral("ABC123 YULFRAAC 0834 ") + dayOfFlight + QStringLiteral("J001A0025 1") + variableSize;
        // The fixed text must fill the section exactly: 21 characters before the day, 3 for the
        // day, 11 up to the size and 2 for the size. A row with a wrong width would shift the
        // fields.
        QCOMPARE(text.size(), 37);
        const IataBcbpRepeatedMandatorySection section(text);
        QCOMPARE(section.dayOfFlight(), day);
        QCOMPARE(section.variableFieldSize(), size);
    }

    // A pass gives only the day of the year. The rule is to take the first such day on or after
    // the context's date, in that year or the next.
    void testDates_data()
    {
        QTest::addColumn<QString>("dayOfFlight");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDate>("expected");

        const QDateTime midJune(QDate(2024, 6, 15), QTime(12, 0));
        // In the leap year 2024 day 100 is 9 April, before 15 June. Taken in 2025 instead, it is
        // 10 April.
        QTest::newRow("day before the context: next year") << "100" << midJune << QDate(2025, 4, 10);
        QTest::newRow("day after the context") << "200" << midJune << QDate(2024, 7, 18);
        // June begins after 152 days in 2024, so day 167 is 15 June. The noon time of the context
        // must not push the same day into the next year.
        QTest::newRow("context day itself") << "167" << midJune << QDate(2024, 6, 15);
        QTest::newRow("leap day") << "060" << QDateTime(QDate(2024, 1, 1), QTime()) << QDate(2024, 2, 29);
        QTest::newRow("around the year change")
            << "002" << QDateTime(QDate(2024, 12, 30), QTime()) << QDate(2025, 1, 2);
        // The day is counted on from 1 January, so in 2025 with its 365 days, day 366 becomes the
        // first day of 2026.
        QTest::newRow("day 366 in a common year")
            << "366" << QDateTime(QDate(2025, 1, 5), QTime()) << QDate(2026, 1, 1);
        // Days are counted from 1, so 0 gives no date. A blank day reads as 0 and ends the same
        // way.
        QTest::newRow("day 0") << "000" << midJune << QDate();
        QTest::newRow("blank day") << "   " << midJune << QDate();
        // Blanks on either side are trimmed before the number is read, so both spellings mean day
        // 99, which is 8 April in 2024.
        QTest::newRow("blank before the digits") << " 99" << QDateTime(QDate(2024, 1, 1), QTime()) << QDate(2024, 4, 8);
        QTest::newRow("blank after the digits") << "99 " << QDateTime(QDate(2024, 1, 1), QTime()) << QDate(2024, 4, 8);
        QTest::newRow("no context") << "100" << QDateTime() << QDate();
    }

    void testDates()
    {
        QFETCH(QString, dayOfFlight);
        QFETCH(QDateTime, context);
        QFETCH(QDate, expected);
        auto pass = BcbpPass();
        pass.legs[0].dayOfFlight = dayOfFlight;
        const IataBcbp bcbp(buildIataBcbp(pass));
        QVERIFY(bcbp.isValid());
        QCOMPARE(bcbp.repeatedMandatorySection(0).dateOfFlight(context), expected);
    }

    // The issue date has one digit for the year. It stands for the latest year with that last
    // digit that is not after the context's year.
    void testDateOfIssue_data()
    {
        QTest::addColumn<QChar>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QDate>("expected");

        const QDateTime context(QDate(2024, 6, 15), QTime(12, 0));
        // Digit 5 would be 2025 in the context's decade, which is later than 2024, so ten years
        // are taken off.
        QTest::newRow("later digit: previous decade") << QChar('5') << "001" << context << QDate(2015, 1, 1);
        QTest::newRow("same digit") << QChar('4') << "100" << context << QDate(2024, 4, 9);
        // Digit 0 gives 2020, a leap year, so day 366 exists and is 31 December.
        QTest::newRow("earlier digit") << QChar('0') << "366" << context << QDate(2020, 12, 31);
        QTest::newRow("day 0") << QChar('4') << "000" << context << QDate();
        // Without a context there is no decade; year 0 would give a date in 5 BC.
        QTest::newRow("no context") << QChar('5') << "001" << QDateTime() << QDate();
    }

    void testDateOfIssue()
    {
        QFETCH(QChar, year);
        QFETCH(QString, day);
        QFETCH(QDateTime, context);
        QFETCH(QDate, expected);
        auto pass = twoLegPass();
        // Only the issue fields are replaced. The rest of the pass stays the same, so a failing
        // row points at the date.
        pass.uniqueConditional = bcbpUniqueConditional(year, day, QStringLiteral("LH"));
        const IataBcbp bcbp(buildIataBcbp(pass));
        QVERIFY(bcbp.isValid());
        QCOMPARE(bcbp.uniqueConditionalSection().dateOfIssue(context), expected);
    }

    void testParseTwoLegs()
    {
        const auto text = buildIataBcbp(twoLegPass());
        // Taken from this context, day 100 would fall in April 2025. The issue date on the pass
        // has to win over it.
        const auto legs = IataBcbpParser::parse(IataBcbp(text), QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        QCOMPARE(legs.size(), 2);

        const auto first = legs[0].value<FlightReservation>();
        QCOMPARE(first.reservationNumber(), QStringLiteral("ABC123"));
        QCOMPARE(first.airplaneSeat(), QStringLiteral("12A"));
        // The sequence number and the flight number lose their leading zeros in the reservation,
        // while the sections keep them as printed.
        QCOMPARE(first.passengerSequenceNumber(), QStringLiteral("15"));
        const auto person = first.underName().value<Person>();
        QCOMPARE(person.familyName(), QStringLiteral("MUSTERMANN"));
        QCOMPARE(person.givenName(), QStringLiteral("ERIKA"));
        // The token holds the text of the whole pass and not just this leg's part, so that the
        // same code can be shown again.
        QCOMPARE(first.reservedTicket().value<Ticket>().ticketToken(), QLatin1String("aztecCode:") + text);
        QCOMPARE(first.programMembershipUsed().membershipNumber(), QStringLiteral("992000123456789"));
        QCOMPARE(first.programMembershipUsed().programName(), QStringLiteral("LH"));
        QCOMPARE(first.programMembershipUsed().member().familyName(), QStringLiteral("MUSTERMANN"));
        const auto flight1 = first.reservationFor().value<Flight>();
        QCOMPARE(flight1.departureAirport().iataCode(), QStringLiteral("TXL"));
        QCOMPARE(flight1.arrivalAirport().iataCode(), QStringLiteral("MUC"));
        QCOMPARE(flight1.airline().iataCode(), QStringLiteral("LH"));
        QCOMPARE(flight1.flightNumber(), QStringLiteral("123"));
        // Reckoned from the issue day (2024-04-04), not from the later context.
        QCOMPARE(flight1.departureDay(), QDate(2024, 4, 9));
        // The code carries neither airport names nor clock times, so the parser leaves both unset
        // and fills in only the day.
        QVERIFY(flight1.departureAirport().name().isEmpty());
        QVERIFY(!flight1.departureTime().isValid());

        const auto second = legs[1].value<FlightReservation>();
        const auto flight2 = second.reservationFor().value<Flight>();
        QCOMPARE(flight2.departureAirport().iataCode(), QStringLiteral("MUC"));
        QCOMPARE(flight2.arrivalAirport().iataCode(), QStringLiteral("JFK"));
        QCOMPARE(flight2.airline().iataCode(), QStringLiteral("UA"));
        // The pass has 00903, and repeatedMandatorySection(1) returns it in that form. The zeros
        // are dropped when the Flight is made.
        QCOMPARE(flight2.flightNumber(), QStringLiteral("903"));
        QCOMPARE(flight2.departureDay(), QDate(2024, 4, 10));
        QVERIFY(second.programMembershipUsed().membershipNumber().isEmpty());
        // The name stands once in the header, so it has to be copied into the reservation of every
        // leg.
        QCOMPARE(second.underName().value<Person>().givenName(), QStringLiteral("ERIKA"));
    }

    // The name is split at the slash only if there is text on both sides of it. Otherwise the
    // whole field goes into name, slash included, and the family and given names stay empty.
    void testParseFields_data()
    {
        QTest::addColumn<QString>("passengerName");
        QTest::addColumn<QString>("sequenceNumber");
        QTest::addColumn<QString>("familyName");
        QTest::addColumn<QString>("givenName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedSequence");

        QTest::newRow("family and given name") << "DOE/JOHN MR"
                                               << "0015"
                                               << "DOE"
                                               << "JOHN MR"
                                               << ""
                                               << "15";
        QTest::newRow("leading slash") << "/JOHN"
                                       << "0015"
                                       << ""
                                       << ""
                                       << "/JOHN"
                                       << "15";
        QTest::newRow("trailing slash") << "DOE/"
                                        << "0015"
                                        << ""
                                        << ""
                                        << "DOE/"
                                        << "15";
        QTest::newRow("no slash") << "JOHN DOE"
                                  << "0015"
                                  << ""
                                  << ""
                                  << "JOHN DOE"
                                  << "15";
        // Removing the zeros leaves nothing, so the sequence number is empty and not 0.
        QTest::newRow("sequence of zeros") << "DOE/JOHN"
                                           << "00000"
                                           << "DOE"
                                           << "JOHN"
                                           << ""
                                           << "";
    }

    void testParseFields()
    {
        QFETCH(QString, passengerName);
        QFETCH(QString, sequenceNumber);
        QFETCH(QString, familyName);
        QFETCH(QString, givenName);
        QFETCH(QString, name);
        QFETCH(QString, expectedSequence);

        auto pass = BcbpPass();
        pass.passengerName = passengerName;
        // The default pass has a single leg, so changing the first one is enough.
        pass.legs[0].sequenceNumber = sequenceNumber;
        const auto legs = IataBcbpParser::parse(IataBcbp(buildIataBcbp(pass)), QDateTime(QDate(2024, 1, 1), QTime()));
        QCOMPARE(legs.size(), 1);
        const auto res = legs[0].value<FlightReservation>();
        const auto person = res.underName().value<Person>();
        QCOMPARE(person.familyName(), familyName);
        QCOMPARE(person.givenName(), givenName);
        QCOMPARE(person.name(), name);
        QCOMPARE(res.passengerSequenceNumber(), expectedSequence);
    }

    void testParseText()
    {
        // Text that is no pass gives an empty list and not an error. The current time does not
        // matter, since no date gets worked out.
        QVERIFY(
            IataBcbpParser::parseText(QStringLiteral("not a boarding pass"), QDateTime::currentDateTime()).isEmpty());
        QVERIFY(IataBcbpParser::parse(IataBcbp(), QDateTime::currentDateTime()).isEmpty());

        // Without a context the flight day is completed from 1970.
        const auto legs = IataBcbpParser::parseText(buildIataBcbp(BcbpPass()), QDateTime());
        QCOMPARE(legs.size(), 1);
        // Day 100 counted from the start of 1970, a common year, is 10 April. The fallback belongs
        // to parseText alone.
        QCOMPARE(
            legs[0].value<FlightReservation>().reservationFor().value<Flight>().departureDay(), QDate(1970, 4, 10));

        // parse itself takes the context as given: without one no flight day can be formed.
        const auto undated = IataBcbpParser::parse(IataBcbp(buildIataBcbp(twoLegPass())), QDateTime());
        QCOMPARE(undated.size(), 2);
        // The issue day on this pass does not help either: its single year digit needs a context
        // to give the decade.
        QVERIFY(!undated[0].value<FlightReservation>().reservationFor().value<Flight>().departureDay().isValid());
    }
};

QTEST_GUILESS_MAIN(IataBcbpTest)
#include "iatabcbptest.moc"
