/*
 * Checks how flights read from a boarding pass barcode are completed with what the PDF page around
 * it prints: airport names, terminals and times. Each test draws its page text into a real PDF,
 * hangs barcode nodes below it through PdfTree, runs the extractor on the root node and compares
 * the flights that come back. The barcode supplies the airport codes and the day, the page the
 * rest, so most tests vary only the page text. Times are the delicate part: they are set only when
 * they fit one flight without doubt, and otherwise all stay unset.
 */
#include "engine/extractors/genericboardingpassextractor.h"

#include "datamodel/flight.h"
#include "datamodel/reservation.h"
#include "datamodel/text/textutil.h"
#include "datamodel/ticket.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractordocumentprocessor.h"
#include "engine/extractorrepository.h"
#include "engine/extractorresult.h"
#include "processors/pdf/pdfdocument.h"
#include "support/iatabcbpbuilder.h"
#include "support/pdffixtures.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// Flight days are completed against this; day 075 of 2024 is 15 March.
const QDateTime contextDate(QDate(2024, 3, 1), QTime(9, 0));
// The pass carries only a day number: January and February 2024 have 31 + 29 = 60 days, so day 75
// is 15 March.
const QDate flightDay(2024, 3, 15);

// Builds the barcode text for one pass with a leg per pair of departure and arrival code. All legs
// share day 075, so a pass with several legs flies them on one date.
QString pass(const QVector<QPair<QString, QString>> &legs)
{
    BcbpPass p;
    // Leaves exactly the legs asked for, whatever a new BcbpPass starts with.
    p.legs.clear();
    for (const auto &leg : legs) {
        BcbpLeg l;
        l.from = leg.first;
        l.to = leg.second;
        l.dayOfFlight = QStringLiteral("075");
        p.legs.push_back(l);
    }
    return buildIataBcbp(p);
}

// A PDF node with one barcode node per entry of @p barcodes (page index, pass text), laid out as the PDF
// processor does: image nodes carrying the page index, the boarding pass below them.
class PdfTree
{
public:
    // Makes one PDF page per string, with each line of the string drawn as a text line of its own.
    explicit PdfTree(const QStringList &pages)
    {
        const auto data = writeQtPdf(pages.size(), [&pages](QPainter &p, int page) {
            p.setFont(QFont(QStringLiteral("Sans"), 10));
            const auto lines = pages[page].split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                // drawText() at a point does not break at newlines, hence one call per line, 20
                // units apart: the third line (i = 2) sits at y = 100.
                p.drawText(50, 60 + i * 20, lines[i]);
            }
        });
        doc.reset(PdfDocument::fromData(data));
        // The PDF processor's part here is only to make the node a real one.
        node.setProcessor(&pdfProcessor);
        node.setMimeType(QStringLiteral("application/pdf"));
        // The node gets a bare pointer, while doc keeps the ownership.
        node.setContent(QVariant::fromValue(doc.get()));
        node.setContextDateTime(contextDate);
    }

    ExtractorDocumentNode addBarcode(const QVariant &page, const QString &bcbpText)
    {
        // The picture stays blank, since the pass text is attached as a child node and nothing has
        // to be decoded from the image.
        QImage picture(40, 40, QImage::Format_Grayscale8);
        picture.fill(255);
        auto image = factory.createNode(picture, u"internal/qimage");
        image.setLocation(page);
        node.appendChild(image);
        auto bcbp = factory.createNode(bcbpText.toLatin1());
        // Linked in before processing: the context date is set on the root only, and the day
        // number needs it to become a full date.
        image.appendChild(bcbp);
        // Fills the node with the reservations read from the pass text. The extractor builds on
        // these, and some tests change them first.
        bcbp.processor()->beforeExtraction(bcbp, nullptr);
        // The returned handle shares its data with the node in the tree, so a result set through
        // it is what extract() sees later.
        return bcbp;
    }

    // For flight reservations only: value() turns an object of another type into an empty
    // reservation, which is why testOtherObjectsPassedThrough() calls the extractor itself.
    QVector<FlightReservation> extract() const
    {
        QVector<FlightReservation> result;
        for (const auto &v : extractor.extract(node, nullptr).result()) {
            result.push_back(v.value<FlightReservation>());
        }
        return result;
    }

    // Members are destroyed from the bottom up, so the node goes first, while the document and the
    // processor it points to still exist. Keep node last.
    ExtractorDocumentProcessor pdfProcessor;
    ExtractorDocumentNodeFactory factory;
    GenericBoardingPassExtractor extractor;
    std::unique_ptr<PdfDocument> doc;
    ExtractorDocumentNode node;
};

