// Flight reservations: the boarding pass re-read, airports resolved and filtered by the flight's
// duration, times in their airport's zone, terminals split out of airport names.
#include "postprocessing/extractorpostprocessor.h"
#include "postprocessing/extractorutil.h"

#include "reservationfixtures.h"
#include "support/iatabcbpbuilder.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Wraps one reservation in a variant, runs it through a fresh processor and unwraps the result. If
// the processor drops or splits it, so that the count is not 1, the caller gets an empty
// reservation and its next field comparison fails. Leaving out contextDate hands over a null
// QDateTime, which testBoardingPassWithoutContext relies on.
FlightReservation postprocess(const FlightReservation &res, const QDateTime &contextDate = {})
{
    ExtractorPostprocessor p;
    p.setContextDate(contextDate);
    p.process({ var(res) });
    const auto result = p.result();
    return result.size() == 1 ? result.front().value<FlightReservation>() : FlightReservation();
}

// Carries the flight through in a reservation without number, ticket or context date, so whatever
// changes in the returned flight comes from its own fields and the airport data.
Flight postprocessFlight(const Flight &f)
{
    return postprocess(reservation<FlightReservation>(var(f))).reservationFor().value<Flight>();
}

// Takes the reservation by value and replaces its whole ticket, so seat or ticket number set on an
// earlier ticket would be lost. The "aztecCode:" prefix goes in front of the encoded pass to form
// the ticket token.
FlightReservation withPass(FlightReservation res, const BcbpPass &pass)
{
    Ticket t;
    t.setTicketToken(QLatin1String("aztecCode:") + buildIataBcbp(pass));
    res.setReservedTicket(var(t));
    return res;
}

// Sets a name but no code or coordinates, so that airport resolution has nothing but the text to
// work from.
Airport namedAirport(const QString &name)
{
    Airport a;
    a.setName(name);
    return a;
}

Flight namedFlight(const QString &from, const QString &to, const QDateTime &dep, const QDateTime &arr)
{
    Flight f;
    f.setDepartureAirport(namedAirport(from));
    f.setArrivalAirport(namedAirport(to));
    f.setDepartureTime(dep);
    f.setArrivalTime(arr);
    return f;
}

// QDateTime's equality compares instants, so 14:00 in Berlin in summer equals 12:00 UTC. Comparing
// this text instead also checks the wall clock time and the zone, and a failure prints both.
QString describe(const QDateTime &dt)
{
    return dt.toString(Qt::ISODate) + QLatin1Char(' ') + QString::fromUtf8(dt.timeZone().id());
}
} // namespace

