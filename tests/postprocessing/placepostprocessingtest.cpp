// Places, addresses and time zones, and the element types that are a place and some times.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/event.h"
#include "reservationfixtures.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// There is no parameter for the postal code; the one row that expects it sets it on the result.
PostalAddress address(const QString &country, const QString &street = {}, const QString &locality = {})
{
    PostalAddress a;
    a.setAddressCountry(country);
    a.setStreetAddress(street);
    a.setAddressLocality(locality);
    return a;
}

// The hotel has coordinates in Berlin and no address, so the zone Europe/Berlin has to come from
// the position.
LodgingReservation stay(const QDateTime &checkin)
{
    auto hotel = place<LodgingBusiness>(QStringLiteral("Hotel Adlon"), 52.5163f, 13.3806f);
    LodgingReservation res;
    res.setReservationFor(var(hotel));
    res.setCheckinTime(checkin);
    return res;
}
} // namespace

class PlacePostprocessingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The country is brought to its two-letter code from a three-letter code, an English name or
    // lower case. What cannot be resolved stays as it is, and coordinates serve just to fill an
    // empty country.
    void testAddress_data()
    {
        QTest::addColumn<PostalAddress>("input");
        QTest::addColumn<GeoCoordinates>("geo");
        QTest::addColumn<PostalAddress>("expected");
        QTest::newRow("ISO three-letter code")
            << address(QStringLiteral("DEU")) << GeoCoordinates() << address(QStringLiteral("DE"));
        QTest::newRow("English name") << address(QStringLiteral("Germany")) << GeoCoordinates()
                                      << address(QStringLiteral("DE"));
        QTest::newRow("lower-case code") << address(QStringLiteral("de")) << GeoCoordinates()
                                         << address(QStringLiteral("DE"));
        QTest::newRow("unknown stays") << address(QStringLiteral("Atlantis")) << GeoCoordinates()
                                       << address(QStringLiteral("Atlantis"));
        QTest::newRow("unknown three letters stay")
            << address(QStringLiteral("XYZ")) << GeoCoordinates() << address(QStringLiteral("XYZ"));
        // The point 48.85, 2.35 lies in Paris, which gives FR. The next row uses the same point to
        // show that a stated country is not overruled.
        QTest::newRow("country from coordinates")
            << address({}) << GeoCoordinates(48.85f, 2.35f) << address(QStringLiteral("FR"));
        QTest::newRow("given country wins over coordinates")
            << address(QStringLiteral("BE")) << GeoCoordinates(48.85f, 2.35f) << address(QStringLiteral("BE"));
        QTest::newRow("street on one line")
            << address(QStringLiteral("DE"), QStringLiteral(" Unter den\nLinden  77 ")) << GeoCoordinates()
            << address(QStringLiteral("DE"), QStringLiteral("Unter den Linden 77"));
        // The expected address for a locality that came as "75001  Paris": the code moves to its
        // own field and the town remains. The input also says France in full, so both steps must
        // work on one address.
        auto split = address(QStringLiteral("FR"), {}, QStringLiteral("Paris"));
        split.setPostalCode(QStringLiteral("75001"));
        QTest::newRow("postal code out of the locality")
            << address(QStringLiteral("France"), {}, QStringLiteral("75001  Paris")) << GeoCoordinates() << split;
    }
    void testAddress()
    {
        QFETCH(PostalAddress, input);
        QFETCH(GeoCoordinates, geo);
        QFETCH(PostalAddress, expected);
        // The address is tested as part of a venue that is the location of an event. Name and
        // telephone are the same in all rows and check entity decoding and the collapsing of
        // blanks on the way.
        Place venue;
        venue.setName(QStringLiteral("Caf&eacute;  Einstein"));
        venue.setTelephone(QStringLiteral("  +49 30  1234 "));
        venue.setAddress(input);
        venue.setGeo(geo);
        Event event;
        event.setLocation(var(venue));
        const auto out = postprocess(event).location().value<Place>();
        QCOMPARE(out.address(), expected);
        QCOMPARE(out.name(), QStringLiteral("Café Einstein"));
        QCOMPARE(out.telephone(), QStringLiteral("+49 30 1234"));
    }

    // A time without a zone keeps its clock reading and gains the hotel's zone. A UTC time keeps
    // its instant and changes its reading: 13:00 UTC is 15:00 in Berlin in July. A time in another
    // named zone is left alone.
    void testCheckinTime_data()
    {
        QTest::addColumn<QDateTime>("checkin");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("local time gets the zone")
            << localTime(2024, 7, 1, 15, 0) << zonedTime("Europe/Berlin", 2024, 7, 1, 15, 0);
        QTest::newRow("UTC converted") << utcTime(2024, 7, 1, 13, 0) << zonedTime("Europe/Berlin", 2024, 7, 1, 15, 0);
        const auto ny = zonedTime("America/New_York", 2024, 7, 1, 15, 0);
        QTest::newRow("another zone stays") << ny << ny;
        QTest::newRow("invalid stays") << QDateTime() << QDateTime();
    }
    void testCheckinTime()
    {
        QFETCH(QDateTime, checkin);
        QFETCH(QDateTime, expected);
        const auto out = postprocess(stay(checkin)).checkinTime();
        QCOMPARE(out, expected);
        // 13:00 UTC and 15:00 in Berlin are equal as instants, so the line above would pass even
        // without a conversion. The spec and the zone show that it took place.
        QCOMPARE(out.timeSpec(), expected.timeSpec());
        QCOMPARE(out.timeZone(), expected.timeZone());
    }

    // A fixed offset that does not fit the place is neither converted nor given the zone: the time
    // is kept and a debug message tells of the clash.
    void testOffsetClash()
    {
        // The debug output has to be enabled first, since the test fails if the message announced
        // below is not logged.
        QLoggingCategory::setFilterRules(QStringLiteral("org.yelk.orvane.debug=true"));
        // Five hours ahead of UTC, whereas Berlin is two hours ahead in July.
        const QDateTime clash(QDate(2024, 7, 1), QTime(15, 0), Qt::OffsetFromUTC, 5 * 3600);
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^UTC offset clashes with expected timezone! ")));
        const auto out = postprocess(stay(clash)).checkinTime();
        // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // the rule active for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(out, clash);
        QCOMPARE(out.timeSpec(), Qt::OffsetFromUTC);
    }

    // Without a business, or with something else in its place, the times and reservationFor stay.
    void testLodgingWithoutBusiness()
    {
        auto res = stay(localTime(2024, 7, 1, 15, 0));
        // Without a business there is no position to derive a zone from.
        res.setReservationFor({});
        QCOMPARE(postprocess(res).checkinTime().timeSpec(), Qt::LocalTime);

        // The same coordinates as the hotel, but a plain Place: the type decides, not the
        // position. The undecoded entity in the name shows that the place itself is not processed
        // either.
        auto hall = place<Place>(QStringLiteral("Town &amp; Hall"), 52.5163f, 13.3806f);
        res.setReservationFor(var(hall));
        const auto out = postprocess(res);
        QCOMPARE(out.reservationFor().value<Place>().name(), hall.name());
        QCOMPARE(out.checkinTime().timeSpec(), Qt::LocalTime);
    }

    // An address given directly as the location is wrapped in a Place. Its country then supplies
    // the zone, so 20:00 without a zone becomes 20:00 in Europe/Paris.
    void testEventLocation()
    {
        Event event;
        event.setName(QStringLiteral("Jazz &amp; Blues"));
        event.setStartDate(localTime(2024, 7, 1, 20, 0));
        event.setLocation(var(address(QStringLiteral("France"), QStringLiteral("1 Rue de Rivoli"))));
        // Here the event is reached through a reservation; further down it is passed on its own.
        // Both ways must lead to the same step.
        auto out = postprocess(reservation<EventReservation>(var(event))).reservationFor().value<Event>();
        QCOMPARE(out.name(), QStringLiteral("Jazz & Blues"));
        QVERIFY(out.location().canConvert<Place>());
        QCOMPARE(out.location().value<Place>().address().streetAddress(), QStringLiteral("1 Rue de Rivoli"));
        QCOMPARE(out.startDate(), zonedTime("Europe/Paris", 2024, 7, 1, 20, 0));

        // A business as the venue is kept, and so are the times.
        auto club = place<LocalBusiness>(QStringLiteral("Club"), 48.85f, 2.35f);
        // These coordinates lie in Paris as well, so the unchanged local time is due to the type
        // of the venue and not to a missing position.
        event.setLocation(var(club));
        out = postprocess(event);
        QCOMPARE(out.location().userType(), qMetaTypeId<LocalBusiness>());
        QCOMPARE(out.startDate().timeSpec(), Qt::LocalTime);
    }
};

QTEST_GUILESS_MAIN(PlacePostprocessingTest)
#include "placepostprocessingtest.moc"
