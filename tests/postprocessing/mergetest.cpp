/*
 * Checks how MergeUtil combines two values that describe the same thing, and when two reservations
 * count as the same incidence. Most tests come as a pair: a _data function fills a table, and the
 * slot of the same name fetches a row, builds or takes two values that differ in one respect, and
 * compares a property of the merged result. The order of the arguments matters, because several
 * rules fall back on the right value, so many rows appear again with the sides swapped. The
 * helpers in the anonymous namespace hold everything constant except what a table varies, and the
 * tests share no state.
 */
#include "postprocessing/mergeutil.h"

#include "datamodel/organization.h"
#include "reservationfixtures.h"

#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Trip and booking number are fixed, so two results differ in status, modification time and URL
// alone. Pass a null `modified` for a booking that carries no time stamp.
TrainReservation booking(Reservation::ReservationStatus status, const QDateTime &modified, const QString &url)
{
    auto res = reservation<TrainReservation>(
        trainTrip(place<TrainStation>("Berlin Hbf"), place<TrainStation>("Hamburg Hbf"), localTime(2024, 5, 10, 10, 0)),
        "X1");
    res.setReservationStatus(status);
    res.setModifiedTime(modified);
    res.setUrl(QUrl(url));
    return res;
}

// Route, flight number and airline stay fixed, so after a merge any difference in the departure
// time comes from the date rule.
Flight departingAt(const QDateTime &departure)
{
    return flight("FRA", "JFK", departure, "400", "LH");
}

// Base64 turns 3 bytes into 4 characters, so the text grows with `size`: 200 bytes give 268
// characters after the prefix, 300 give 400. The payload is one repeated letter, which leaves
// length as the sole difference between two tokens.
QString aztecBin(int size)
{
    return QStringLiteral("aztecbin:") + QString::fromLatin1(QByteArray(size, 'x').toBase64());
}

// Comes back as a QVariant so that a row can stream it straight into a QVariant column. The trip
// is left empty because the list of ids is what the merge is tested on.
QVariant withSubjectOf(const QVariantList &ids)
{
    auto res = reservation<TrainReservation>({});
    res.setSubjectOf(ids);
    return res;
}
} // namespace

class MergeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A null variant is neutral on either side: the other value comes back. Two values of
    // unrelated types have no sensible merge, so the result is null and a warning is logged.
    void nullAndMismatch()
    {
        const QVariant x(person("Anna"));
        QCOMPARE(MergeUtil::merge(x, {}).value<Person>().name(), QStringLiteral("Anna"));
        QCOMPARE(MergeUtil::merge({}, x).value<Person>().name(), QStringLiteral("Anna"));

        // Must stand before the merge that logs the warning. It also works as a check: QTest fails
        // the test if the announced message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^type mismatch during merging:")));
        QVERIFY(MergeUtil::merge(x, QVariant(Airline())).isNull());
    }

    // The side with the later modification time supplies status and URL, whichever argument it is.
    // A side with a time also beats one without, and if neither has one the right side wins.
    void newerWins_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("url");

        const auto older = localTime(2024, 5, 1, 9, 0);
        const auto newer = localTime(2024, 5, 2, 9, 0);
        const auto confirmed = booking(Reservation::ReservationConfirmed, older, "https://a.example/");
        const auto cancelled = booking(Reservation::ReservationCancelled, newer, "https://b.example/");
        QTest::newRow("newer right") << QVariant(confirmed) << QVariant(cancelled)
                                     << int(Reservation::ReservationCancelled) << "https://b.example/";
        // The same two bookings with the sides swapped. Without this row a merge that simply took
        // the right value would pass.
        QTest::newRow("newer left") << QVariant(cancelled) << QVariant(confirmed)
                                    << int(Reservation::ReservationCancelled) << "https://b.example/";
        // A booking read later has no modification time: it must not undo a stored cancellation.
        const auto unstamped = booking(Reservation::ReservationConfirmed, {}, "https://a.example/");
        QTest::newRow("stored cancellation, booking without time")
            << QVariant(cancelled) << QVariant(unstamped) << int(Reservation::ReservationCancelled)
            << "https://b.example/";
        QTest::newRow("booking without time, then cancellation")
            << QVariant(unstamped) << QVariant(cancelled) << int(Reservation::ReservationCancelled)
            << "https://b.example/";
        // With no time on either side the right value wins even when that turns a cancellation
        // back into a confirmation, so here the argument order alone decides.
        const auto unstampedCancel = booking(Reservation::ReservationCancelled, {}, "https://b.example/");
        QTest::newRow("neither stamped: right wins") << QVariant(unstampedCancel) << QVariant(unstamped)
                                                     << int(Reservation::ReservationConfirmed) << "https://a.example/";
    }
    void newerWins()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(int, status);
        QFETCH(QString, url);
        const auto merged = MergeUtil::merge(lhs, rhs).value<TrainReservation>();
        // The table holds the status as an int, hence the cast on the enum before the comparison.
        QCOMPARE(int(merged.reservationStatus()), status);
        QCOMPARE(merged.url().toString(), url);
        QCOMPARE(merged.reservationNumber(), QStringLiteral("X1"));
    }

    // The values with a zone, and the local one, all show 10:00 on the clock, so the zone decides.
    // A named zone beats both a time without a zone and the UTC zone; between two named zones, or
    // without any, the right value is taken.
    void dateTimes_data()
    {
        QTest::addColumn<QDateTime>("lhs");
        QTest::addColumn<QDateTime>("rhs");
        QTest::addColumn<QDateTime>("merged");

        const auto berlin = zonedTime("Europe/Berlin", 2024, 5, 10, 10, 0);
        const auto local = localTime(2024, 5, 10, 10, 0);
        // This is UTC given as a QTimeZone object. It must still rank below a real zone such as
        // Europe/Berlin, which the two rows using it check from both sides.
        const auto utcZone = QDateTime(QDate(2024, 5, 10), QTime(10, 0), QTimeZone("UTC"));
        const auto newYork = zonedTime("America/New_York", 2024, 5, 10, 10, 0);
        QTest::newRow("zone left, none right") << berlin << local << berlin;
        QTest::newRow("none left, zone right") << local << berlin << berlin;
        QTest::newRow("zone left, UTC zone right") << berlin << utcZone << berlin;
        QTest::newRow("UTC zone left, zone right") << utcZone << berlin << berlin;
        QTest::newRow("two named zones") << berlin << newYork << newYork;
        QTest::newRow("no zones: right") << utcTime(2024, 5, 10, 8, 0) << local << local;
        // A null QDateTime on the right counts as missing and must not erase the time on the left.
        QTest::newRow("unset right keeps left") << local << QDateTime() << local;
    }
    void dateTimes()
    {
        QFETCH(QDateTime, lhs);
        QFETCH(QDateTime, rhs);
        QFETCH(QDateTime, merged);
        // The date rule is exercised through an ordinary property of a merged flight, the way it
        // takes effect in practice.
        const auto result = MergeUtil::merge(departingAt(lhs), departingAt(rhs)).value<Flight>().departureTime();
        QCOMPARE(result, merged);
        // Equality of QDateTime compares instants, so 10:00 in Berlin on this day equals 08:00
        // UTC. The time spec and the zone id need their own checks, or a lost zone would go
        // unnoticed.
        QCOMPARE(result.timeSpec(), merged.timeSpec());
        QCOMPARE(result.timeZone().id(), merged.timeZone().id());
    }

    // A barcode beats a plain link on either side. Of two barcodes the longer one wins, and at
    // equal length the right one.
    void ticketTokens_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<QString>("merged");

        const auto url = QStringLiteral("https://tickets.example/T1");
        const auto aztec = QStringLiteral("aztec:ABCDEF");
        QTest::newRow("link left, barcode right") << url << aztec << aztec;
        QTest::newRow("barcode left, link right") << aztec << url << aztec;
        QTest::newRow("longer barcode left") << aztecBin(300) << aztecBin(200) << aztecBin(300);
        QTest::newRow("longer barcode right") << aztecBin(200) << aztecBin(300) << aztecBin(300);
        // Both tokens have 10 characters, so length cannot decide and the right one is taken.
        QTest::newRow("equal sizes: right")
            << QStringLiteral("qrcode:AAA") << QStringLiteral("qrcode:BBB") << QStringLiteral("qrcode:BBB");
        QTest::newRow("no token right") << aztec << QString() << aztec;
    }
    void ticketTokens()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(QString, merged);
        // The left ticket alone has a name. Where the right token wins, the name must still be
        // there, which shows that tokens are chosen one property at a time and the ticket is not
        // replaced as a whole.
        auto left = reservation<TrainReservation>({});
        left.setReservedTicket(ticket(lhs, "Flexpreis"));
        auto right = reservation<TrainReservation>({});
        right.setReservedTicket(ticket(rhs));
        const auto result = MergeUtil::merge(left, right).value<TrainReservation>().reservedTicket().value<Ticket>();
        QCOMPARE(result.ticketToken(), merged);
        QCOMPARE(result.name(), QStringLiteral("Flexpreis"));
    }

    // Two lists made up of strings become a sorted union without duplicates: b, a and c, a give a,
    // b, c. As soon as one element is something else, no union is made: the right list is taken
    // whole, or the left one if the right is empty.
    void subjectOf_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<QVariantList>("merged");

        QTest::newRow("union, sorted") << withSubjectOf({ "b", "a" }) << withSubjectOf({ "c", "a" })
                                       << QVariantList { "a", "b", "c" };
        QTest::newRow("right empty") << withSubjectOf({ "b" }) << withSubjectOf({}) << QVariantList { "b" };
        const QVariant doc(person("not an id"));
        QTest::newRow("not all texts: right")
            << withSubjectOf({ "a" }) << withSubjectOf({ doc, "b" }) << QVariantList { doc, "b" };
        QTest::newRow("not all texts, right empty: left")
            << withSubjectOf({ doc }) << withSubjectOf({}) << QVariantList { doc };
    }
    void subjectOf()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(QVariantList, merged);
        const auto result = MergeUtil::merge(lhs, rhs).value<TrainReservation>().subjectOf();
        // QCOMPARE leaves the function on failure, so this check also keeps merged.at(i) in range
        // in the loop below.
        QCOMPARE(result.size(), merged.size());
        for (int i = 0; i < result.size(); ++i) {
            QCOMPARE(result.at(i).userType(), merged.at(i).userType());
            // Texts are compared by content; for other elements, here the person, the type check
            // above has to do.
            if (result.at(i).userType() == QMetaType::QString) {
                QCOMPARE(result.at(i).toString(), merged.at(i).toString());
            }
        }
    }

    // The merge descends into nested values: the reservation holds a flight, which holds an
    // airline. The left side has the extra data (gate, e-mail) but names in capitals; the right
    // side has the better spelling and lacks the rest. The result must combine both.
    void nestedValues()
    {
        auto lhsFlight = departingAt(utcTime(2024, 5, 10, 9, 0));
        auto lhsAirline = lhsFlight.airline();
        lhsAirline.setName("LUFTHANSA");
        lhsFlight.setAirline(lhsAirline);
        lhsFlight.setDepartureGate("A12");
        auto lhs = reservation<FlightReservation>(lhsFlight, "X1", "ERIKA MUSTERMANN");
        // Replaces the traveller set by the line above with one of the same name that also has an
        // e-mail address.
        lhs.setUnderName([] {
            auto p = person("ERIKA MUSTERMANN");
            p.setEmail("erika@example.com");
            return p;
        }());

        auto rhsFlight = departingAt(utcTime(2024, 5, 10, 9, 0));
        auto rhsAirline = rhsFlight.airline();
        rhsAirline.setName("Lufthansa");
        rhsFlight.setAirline(rhsAirline);
        const auto rhs = reservation<FlightReservation>(rhsFlight, "X1", "Erika Mustermann");

        const auto merged = MergeUtil::merge(lhs, rhs).value<FlightReservation>();
        const auto mergedFlight = merged.reservationFor().value<Flight>();
        QCOMPARE(mergedFlight.airline().name(), QStringLiteral("Lufthansa"));
        QCOMPARE(mergedFlight.airline().iataCode(), QStringLiteral("LH"));
        QCOMPARE(mergedFlight.departureGate(), QStringLiteral("A12"));
        QCOMPARE(merged.underName().value<Person>().name(), QStringLiteral("Erika Mustermann"));
        QCOMPARE(merged.underName().value<Person>().email(), QStringLiteral("erika@example.com"));
        // The better spelling wins in either order.
        QCOMPARE(MergeUtil::merge(rhs, lhs).value<FlightReservation>().underName().value<Person>().name(),
            QStringLiteral("Erika Mustermann"));
    }

    // Zero does not count as unset. A reservation that says nothing about its party size has 0,
    // and on the right it overwrites the 4 from the left, unlike an empty text or a null time.
    void numbersFromTheRight()
    {
        FoodEstablishmentReservation four;
        four.setPartySize(4);
        FoodEstablishmentReservation none;
        QCOMPARE(MergeUtil::merge(four, none).value<FoodEstablishmentReservation>().partySize(), 0);
    }

    // When one type derives from the other, the result has the derived type, and the name and
    // coordinates that the right value lacks are filled in from the base value on the left.
    void derivedTypeWins()
    {
        LocalBusiness lhs;
        lhs.setName("Zur Linde");
        lhs.setUrl(QUrl("https://linde.example/"));
        lhs.setGeo(GeoCoordinates(52.5f, 13.4f));
        FoodEstablishment rhs;
        rhs.setTelephone("+49 30 1234");

        const auto merged = MergeUtil::merge(lhs, rhs);
        // The type has to be checked on the variant itself, because value<FoodEstablishment>()
        // would quietly give a default object for a type that does not convert.
        QCOMPARE(merged.userType(), qMetaTypeId<FoodEstablishment>());
        const auto restaurant = merged.value<FoodEstablishment>();
        QCOMPARE(restaurant.name(), QStringLiteral("Zur Linde"));
        QCOMPARE(restaurant.telephone(), QStringLiteral("+49 30 1234"));
        QVERIFY(restaurant.geo().isValid());
        // The result starts from the right value: a left URL it does not hold is not carried over.
        QVERIFY(restaurant.url().isEmpty());
    }

    // An incidence is the ride or the stay, not the booking: traveller and booking number may
    // differ, while the kind of reservation and what is reserved must agree.
    void sameIncidence_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("same");

        const auto trip = trainTrip(
            place<TrainStation>("Berlin Hbf"), place<TrainStation>("Hamburg Hbf"), localTime(2024, 5, 10, 10, 0));
        QTest::newRow("two travellers, two bookings, one train")
            << QVariant(reservation<TrainReservation>(trip, "A1", "Anna"))
            << QVariant(reservation<TrainReservation>(trip, "B2", "Bernd")) << true;
        // Both reservations hold the very same trip, so the kind of reservation alone makes them
        // differ.
        QTest::newRow("train and bus") << QVariant(reservation<TrainReservation>(trip))
                                       << QVariant(reservation<BusReservation>(trip)) << false;
        // Two equal trips still give false, since the question is put to reservations and not to
        // what they hold.
        QTest::newRow("not reservations") << QVariant(trip) << QVariant(trip) << false;

        LodgingBusiness hotel;
        hotel.setName("Adlon");
        // Takes days of May 2024; the hours are fixed at 15:00 for arrival and 11:00 for
        // departure.
        auto stay = [&](int checkin, int checkout, const QString &number) {
            auto res = reservation<LodgingReservation>(hotel, number);
            res.setCheckinTime(localTime(2024, 5, checkin, 15, 0));
            res.setCheckoutTime(localTime(2024, 5, checkout, 11, 0));
            return res;
        };
        QTest::newRow("one stay, two bookings") << QVariant(stay(10, 12, "A1")) << QVariant(stay(10, 12, "B2")) << true;
        // Hotel and check-in agree, so one more night is enough to make it another stay.
        QTest::newRow("other check-out day") << QVariant(stay(10, 12, "A1")) << QVariant(stay(10, 13, "B2")) << false;
    }
    void sameIncidence()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, same);
        QCOMPARE(MergeUtil::isSameIncidence(lhs, rhs), same);
    }
};

// Provides a main() with a QCoreApplication, so the test runs without a display. The moc file is
// included below because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(MergeTest)
#include "mergetest.moc"