// Returns a copy. A changed flight has to be written back with setReservationFor() to have an
// effect.
Flight flightOf(const FlightReservation &res)
{
    return res.reservationFor().value<Flight>();
}

QDateTime local(const QDate &date, int h, int m)
{
    return QDateTime(date, QTime(h, m), Qt::LocalTime);
}
} // namespace

class GenericBoardingPassExtractorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testCanHandle()
    {
        // A PDF without any barcode node is refused, however its text reads.
        PdfTree tree({ QStringLiteral("no barcode here") });
        QVERIFY(!tree.extractor.canHandle(tree.node));
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        QVERIFY(tree.extractor.canHandle(tree.node));

        // The same tree below a node that holds no PDF document.
        auto other = tree.factory.createNode(QStringLiteral("text"), u"text/plain");
        auto child = tree.node.childNodes()[0];
        other.appendChild(child);
        QVERIFY(!tree.extractor.canHandle(other));
        QCOMPARE(tree.extractor.name(), QStringLiteral("<Generic PDF Boarding Pass>"));
        // Offered on every node as one of the built-in extractors.
        QVERIFY(ExtractorRepository().extractorByName(u"<Generic PDF Boarding Pass>"));
    }

    void testNamesTerminalsAndTimes()
    {
        // The last line is a trap: T5 and Terminal 3 stand behind no airport name, so they must
        // not replace the terminals 2 and 1 found further up.
        PdfTree tree({ QStringLiteral("BOARDING PASS\n"
                                      "MUNICH INTERNATIONAL  MUC\n"
                                      "Departure Munich T2\n"
                                      "Arrival Hamburg (Terminal 1)\n"
                                      "Boarding 07:35    Departure 08:00    Arrival 09:25\n"
                                      "Security check T5 and Terminal 3") });
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        const auto flight = flightOf(result[0]);
        // The two spellings of one word leave one entry; "International" and the printed code are skipped.
        QCOMPARE(flight.departureAirport().name(), TextUtil::betterString(u"MUNICH", u"Munich").toString());
        QCOMPARE(flight.departureAirport().iataCode(), QStringLiteral("MUC"));
        QCOMPARE(flight.departureTerminal(), QStringLiteral("2"));
        QCOMPARE(flight.arrivalAirport().name(), QStringLiteral("Hamburg"));
        QCOMPARE(flight.arrivalTerminal(), QStringLiteral("1"));
        QCOMPARE(flight.boardingTime(), local(flightDay, 7, 35));
        QCOMPARE(flight.departureTime(), local(flightDay, 8, 0));
        QCOMPARE(flight.arrivalTime(), local(flightDay, 9, 25));
        // Comparing two QDateTime values compares moments, not how they are specified, so the
        // local time spec needs a check of its own.
        QCOMPARE(flight.departureTime().timeSpec(), Qt::LocalTime);
    }

    void testTerminals_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("terminal");

        // The word behind "Terminal" is the airport's own code, so it is not taken for a
        // designation.
        QTest::newRow("airport code read as a terminal") << "Munich Terminal MUC\nHamburg"
                                                         << "";
        // Munich is found on two lines, first with T1 and then with T2, and the last find decides.
        QTest::newRow("later terminal wins") << "Munich T1\nHamburg\nMunich T2"
                                             << "2";
    }

    void testTerminals()
    {
        QFETCH(QString, page);
        QFETCH(QString, terminal);
        PdfTree tree({ page });
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        // The terminal text must not leak into the name, whichever terminal is chosen.
        QCOMPARE(flightOf(result[0]).departureAirport().name(), QStringLiteral("Munich"));
        QCOMPARE(flightOf(result[0]).departureTerminal(), terminal);
    }

    // Each way of printing a terminal right behind the name, and what is no terminal there.
    void testTerminalSpellings_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("terminal");
        QTest::newRow("T and digit") << "Munich T2"
                                     << "2";
        // The dash after the T is dropped while the letter stays: "T-2A" gives "2A".
        QTest::newRow("T, dash, digit and letter") << "Munich T-2A"
                                                   << "2A";
        QTest::newRow("T in parentheses") << "Munich (T2)"
                                          << "2";
        QTest::newRow("word in parentheses, no space") << "Munich(Terminal 2)"
                                                       << "2";
        // Here the designation stands in front of the word, so the text before "Terminal" is
        // taken.
        QTest::newRow("name before the word") << "Munich (Central Terminal)"
                                              << "Central";
        QTest::newRow("after a comma") << "Munich, terminal 2"
                                       << "2";
        QTest::newRow("after a dash") << "Munich - Terminal 2"
                                      << "2";
        QTest::newRow("after a dash, no spaces") << "Munich-Aerogare 2"
                                                 << "2";
        // A slash does not link a terminal to the name, although a comma and a dash do.
        QTest::newRow("after a slash") << "Munich/Terminal 2"
                                       << "";
        // The terminal has to be on the same line as the name.
        QTest::newRow("on the next line") << "Munich\nTerminal 2"
                                          << "";
    }

    void testTerminalSpellings()
    {
        QFETCH(QString, line);
        QFETCH(QString, terminal);
        // Hamburg gets a line of its own, so that only the Munich spelling differs between rows.
        PdfTree tree({ line + QStringLiteral("\nTo Hamburg") });
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        QCOMPARE(flightOf(result[0]).departureTerminal(), terminal);
    }

    void testTwoWordsOfOneAirport()
    {
        PdfTree tree({ QStringLiteral("From Frankfurt\nHamburg\nFrankfurt am Main") });
        tree.addBarcode(0, pass({ { QStringLiteral("FRA"), QStringLiteral("HAM") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        // Two different finds for one airport are merged: "Frankfurt" appears once, "Main" is
        // added, and the "am" between them is left out.
        QCOMPARE(flightOf(result[0]).departureAirport().name(), QStringLiteral("Frankfurt Main"));
        // "Main" follows the name directly, yet must not be read as a terminal.
        QVERIFY(flightOf(result[0]).departureTerminal().isEmpty());
    }

    void testTimeRules_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QDateTime>("boarding");
        QTest::addColumn<QDateTime>("departure");
        QTest::addColumn<QDateTime>("arrival");

        // A gap of 30 minutes is too short for the flight, so the pair is boarding and departure,
        // and the arrival stays unset.
        QTest::newRow("boarding and departure")
            << "HAM"
            << "Boarding 10:15 Departure 10:45" << local(flightDay, 10, 15) << local(flightDay, 10, 45) << QDateTime();
        // A gap of 60 minutes could be boarding to departure or departure to arrival, so nothing
        // is set.
        QTest::newRow("two times that could be the flight itself")
            << "HAM"
            << "10:15 11:15" << QDateTime() << QDateTime() << QDateTime();
        // 09:25 minus 08:00 is 01:25, the first time on the page, so that one is a duration and
        // not a boarding time.
        QTest::newRow("printed duration") << "HAM"
                                          << "Duration 01:25 Departure 08:00 Arrival 09:25" << QDateTime()
                                          << local(flightDay, 8, 0) << local(flightDay, 9, 25);
        // 06:10 is the earliest time on the clock and is printed first, yet it belongs behind
        // 23:00 and so falls on 16 March.
        QTest::newRow("arrival the next day")
            << "JFK"
            << "New York Kennedy\nArrival 06:10 Boarding 22:30 Departure 23:00" << local(flightDay, 22, 30)
            << local(flightDay, 23, 0) << local(flightDay.addDays(1), 6, 10);
        // The first gap is 60 minutes again, but the third time settles it. The flight takes
        // 01:25, which is not 07:00, so the first time is no duration.
        QTest::newRow("boarding an hour before departure")
            << "HAM"
            << "Boarding 07:00 Departure 08:00 Arrival 09:25" << local(flightDay, 7, 0) << local(flightDay, 8, 0)
            << local(flightDay, 9, 25);
        // The printed label does not help: a single time is never enough.
        QTest::newRow("one time") << "HAM"
                                  << "Departure 08:00" << QDateTime() << QDateTime() << QDateTime();
        QTest::newRow("four times") << "HAM"
                                    << "07:00 07:35 08:00 09:25" << QDateTime() << QDateTime() << QDateTime();
        // The first time belongs to 16 March, not to the day of the flight, so it cannot pair up
        // with 10:45.
        QTest::newRow("date-time of another day")
            << "HAM"
            << "16.03.2024 10:15 Departure 10:45" << QDateTime() << QDateTime() << QDateTime();
        // With the matching date, 10:15 counts like a bare time and the outcome is that of the
        // first row.
        QTest::newRow("date-time of the flight day") << "HAM"
                                                     << "15.03.2024 10:15 Departure 10:45" << local(flightDay, 10, 15)
                                                     << local(flightDay, 10, 45) << QDateTime();
    }

    void testTimeRules()
    {
        QFETCH(QString, to);
        QFETCH(QString, page);
        QFETCH(QDateTime, boarding);
        QFETCH(QDateTime, departure);
        QFETCH(QDateTime, arrival);

        // Both default airports are always printed. In the JFK row Hamburg is not on the pass, and
        // the row's own text names the arrival instead.
        PdfTree tree({ QStringLiteral("Munich\nHamburg\n") + page });
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), to } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        const auto flight = flightOf(result[0]);
        // A row expecting no time holds a default QDateTime, which equals a field that was never
        // set.
        QCOMPARE(flight.boardingTime(), boarding);
        QCOMPARE(flight.departureTime(), departure);
        QCOMPARE(flight.arrivalTime(), arrival);
    }

    void testNoTimesWithoutTwoAirports()
    {
        // Three airports: names and terminals, but no times.
        PdfTree tree({ QStringLiteral("Munich T2\nHamburg\nFrankfurt\nBoarding 07:35 Departure 08:00 Arrival 09:25") });
        tree.addBarcode(0,
            pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") },
                { QStringLiteral("HAM"), QStringLiteral("FRA") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 2);
        QCOMPARE(flightOf(result[0]).departureTerminal(), QStringLiteral("2"));
        QCOMPARE(flightOf(result[1]).arrivalAirport().name(), QStringLiteral("Frankfurt"));
        // testNamesTerminalsAndTimes() accepts these same three times, so it is the third airport
        // that rules them out here.
        for (const auto &res : result) {
            QVERIFY(!flightOf(res).departureTime().isValid());
        }
    }

    void testReturnFlightGetsNoTimes()
    {
        // Two legs between the same two airports: the page's times cannot belong to both.
        PdfTree tree({ QStringLiteral("Munich\nHamburg\nBoarding 10:15 Departure 10:45") });
        tree.addBarcode(0,
            pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") },
                { QStringLiteral("HAM"), QStringLiteral("MUC") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 2);
        // Names are still filled in for the way back, with the roles of the two airports swapped.
        QCOMPARE(flightOf(result[1]).departureAirport().name(), QStringLiteral("Hamburg"));
        for (const auto &res : result) {
            QVERIFY(!flightOf(res).boardingTime().isValid());
            QVERIFY(!flightOf(res).departureTime().isValid());
        }
    }

    void testExistingTimesKept()
    {
        PdfTree tree({ QStringLiteral("Munich\nHamburg\nBoarding 10:15 Departure 10:45") });
        auto bcbp = tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        // The result is unpacked, changed and stored again layer by layer, because each step works
        // on a copy.
        auto res = bcbp.result().result()[0].value<FlightReservation>();
        auto flight = flightOf(res);
        flight.setDepartureTime(local(flightDay, 12, 0));
        res.setReservationFor(QVariant::fromValue(flight));
        bcbp.setResult(QVector<QVariant> { QVariant::fromValue(res) });

        const auto result = tree.extract();
        QCOMPARE(result.size(), 1);
        // One time that is already there blocks all times from the page, even the boarding time
        // that was still free. The names are added regardless.
        QVERIFY(!flightOf(result[0]).boardingTime().isValid());
        QCOMPARE(flightOf(result[0]).departureTime(), local(flightDay, 12, 0));
        QCOMPARE(flightOf(result[0]).departureAirport().name(), QStringLiteral("Munich"));
    }

    void testOtherObjectsPassedThrough()
    {
        PdfTree tree({ QStringLiteral("Munich\nHamburg") });
        auto bcbp = tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        Ticket ticket;
        ticket.setName(QStringLiteral("Lounge access"));
        bcbp.addResult(QVector<QVariant> { QVariant::fromValue(ticket) });

        // The ticket comes out unchanged and behind the reservation, in the order the barcode node
        // held them.
        const auto result = tree.extractor.extract(tree.node, nullptr).result();
        QCOMPARE(result.size(), 2);
        QCOMPARE(result[0].value<FlightReservation>().reservationFor().value<Flight>().arrivalAirport().name(),
            QStringLiteral("Hamburg"));
        QCOMPARE(result[1].userType(), qMetaTypeId<Ticket>());
        QCOMPARE(result[1].value<Ticket>().name(), QStringLiteral("Lounge access"));
    }

    void testPageOrder()
    {
        // Each page names only the two airports of its own leg, so correct names also show that
        // each barcode was matched with the text of its own page.
        PdfTree tree({ QStringLiteral("Munich\nHamburg"), QStringLiteral("Hamburg\nFrankfurt"),
            QStringLiteral("Frankfurt\nMunich") });
        // Added in the order 2, 0, 1, so the expected order 0, 1, 2 has to come from the page
        // index and not from the tree.
        tree.addBarcode(2, pass({ { QStringLiteral("FRA"), QStringLiteral("MUC") } }));
        tree.addBarcode(0, pass({ { QStringLiteral("MUC"), QStringLiteral("HAM") } }));
        tree.addBarcode(1, pass({ { QStringLiteral("HAM"), QStringLiteral("FRA") } }));
        // A barcode node without a page is left out.
        tree.addBarcode(QVariant(), pass({ { QStringLiteral("MUC"), QStringLiteral("FRA") } }));
        const auto result = tree.extract();
        QCOMPARE(result.size(), 3);
        QCOMPARE(flightOf(result[0]).departureAirport().iataCode(), QStringLiteral("MUC"));
        QCOMPARE(flightOf(result[0]).departureAirport().name(), QStringLiteral("Munich"));
        QCOMPARE(flightOf(result[1]).departureAirport().iataCode(), QStringLiteral("HAM"));
        QCOMPARE(flightOf(result[1]).arrivalAirport().name(), QStringLiteral("Frankfurt"));
        QCOMPARE(flightOf(result[2]).departureAirport().iataCode(), QStringLiteral("FRA"));
        QCOMPARE(flightOf(result[2]).arrivalAirport().name(), QStringLiteral("Munich"));
    }
};

// Drawing text with fonts needs a QGuiApplication, so the variant without a GUI will not do here.
QTEST_MAIN(GenericBoardingPassExtractorTest)
#include "genericboardingpassextractortest.moc"