// Qt Test runs a slot once for each row of the function with the same name plus "_data", and
// QFETCH reads the row's columns by name. A column renamed in one place has to be renamed in the
// other, with the same type.
class FlightPostprocessingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testBoardingPass_data()
    {
        QTest::addColumn<QString>("passPnr");
        QTest::addColumn<QString>("expectedNumber");
        QTest::newRow("pass booking reference wins") << QStringLiteral("ABC123") << QStringLiteral("ABC123");
        QTest::newRow("blank pass reference keeps the booking's") << QString() << QStringLiteral("OLD42");
    }
    void testBoardingPass()
    {
        QFETCH(QString, passPnr);
        QFETCH(QString, expectedNumber);
        BcbpPass pass;
        pass.legs[0].pnr = passPnr;
        // Day 75 of a leap year: January and February 2024 take 60 days, which leaves 15 March,
        // the day expected below. In a year with 365 days it would be 16 March.
        pass.legs[0].dayOfFlight = QStringLiteral("075");
        auto f = flight({}, {}, {}, QStringLiteral("123"));
        // The gate is set on the booking alone and has to survive the merge with the data read
        // from the pass.
        f.setDepartureGate(QStringLiteral("A7"));
        auto res = withPass(reservation<FlightReservation>(var(f), QStringLiteral("OLD42")), pass);

        res = postprocess(res, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QCOMPARE(res.reservationNumber(), expectedNumber);
        QCOMPARE(res.airplaneSeat(), QStringLiteral("12A"));
        QCOMPARE(res.underName().value<Person>().name(), QStringLiteral("JOHN DOE"));
        const auto out = res.reservationFor().value<Flight>();
        QCOMPARE(out.departureGate(), QStringLiteral("A7"));
        QCOMPARE(out.flightNumber(), QStringLiteral("123"));
        // The booking names no airports, so both codes can only come from the pass's first leg,
        // which keeps the builder's defaults here.
        QCOMPARE(out.departureAirport().iataCode(), QStringLiteral("TXL"));
        QCOMPARE(out.arrivalAirport().iataCode(), QStringLiteral("MUC"));
        // A boarding pass carries airport codes but no countries; this one is filled in when MUC
        // is resolved.
        QCOMPARE(out.arrivalAirport().address().addressCountry(), QStringLiteral("DE"));
        QCOMPARE(out.departureDay(), QDate(2024, 3, 15));
    }

    // Without a context date the pass's day of the year cannot be placed in a year.
    void testBoardingPassWithoutContext()
    {
        BcbpPass pass;
        pass.uniqueConditional = bcbpUniqueConditional(QLatin1Char('4'), QStringLiteral("060"), QStringLiteral("LH"));
        const auto res = withPass(FlightReservation(), pass);

        // The same reservation is processed twice and the context date is the sole difference. The
        // builder's default leg lies on day 100: 91 days up to the end of March 2024, then 9
        // April.
        const auto withContext = postprocess(res, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QCOMPARE(withContext.reservationFor().value<Flight>().departureDay(), QDate(2024, 4, 9));
        const auto without = postprocess(res);
        // A missing date must not discard the rest of the pass: the airports are still taken over.
        QCOMPARE(without.reservationFor().value<Flight>().departureAirport().iataCode(), QStringLiteral("TXL"));
        QVERIFY(!without.reservationFor().value<Flight>().departureDay().isValid());
    }

    void testTwoLegPass()
    {
        BcbpPass pass;
        BcbpLeg second;
        second.from = QStringLiteral("MUC");
        second.to = QStringLiteral("JFK");
        second.flightNumber = QStringLiteral("0456");
        second.seat = QStringLiteral("033C");
        pass.legs.push_back(second);
        // The booking matches the second leg by departure airport, day and number, although the
        // pass pads the number to "0456". MUC is also where the first leg arrives, so picking the
        // wrong leg would show in the seat and the destination.
        auto f = flight(QStringLiteral("MUC"), {}, {}, QStringLiteral("456"), QStringLiteral("LH"));
        f.setDepartureDay(QDate(2024, 4, 9));
        const auto res = postprocess(
            withPass(reservation<FlightReservation>(var(f)), pass), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        // "033C" in the pass becomes "33C": the padding zero is removed.
        QCOMPARE(res.airplaneSeat(), QStringLiteral("33C"));
        QCOMPARE(res.reservationFor().value<Flight>().arrivalAirport().iataCode(), QStringLiteral("JFK"));
        // Not set from the leg as a single leg's is, but filled like any other gap.
        QCOMPARE(res.reservationNumber(), QStringLiteral("ABC123"));
    }

    void testAirportCandidates()
    {
        // Birmingham and Manchester each name an airport in England and one in the US; 40 minutes
        // only fit the English pair.
        auto out = postprocessFlight(namedFlight(QStringLiteral("Birmingham"), QStringLiteral("Manchester"),
            localTime(2024, 6, 10, 7, 0), localTime(2024, 6, 10, 7, 40)));
        QCOMPARE(out.departureAirport().iataCode(), QStringLiteral("BHX"));
        QCOMPARE(out.arrivalAirport().iataCode(), QStringLiteral("MAN"));
        QCOMPARE(out.departureAirport().address().addressCountry(), QStringLiteral("GB"));
        QVERIFY(out.arrivalAirport().geo().isValid());
        // The input is plain local time; a zone can be attached once the airport is known, so this
        // also depends on the filtering by duration.
        QCOMPARE(out.departureTime().timeZone().id(), QByteArray("Europe/London"));

        // Without an arrival time nothing is filtered: no code, and no country for candidates of two countries.
        out = postprocessFlight(
            namedFlight(QStringLiteral("Birmingham"), QStringLiteral("Manchester"), localTime(2024, 6, 10, 7, 0), {}));
        QCOMPARE(out.departureAirport().iataCode(), QString());
        QVERIFY(!out.departureAirport().geo().isValid());
        QCOMPARE(out.departureAirport().address().addressCountry(), QString());
        // With neither airport settled there is no zone to apply, and the time has to come out as
        // it went in.
        QCOMPARE(out.departureTime(), localTime(2024, 6, 10, 7, 0));
    }

    void testAirportCoordinate_data()
    {
        QTest::addColumn<float>("latitude");
        QTest::addColumn<bool>("replaced");
        // The table has MUC at 48.3538 N, 11.7861 E; 0.036 degrees of latitude are 4 km.
        QTest::newRow("4 km away stays") << 48.3898f << false;
        // 48.4078 - 48.3538 is 0.054 degrees, at about 111 km per degree 6 km. Together the two
        // rows pin the limit to somewhere between 4 and 6 km.
        QTest::newRow("6 km away is replaced") << 48.4078f << true;
    }
    void testAirportCoordinate()
    {
        QFETCH(float, latitude);
        QFETCH(bool, replaced);
        auto f = flight(QStringLiteral("MUC"), QStringLiteral("HAM"), {});
        auto dep = f.departureAirport();
        // The longitude is the table's own, so the distance depends on the latitude column alone.
        dep.setGeo(GeoCoordinates(latitude, 11.7861f));
        f.setDepartureAirport(dep);
        const auto geo = postprocessFlight(f).departureAirport().geo();
        // The test is whether the latitude now equals the table's. The tolerance of 0.001 degrees,
        // about 110 m, absorbs float rounding yet is far below the 0.036 degrees of the row that
        // stays.
        QCOMPARE(qAbs(geo.latitude() - 48.3538f) < 0.001f, replaced);
    }

    void testTimes_data()
    {
        QTest::addColumn<QDateTime>("departure");
        QTest::addColumn<QDateTime>("arrival");
        QTest::addColumn<QDate>("departureDay");
        QTest::addColumn<QDateTime>("expectedDeparture");
        QTest::addColumn<QDateTime>("expectedArrival");

        // 06:00 lies 16 hours before the 22:00 departure; one day more gives 06:00 on 5 May, a
        // flight of 8 hours.
        QTest::newRow("arrival earlier the same day moves to the next")
            << localTime(2024, 5, 4, 22, 0) << localTime(2024, 5, 4, 6, 0) << QDate()
            << zonedTime("Europe/Berlin", 2024, 5, 4, 22, 0) << zonedTime("Europe/Berlin", 2024, 5, 5, 6, 0);
        // One day more would only reach 22:00 on 4 May, the departure itself, so the arrival is
        // expected unchanged apart from its zone.
        QTest::newRow("arrival a whole day earlier stays")
            << localTime(2024, 5, 4, 22, 0) << localTime(2024, 5, 3, 22, 0) << QDate()
            << zonedTime("Europe/Berlin", 2024, 5, 4, 22, 0) << zonedTime("Europe/Berlin", 2024, 5, 3, 22, 0);
        // The clock time 14:00 is kept and just the date is exchanged for the departure day.
        QTest::newRow("1970 date completed from the day")
            << localTime(1970, 1, 1, 14, 0) << QDateTime() << QDate(2023, 5, 4)
            << zonedTime("Europe/Berlin", 2023, 5, 4, 14, 0) << QDateTime();
        // In January Berlin is one hour ahead of UTC, so +02:00 cannot be Munich's time. The value
        // is expected back with its fixed offset, while 3600 seconds below agrees with the zone
        // and is replaced by it.
        const auto clash = QDateTime(QDate(2024, 1, 10), QTime(10, 0), Qt::OffsetFromUTC, 7200);
        QTest::newRow("offset contradicting the zone stays") << clash << QDateTime() << QDate() << clash << QDateTime();
        const auto fitting = QDateTime(QDate(2024, 1, 10), QTime(10, 0), Qt::OffsetFromUTC, 3600);
        QTest::newRow("offset of the zone gets the zone")
            << fitting << QDateTime() << QDate() << zonedTime("Europe/Berlin", 2024, 1, 10, 10, 0) << QDateTime();
        // Berlin is two hours ahead in June: 12:00 becomes 14:00 and 13:15 becomes 15:15, the
        // instants staying the same.
        QTest::newRow("UTC converted") << utcTime(2024, 6, 10, 12, 0) << utcTime(2024, 6, 10, 13, 15) << QDate()
                                       << zonedTime("Europe/Berlin", 2024, 6, 10, 14, 0)
                                       << zonedTime("Europe/Berlin", 2024, 6, 10, 15, 15);
        // A zone already given wins over the airport's, even though Munich is not in New York's.
        const auto ny = zonedTime("America/New_York", 2024, 6, 10, 8, 0);
        QTest::newRow("a zone stays") << ny << QDateTime() << QDate() << ny << QDateTime();
    }
    void testTimes()
    {
        QFETCH(QDateTime, departure);
        QFETCH(QDateTime, arrival);
        QFETCH(QDate, departureDay);
        QFETCH(QDateTime, expectedDeparture);
        QFETCH(QDateTime, expectedArrival);
        // Both airports lie in Europe/Berlin, so one zone serves for the expected departure and
        // arrival.
        auto f = flight(QStringLiteral("MUC"), QStringLiteral("HAM"), departure);
        f.setArrivalTime(arrival);
        f.setDepartureDay(departureDay);
        const auto out = postprocessFlight(f);
        QCOMPARE(describe(out.departureTime()), describe(expectedDeparture));
        // Tells a real time zone from a fixed offset, which the "offset" rows depend on.
        QCOMPARE(out.departureTime().timeSpec(), expectedDeparture.timeSpec());
        QCOMPARE(describe(out.arrivalTime()), describe(expectedArrival));
    }

    void testTerminals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedTerminal");
        QTest::newRow("terminal word") << QStringLiteral("Berlin Brandenburg Terminal 1") << QString()
                                       << QStringLiteral("Berlin Brandenburg") << QStringLiteral("1");
        QTest::newRow("short form") << QStringLiteral("Munich T2") << QString() << QStringLiteral("Munich")
                                    << QStringLiteral("2");
        // A terminal that is already known stops the split altogether: the name keeps its
        // "Terminal 1" even though the field says 5.
        QTest::newRow("terminal already set") << QStringLiteral("Berlin Brandenburg Terminal 1") << QStringLiteral("5")
                                              << QStringLiteral("Berlin Brandenburg Terminal 1") << QStringLiteral("5");
        // The first mention in the text counts, not the longer word, and the name ends before it;
        // the comma and space left over are trimmed as well.
        QTest::newRow("earliest of several mentions") << QStringLiteral("Heathrow, (T5) (Terminal 3)") << QString()
                                                      << QStringLiteral("Heathrow") << QStringLiteral("5");
        QTest::newRow("none") << QStringLiteral("Hamburg") << QString() << QStringLiteral("Hamburg") << QString();
        QString many = QStringLiteral("Somewhere");
        // The numbers run from 1 to 9 and start again, the last being 19 % 9 + 1 = 2. The first is
        // T1, hence terminal 1, and the whole chain has to vanish from the name.
        for (int i = 0; i < 20; ++i) {
            many += QStringLiteral(" (T%1)").arg(i % 9 + 1);
        }
        QTest::newRow("twenty mentions") << many << QString() << QStringLiteral("Somewhere") << QStringLiteral("1");
        // Such a text is no airport name; the patterns would take seconds over it.
        QString overlong = QStringLiteral("Somewhere");
        // Each round adds 5 characters, which makes 25009 with the 9 of "Somewhere".
        for (int i = 0; i < 5000; ++i) {
            overlong += QStringLiteral(" (T1)");
        }
        QTest::newRow("overlong text left whole") << overlong << QString() << overlong << QString();
    }
    void testTerminals()
    {
        QFETCH(QString, name);
        QFETCH(QString, terminal);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedTerminal);
        Flight f;
        f.setDepartureAirport(namedAirport(name));
        f.setDepartureTerminal(terminal);
        // Calls the helper directly, without the processor, so airport lookup cannot alter the
        // name in between.
        const auto out = ExtractorUtil::extractTerminals(f);
        QCOMPARE(out.departureAirport().name(), expectedName);
        QCOMPARE(out.departureTerminal(), expectedTerminal);
    }
};

// Starts a QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(FlightPostprocessingTest)
#include "flightpostprocessingtest.moc"
