// Extraction followed by post-processing, as an application runs them: a boarding-pass PDF, the
// stations of a UIC ticket, a mail whose confirmation and attached ticket describe one trip, and
// reservations marked up with schema.org's own car and taxi types.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/extractorvalidator.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/rentalcar.h"
#include "datamodel/taxi.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "reservationfixtures.h"
#include "support/iatabcbpbuilder.h"
#include "support/pdffixtures.h"
#include "support/uic9183builder.h"

#include <QTest>
#include <QTimeZone>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Runs extraction and post-processing the way the tests below need it. The context date is taken
// from the engine's root node after extraction and set before process. The JSON-LD is turned back
// into values in between, so this path also covers the conversion. The file name may be empty, in
// which case the engine has only the data to go by.
QVector<QVariant> extractAndPostprocess(const QByteArray &data, const QString &fileName = {})
{
    ExtractorEngine engine;
    engine.setData(data, fileName);
    const auto json = engine.extract();
    ExtractorPostprocessor p;
    p.setContextDate(engine.rootDocumentNode().contextDateTime());
    p.process(JsonLdDocument::fromJson(json));
    return p.result();
}

// Makes a station that carries just a name, an identifier and a country code. The country defaults
// to empty, so a station given with only a code has to get its country from post-processing.
TrainStation uicStation(const QString &name, const QString &id, const QString &country = {})
{
    auto s = place<TrainStation>(name);
    s.setIdentifier(id);
    PostalAddress addr;
    addr.setAddressCountry(country);
    s.setAddress(addr);
    return s;
}
} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The engine's values are those its JSON-LD reads back as: stamped with the context date, post-processed
    // to the same output. Processors give values, scripts JSON-LD; both kinds of result are here.
    void testValuesAsReadFromJsonLd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QDateTime>("contextDate");
        Test::BcbpPass pass;
        // Day 075 of the leap year 2024 is 15 March: 31 days of January and 29 of February make
        // 60, and 15 more make 75. The pass text names no year; the context dates below lie two
        // weeks before that day.
        pass.legs[0].dayOfFlight = QStringLiteral("075");
        const auto passText = Test::buildIataBcbp(pass).toUtf8();
        // The date has both a named zone and 250 milliseconds, details that a text form can lose.
        // Whatever happens to them must happen in both runs alike.
        const QDateTime berlin({ 2024, 3, 1 }, { 9, 30, 15, 250 }, QTimeZone("Europe/Berlin"));
        QTest::newRow("boarding pass, zoned date") << passText << QString() << berlin;
        QTest::newRow("boarding pass, UTC date")
            << passText << QString() << QDateTime({ 2024, 3, 1 }, { 9, 30 }, Qt::UTC);
        // Without a time spec the date is in the local time of the machine, so this row may not
        // rely on any particular zone.
        QTest::newRow("boarding pass, local date") << passText << QString() << QDateTime({ 2024, 3, 1 }, { 9, 30 });
        // An invalid date stands for no context date: the test then leaves the engine's own
        // default in place.
        QTest::newRow("boarding pass, no date") << passText << QString() << QDateTime();
        QTest::newRow("boarding-pass PDF") << boardingPassPdf() << QStringLiteral("boarding-pass.pdf") << berlin;
        Test::Uic9183Message ticket;
        // The ticket is put together from a head record and a layout record, whose content is then
        // read by a script. This covers results that start out as JSON-LD, next to the processor's
        // values in the rows above.
        ticket.payload = Test::uic9183Record("U_HEAD", 1, Test::uic9183HeadContent("1080", "Q7PNR1-1", "010320241545"))
            + Test::uic9183Rct2Record({ { 0, 52, "Erika Mustermann" }, { 6, 1, "02.03" }, { 6, 7, "10:00" },
                { 6, 13, "Basel SBB" }, { 6, 34, "Frankfurt(Main)Hbf" }, { 6, 52, "02.03" }, { 6, 58, "13:00" } });
        QTest::newRow("railway ticket with its script") << Test::buildUic9183(ticket) << QString() << berlin;
    }
    void testValuesAsReadFromJsonLd()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(QDateTime, contextDate);
        // Each call uses a new engine and a new postprocessor, so nothing carries over from one
        // run to the other. It returns two arrays: the extracted values as JSON-LD and the
        // post-processed ones. Comparing them separately shows in which of the two stages a
        // difference arises.
        const auto run = [&](bool values) {
            ExtractorEngine engine;
            // An invalid date is not passed on, so the row without a date tests an engine on which
            // none was ever set.
            if (contextDate.isValid()) {
                engine.setContextDate(contextDate);
            }
            engine.setData(data, fileName);
            const auto result = values ? engine.extractValues() : JsonLdDocument::fromJson(engine.extract());
            ExtractorPostprocessor p;
            p.setContextDate(engine.rootDocumentNode().contextDateTime());
            p.process(result);
            return std::make_pair(JsonLdDocument::toJson(result), JsonLdDocument::toJson(p.result()));
        };
        const auto throughJsonLd = run(false);
        const auto values = run(true);
        // Two empty results would compare equal, so this makes sure that something was extracted
        // at all.
        QVERIFY(!throughJsonLd.first.isEmpty());
        QCOMPARE(values.first, throughJsonLd.first);
        QCOMPARE(values.second, throughJsonLd.second);
    }

    void testBoardingPassPdf()
    {
        const auto result = extractAndPostprocess(boardingPassPdf(), QStringLiteral("boarding-pass.pdf"));
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).value<FlightReservation>();
        QCOMPARE(res.underName().value<Person>().name(), QStringLiteral("ERIKA MUSTERMANN"));
        const auto flight = res.reservationFor().value<Flight>();
        QCOMPARE(flight.departureAirport().name(), QStringLiteral("Munich"));
        QCOMPARE(flight.departureTerminal(), QStringLiteral("2"));
        QCOMPARE(flight.arrivalAirport().name(), QStringLiteral("Hamburg"));
        // The coordinates and the country are checked for presence and value, not just the names,
        // because the later time checks depend on knowing where the airports are.
        QVERIFY(flight.departureAirport().geo().isValid());
        QVERIFY(flight.arrivalAirport().geo().isValid());
        QCOMPARE(flight.arrivalAirport().address().addressCountry(), QStringLiteral("DE"));
        QCOMPARE(flight.departureTime(), zonedTime("Europe/Berlin", 2024, 3, 15, 8, 0));
        // QDateTime compares points in time, so 08:00 in Berlin would also equal 07:00 UTC. The
        // zone has to be checked on its own.
        QCOMPARE(flight.departureTime().timeZone().id(), QByteArray("Europe/Berlin"));
        QCOMPARE(flight.boardingTime(), zonedTime("Europe/Berlin", 2024, 3, 15, 7, 35));
    }

    // Built as the UIC 918.3 document processor gives them: raw "uic:" station codes, except for
    // Germany (80), whose codes the processor drops for the country alone.
    void testUicStations()
    {
        TrainTrip trip;
        trip.setDepartureStation(uicStation(QStringLiteral("ZUERICH HB"), QStringLiteral("uic:8503000")));
        trip.setArrivalStation(uicStation(QStringLiteral("AMSTERDAM C"), QStringLiteral("uic:8400058")));
        trip.setDepartureDay(QDate(2024, 6, 10));
        TrainTrip feeder;
        // The feeder departs from a station with a country but no code, and arrives at one with a
        // code but no country. Each end shows a different side of the lookup.
        feeder.setDepartureStation(uicStation(QStringLiteral("KARLSRUHE HBF"), {}, QStringLiteral("DE")));
        feeder.setArrivalStation(uicStation(QStringLiteral("BASEL SBB"), QStringLiteral("uic:8500010")));
        feeder.setDepartureDay(QDate(2024, 6, 10));

        ExtractorPostprocessor p;
        // The results are read by position below: the trip is expected at index 0 and the feeder
        // at index 1. The different reservation numbers and routes keep the two from being merged.
        p.process({ QVariant::fromValue(reservation<TrainReservation>(QVariant::fromValue(trip), QStringLiteral("U1"))),
            QVariant::fromValue(reservation<TrainReservation>(QVariant::fromValue(feeder), QStringLiteral("U2"))) });
        const auto result = p.result();
        QCOMPARE(result.size(), 2);
        const auto out = result.at(0).value<TrainReservation>().reservationFor().value<TrainTrip>();
        // The input gave no country for this station, just uic:8503000, so CH shows that the code
        // was looked up.
        QCOMPARE(out.departureStation().address().addressCountry(), QStringLiteral("CH"));
        // The coordinates are compared with a tolerance of 0.01 degrees, about one kilometre in
        // latitude, so small changes in the station data do not break the test.
        QVERIFY(qAbs(out.departureStation().geo().latitude() - 47.378f) < 0.01f);
        QCOMPARE(out.arrivalStation().address().addressCountry(), QStringLiteral("NL"));
        QVERIFY(qAbs(out.arrivalStation().geo().longitude() - 4.899f) < 0.01f);
        const auto feederOut = result.at(1).value<TrainReservation>().reservationFor().value<TrainTrip>();
        QCOMPARE(feederOut.departureStation().address().addressCountry(), QStringLiteral("DE"));
        // A name and a country are not enough to place a station: the country must be kept, and no
        // coordinates may be made up.
        QVERIFY(!feederOut.departureStation().geo().isValid());
        QCOMPARE(feederOut.arrivalStation().address().addressCountry(), QStringLiteral("CH"));
    }

    // The confirmation has times and station names, the attached ticket (as its processor gives it)
    // the day and the station codes: one reservation through the train-trip identity.
    void testMailWithTicket()
    {
        // The times have no offset and the stations no codes. The zone therefore cannot come from
        // this part alone as it is written; the check below expects Europe/Zurich.
        const QByteArray html
            = "<html><head><script type=\"application/ld+json\">\n"
              "{\"@context\": \"http://schema.org\", \"@type\": \"TrainReservation\", \"reservationNumber\": "
              "\"K4ZT9P\",\n"
              " \"reservationFor\": {\"@type\": \"TrainTrip\", \"trainNumber\": \"IC 567\",\n"
              "  \"departureStation\": {\"@type\": \"TrainStation\", \"name\": \"Zürich HB\"},\n"
              "  \"arrivalStation\": {\"@type\": \"TrainStation\", \"name\": \"Basel SBB\"},\n"
              "  \"departureTime\": \"2024-06-10T09:02:00\", \"arrivalTime\": \"2024-06-10T09:55:00\"}}\n"
              "</script></head><body><p>Your trip is booked.</p></body></html>";
        // The train number is 567 here and IC 567 in the confirmation, and the station names are
        // in capitals without umlauts. The two trips must be recognised as the same in spite of
        // these differences.
        const QByteArray ticket = "[{\"@context\": \"http://schema.org\", \"@type\": \"TrainReservation\",\n"
                                  " \"reservationNumber\": \"K4ZT9P\",\n"
                                  " \"reservedTicket\": {\"@type\": \"Ticket\", \"name\": \"Sparbillett\", "
                                  "\"ticketToken\": \"aztecbin:AQID\"},\n"
                                  " \"reservationFor\": {\"@type\": \"TrainTrip\", \"trainNumber\": \"567\", "
                                  "\"departureDay\": \"2024-06-10\",\n"
                                  "  \"departureStation\": {\"@type\": \"TrainStation\", \"name\": \"ZUERICH HB\", "
                                  "\"identifier\": \"uic:8503000\"},\n"
                                  "  \"arrivalStation\": {\"@type\": \"TrainStation\", \"name\": \"BASEL SBB\", "
                                  "\"identifier\": \"uic:8500010\"}}}]";
        // The header lines end in CRLF, and an empty line separates headers from content, as the
        // mail format requires. Both parts are base64, so the umlaut in the HTML stays intact, and
        // a boundary line can never occur inside the content, because that alphabet has no hyphen.
        QByteArray mail = "From: Rail <tickets@rail.example>\r\n"
                          "To: erika@example.org\r\n"
                          "Subject: Your ticket\r\n"
                          "Date: Mon, 03 Jun 2024 10:00:00 +0200\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"B\"\r\n"
                          "\r\n"
                          "--B\r\n"
                          "Content-Type: text/html; charset=utf-8\r\n"
                          "Content-Transfer-Encoding: base64\r\n"
                          "\r\n"
            + html.toBase64()
            + "\r\n--B\r\n"
              "Content-Type: application/ld+json; name=\"ticket.jsonld\"\r\n"
              "Content-Disposition: attachment; filename=\"ticket.jsonld\"\r\n"
              "Content-Transfer-Encoding: base64\r\n"
              "\r\n"
            + ticket.toBase64() + "\r\n--B--\r\n";

        // No file name is passed, so the engine has to recognise the mail from its content.
        const auto result = extractAndPostprocess(mail);
        // One result, not two, is the main point of the test: the checks below then show which
        // values each part contributed.
        QCOMPARE(result.size(), 1);
        const auto res = result.at(0).value<TrainReservation>();
        // The ticket name occurs only in the attachment.
        QCOMPARE(res.reservedTicket().value<Ticket>().name(), QStringLiteral("Sparbillett"));
        const auto trip = res.reservationFor().value<TrainTrip>();
        // The confirmation's 09:02 must keep its clock time and gain the zone. Reading it as UTC
        // or as the machine's local time and converting it would shift it.
        QCOMPARE(trip.departureTime(), zonedTime("Europe/Zurich", 2024, 6, 10, 9, 2));
        QCOMPARE(trip.arrivalTime(), zonedTime("Europe/Zurich", 2024, 6, 10, 9, 55));
        // The name comes from the confirmation and the identifier from the ticket. Merging must
        // combine the two stations, and the well-spelled name may not give way to ZUERICH HB.
        QCOMPARE(trip.departureStation().name(), QStringLiteral("Zürich HB"));
        QCOMPARE(trip.departureStation().identifier(), QStringLiteral("uic:8503000"));
        // Neither part states a country, so it must have been added from the station code.
        QCOMPARE(trip.departureStation().address().addressCountry(), QStringLiteral("CH"));
        QVERIFY(trip.arrivalStation().geo().isValid());
    }

    // Markup as schema.org's vocabulary describes these reservations, with its own types for what they are for
    // (single quotes stand for double ones).
    void testVocabularyTypes_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("reservationType");
        QTest::addColumn<QString>("forType");
        QTest::addColumn<QString>("forName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDateTime>("pickupTime");
        // The markup says Car and reservationId, while the output must say RentalCar and
        // reservationNumber. Both the type and the property name are therefore mapped on the way
        // in.
        QTest::newRow("rental car") << QByteArray(
            "{ "
            "'@context': 'http://schema.org', '@type': 'RentalCarReservation', "
            "'reservationId': 'RC4711', 'reservationStatus': 'http://schema.org/ReservationConfirmed', "
            "'underName': { '@type': 'Person', 'name': 'Erika Mustermann' }, "
            "'reservationFor': { '@type': 'Car', 'name': 'Compact, manual', 'model': 'Golf', "
            "'brand': { '@type': 'Brand', 'name': 'Volkswagen' } }, "
            "'provider': { '@type': 'Organization', 'name': 'Example Car Rental' }, "
            "'pickupLocation': { '@type': 'Place', 'name': 'Example Car Rental Hamburg Airport', "
            "'address': { '@type': 'PostalAddress', 'streetAddress': 'Flughafenstr. 1', "
            "'addressLocality': 'Hamburg', 'postalCode': '22335', 'addressCountry': 'DE' } }, "
            "'pickupTime': '2024-07-01T09:00:00+02:00', "
            "'dropoffLocation': { '@type': 'Place', 'name': 'Example Car Rental Berlin Central Station', "
            "'address': { '@type': 'PostalAddress', 'addressLocality': 'Berlin', 'addressCountry': 'DE' } }, "
            "'dropoffTime': '2024-07-05T18:00:00+02:00' "
            "} ") << QStringLiteral("RentalCarReservation")
                                    << QStringLiteral("RentalCar") << QStringLiteral("Compact, manual")
                                    << QStringLiteral("RC4711")
                                    << QDateTime({ 2024, 7, 1 }, { 9, 0 }, Qt::OffsetFromUTC, 7200);
        // The same mapping for taxis: TaxiService must come out as Taxi. There is no drop-off in
        // this markup, and the reservation must still count as valid.
        QTest::newRow("taxi") << QByteArray(
            "{ "
            "'@context': 'http://schema.org', '@type': 'TaxiReservation', "
            "'reservationId': 'TX0815', 'reservationStatus': 'http://schema.org/ReservationConfirmed', "
            "'underName': { '@type': 'Person', 'name': 'Erika Mustermann' }, "
            "'reservationFor': { '@type': 'TaxiService', 'name': 'Airport shuttle', "
            "'provider': { '@type': 'Organization', 'name': 'Example Taxi' } }, "
            "'pickupLocation': { '@type': 'Place', 'name': 'Hotel Example', "
            "'address': { '@type': 'PostalAddress', 'streetAddress': 'Hauptstr. 5', "
            "'addressLocality': 'Hamburg', 'addressCountry': 'DE' } }, "
            "'pickupTime': '2024-07-01T07:30:00+02:00' "
            "} ") << QStringLiteral("TaxiReservation")
                              << QStringLiteral("Taxi") << QStringLiteral("Airport shuttle") << QStringLiteral("TX0815")
                              << QDateTime({ 2024, 7, 1 }, { 7, 30 }, Qt::OffsetFromUTC, 7200);
    }
    void testVocabularyTypes()
    {
        QFETCH(QByteArray, markup);
        QFETCH(QString, reservationType);
        QFETCH(QString, forType);
        QFETCH(QString, forName);
        QFETCH(QString, number);
        QFETCH(QDateTime, pickupTime);
        // The replacement changes every single quote, so the markup in the rows above may not
        // contain an apostrophe in a text value. The .jsonld name goes with the data as a file
        // name would.
        const auto result = extractAndPostprocess(markup.replace('\'', '"'), QStringLiteral("reservation.jsonld"));
        QCOMPARE(result.size(), 1);
        const ExtractorValidator validator;
        // Validation runs on the post-processed element, so a reservation that was read but is
        // incomplete fails here, before its values are compared.
        QVERIFY(validator.isValidElement(result.at(0)));
        // Going through JSON lets one set of checks serve both reservation types, without casting
        // the result to either class.
        const auto json = JsonLdDocument::toJson(result.at(0));
        QCOMPARE(json.value(QLatin1String("@type")).toString(), reservationType);
        QCOMPARE(json.value(QLatin1String("reservationNumber")).toString(), number);
        const auto reservationFor = json.value(QLatin1String("reservationFor")).toObject();
        QCOMPARE(reservationFor.value(QLatin1String("@type")).toString(), forType);
        QCOMPARE(reservationFor.value(QLatin1String("name")).toString(), forName);
        // The property is read by name from the value, again without knowing its class. This
        // compares a point in time: 09:00 at an offset of 7200 seconds is 07:00 UTC.
        QCOMPARE(JsonLdDocument::readProperty(result.at(0), "pickupTime").toDateTime(), pickupTime);
    }
};

// This macro creates a GUI application object when the test is built with Qt Gui or Widgets,
// unlike QTEST_GUILESS_MAIN, which creates a core application.
QTEST_MAIN(EndToEndTest)
#include "endtoendtest.moc"
