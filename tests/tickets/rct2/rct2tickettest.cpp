/*
 * Checks how an RCT2 ticket object turns a 9183 text layout into a type, title, dates, names,
 * stations and reservation details. Each test passes row and column texts to one helper, which
 * encodes them as a record, reads that back as block and layout and puts the ticket on top, so
 * parsing and interpretation run together. Larger sets of cases sit in tables: a _data slot names
 * the columns, and the slot it belongs to fetches them once per row. The cell positions matter as
 * much as the words, since fields are found by position.
 */
#include "tickets/rct2/rct2ticket.h"

#include "support/uic9183builder.h"

#include <QMetaProperty>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
using Texts = QVector<Uic9183LayoutText>;

// One one-line field per text, as wide as the text.
Rct2Ticket ticket(const Texts &texts, const QByteArray &standard = "RCT2")
{
    // Offset 0 makes the block start at the first byte of the record just built. The standard name
    // ends up in that record, which is how "PLAI" yields a ticket that reports itself invalid.
    return Rct2Ticket(Uic9183TicketLayout(Uic9183Block(uic9183Rct2Record(texts, standard), 0)));
}
} // namespace

// Lets the test tables store and fetch this type. The macro specialises a template of the global
// namespace, so it has to stand outside the anonymous one.
Q_DECLARE_METATYPE(Texts)

class Rct2TicketTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testValidity()
    {
        QVERIFY(ticket({ { 0, 0, "x" } }).isValid());
        QVERIFY(!ticket({ { 0, 0, "x" } }, "PLAI").isValid());
        // No layout stands behind a default-constructed ticket, so the getters have to fall back
        // to Unknown, an empty string and an invalid time.
        const Rct2Ticket empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.type(), Rct2Ticket::Unknown);
        QCOMPARE(empty.title(), QString());
        QVERIFY(!empty.outboundDepartureTime().isValid());
        // Every property is readable by name.
        const auto &mo = Rct2Ticket::staticMetaObject;
        // The count includes inherited properties; adding or removing one means changing this
        // number.
        QCOMPARE(mo.propertyCount(), 17);
        // Fails on a renamed property too: an unknown name gives index -1 and with it an invalid
        // property, which is no enum.
        QVERIFY(mo.property(mo.indexOfProperty("type")).isEnumType());
    }

    void testType_data()
    {
        QTest::addColumn<Texts>("texts");
        // The enum travels as int, so it needs no metatype of its own for the table.
        QTest::addColumn<int>("type");
        // The text contains TICKET and RESERVATION as well, so the combined form has to be tried
        // before either single word.
        QTest::newRow("combined keyword before its parts")
            << Texts { { 0, 14, "TICKET + RESERVATION" } } << int(Rct2Ticket::TransportReservation);
        // Both words occur, but not in a combined form, so a single type has to win: Transport,
        // not TransportReservation.
        QTest::newRow("contained keywords: the earlier row wins")
            << Texts { { 0, 14, "Fahrkarte und Reservierung" } } << int(Rct2Ticket::Transport);
        QTest::newRow("second row") << Texts { { 1, 14, "AUFPREIS" } } << int(Rct2Ticket::Upgrade);
        QTest::newRow("keyword with a blank only from the fields")
            << Texts { { 0, 20, "CESTOVNY LISTOK" } } << int(Rct2Ticket::Transport);
        QTest::newRow("rail pass") << Texts { { 0, 14, "INTERRAIL GLOBAL PASS" } } << int(Rct2Ticket::RailPass);
        QTest::newRow("reservation") << Texts { { 0, 14, "Helyjegy" } } << int(Rct2Ticket::Reservation);
        QTest::newRow("no keyword") << Texts { { 0, 14, "BORDKARTE" } } << int(Rct2Ticket::Unknown);
    }
    void testType()
    {
        QFETCH(Texts, texts);
        QFETCH(int, type);
        QCOMPARE(int(ticket(texts).type()), type);
    }

    void testFirstDayOfValidity_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDate>("expected");
        // Of two dates the first one counts. The year 21 has to become 2021, whereas Qt's own
        // two-digit parsing would give 1921.
        QTest::newRow("two-digit years") << QByteArray("Gültig 05.03.21 bis 04.04.21") << QDate(2021, 3, 5);
        QTest::newRow("four-digit year") << QByteArray("05.03.2021") << QDate(2021, 3, 5);
        // Without day and month the validity begins on 1 January.
        QTest::newRow("year only") << QByteArray("2021") << QDate(2021, 1, 1);
        QTest::newRow("no digit") << QByteArray("ab sofort") << QDate();
    }
    void testFirstDayOfValidity()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDate, expected);
        QCOMPARE(ticket({ { 3, 1, text } }).firstDayOfValidity(), expected);
    }

    void testJourneyTimes_data()
    {
        QTest::addColumn<QByteArray>("validity");
        QTest::addColumn<QDateTime>("context");
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QDateTime>("expected");
        // Journey fields carry day and month only; this validity date supplies the year.
        const QByteArray base("20.12.2021");
        // 3 January 2021 would lie before 20 December 2021, so the year moves on to 2022. In the
        // next row 24 December is after the base and stays in 2021.
        QTest::newRow("before the base date: next year") << base << QDateTime() << QByteArray("03.01")
                                                         << QByteArray("07:15") << QDateTime({ 2022, 1, 3 }, { 7, 15 });
        QTest::newRow("dotted time") << base << QDateTime() << QByteArray("24.12") << QByteArray("23.30")
                                     << QDateTime({ 2021, 12, 24 }, { 23, 30 });
        QTest::newRow("no time: midnight")
            << base << QDateTime() << QByteArray("24/12") << QByteArray() << QDateTime({ 2021, 12, 24 }, { 0, 0 });
        // 2023 has no 29 February, so an invalid date in the base year must not end the search
        // before 2024 is tried.
        QTest::newRow("29 February in the following leap year")
            << QByteArray("20.12.2023") << QDateTime() << QByteArray("29.02") << QByteArray("10:00")
            << QDateTime({ 2024, 2, 29 }, { 10, 0 });
        QTest::newRow("29 February in a leap base year")
            << QByteArray("01.01.2024") << QDateTime() << QByteArray("29-02") << QByteArray("10:00")
            << QDateTime({ 2024, 2, 29 }, { 10, 0 });
        // With no validity text the context date takes over as the base: 1 May 2023 makes "02.05"
        // 2 May 2023.
        QTest::newRow("context date without validity")
            << QByteArray() << QDateTime({ 2023, 5, 1 }, { 9, 0 }) << QByteArray("02.05") << QByteArray("08:00")
            << QDateTime({ 2023, 5, 2 }, { 8, 0 });
        QTest::newRow("no base date") << QByteArray() << QDateTime() << QByteArray("02.05") << QByteArray("08:00")
                                      << QDateTime();
        QTest::newRow("no date") << base << QDateTime() << QByteArray("xx.05") << QByteArray("08:00") << QDateTime();
        // The day needs two digits; "3.01" is refused rather than read as 3 January.
        QTest::newRow("one-digit day") << base << QDateTime() << QByteArray("3.01") << QByteArray("08:00")
                                       << QDateTime();
        // No year has this day, so moving on to the next one cannot help and the time stays
        // invalid.
        QTest::newRow("31 April") << base << QDateTime() << QByteArray("31.04") << QByteArray("08:00") << QDateTime();
    }
    void testJourneyTimes()
    {
        QFETCH(QByteArray, validity);
        QFETCH(QDateTime, context);
        QFETCH(QByteArray, day);
        QFETCH(QByteArray, time);
        QFETCH(QDateTime, expected);
        Texts texts;
        // An empty value leaves the text out of the layout altogether, which is how the tables
        // express a missing field.
        if (!validity.isEmpty()) {
            texts.push_back({ 3, 1, validity });
        }
        // Outbound departure and return arrival read the same texts at their own places.
        texts.push_back({ 6, 1, day });
        texts.push_back({ 7, 52, day });
        if (!time.isEmpty()) {
            texts.push_back({ 6, 7, time });
            texts.push_back({ 7, 58, time });
        }
        auto t = ticket(texts);
        // The copy is taken before the context date is set, and the values are read from the copy.
        // The row with a context date and no validity passes only if copies share that state.
        const auto copy = t;
        t.setContextDate(context);
        const auto outbound = copy.outboundDepartureTime();
        QCOMPARE(outbound, expected);
        // Checked separately because comparing two QDateTime values compares the instants, not the
        // time specs.
        QCOMPARE(outbound.timeSpec(), Qt::LocalTime);
        QCOMPARE(copy.returnArrivalTime(), expected);
        // No row fills the outbound arrival cells, so this getter must not borrow the departure's
        // date.
        QVERIFY(!copy.outboundArrivalTime().isValid());
    }

    void testStationsAndNames()
    {
        // Row 6 holds the outbound journey, row 7 the return. A field of nothing but asterisks
        // counts as empty ("*****", "**"), while "*Halle*" has other characters and keeps its
        // asterisks.
        const auto t = ticket({ { 0, 14, "FAHRKARTE" }, { 0, 52, "Erika Mustermann" }, { 6, 13, "Frankfurt(Main)" },
            { 6, 34, "Berlin Hbf" }, { 6, 66, "2" }, { 7, 12, "*****" }, { 7, 34, "*Halle*" }, { 7, 66, "**" } });
        QCOMPARE(t.type(), Rct2Ticket::Transport);
        QCOMPARE(t.title(), QStringLiteral("FAHRKARTE"));
        QCOMPARE(t.passengerName(), QStringLiteral("Erika Mustermann"));
        QCOMPARE(t.outboundDepartureStation(), QStringLiteral("Frankfurt(Main)"));
        QCOMPARE(t.outboundArrivalStation(), QStringLiteral("Berlin Hbf"));
        QCOMPARE(t.outboundClass(), QStringLiteral("2"));
        QCOMPARE(t.returnDepartureStation(), QString());
        QCOMPARE(t.returnArrivalStation(), QStringLiteral("*Halle*"));
        QCOMPARE(t.returnClass(), QString());

        // A digit in the passenger field is no name; a pass has no stations and a title as printed.
        const auto pass = ticket({ { 1, 14, "INTERRAIL" }, { 0, 18, " Global Pass" }, { 0, 52, "ID 4711" },
            { 6, 13, "Wien" }, { 6, 34, "Graz" } });
        // The type comes from the keyword in row 1 although row 0 also has text, and the title
        // below still comes from row 0.
        QCOMPARE(pass.type(), Rct2Ticket::RailPass);
        QCOMPARE(pass.title(), QStringLiteral(" Global Pass"));
        QCOMPARE(pass.passengerName(), QString());
        QCOMPARE(pass.outboundDepartureStation(), QString());
        QCOMPARE(pass.outboundArrivalStation(), QString());

        // A text at column 15 makes the whole first row the title (the layout pads from the row's start).
        QCOMPARE(ticket({ { 0, 0, "ABC" }, { 0, 15, "TICKET" } }).title(),
            QLatin1String("ABC") + QString(15, QLatin1Char(' ')) + QLatin1String("TICKET"));
        // Nothing is printed in row 0, so the title is taken from row 1.
        QCOMPARE(ticket({ { 1, 18, "Sparpreis" } }).title(), QStringLiteral("Sparpreis"));
    }

    void testReservationLine_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("train");
        QTest::addColumn<QString>("coach");
        QTest::addColumn<QString>("seat");
        // The category is printed behind the number but goes in front of it in the result: "1234
        // ICE" becomes "ICE 1234".
        QTest::newRow("with category") << Texts { { 0, 14, "RESERVIERUNG" },
            { 8, 0, "ZUG 1234 ICE WAGEN 12 PLATZ 45, 46" } }
                                       << QStringLiteral("ICE 1234") << QStringLiteral("12")
                                       << QStringLiteral("45, 46");
        // Keywords match in any case. The blank that joins category and number remains when the
        // category is missing, hence " 1234".
        QTest::newRow("without category, lower case")
            << Texts { { 0, 14, "TICKET+RESERVATION" }, { 8, 0, "zug 1234 wagen 12 platz 45" } }
            << QStringLiteral(" 1234") << QStringLiteral("12") << QStringLiteral("45");
        // The ticket type decides how much of the line is used: an upgrade gives the train but
        // neither coach nor seat, and a plain transport ticket in the next row gives nothing.
        QTest::newRow("upgrade: train only")
            << Texts { { 0, 14, "UPGRADE" }, { 8, 0, "ZUG 1234 ICE WAGEN 12 PLATZ 45" } } << QStringLiteral("ICE 1234")
            << QString() << QString();
        QTest::newRow("transport: nothing")
            << Texts { { 0, 14, "FAHRKARTE" }, { 8, 0, "ZUG 1234 ICE WAGEN 12 PLATZ 45" } } << QString() << QString()
            << QString();
        // Without the ZUG/WAGEN/PLATZ wording, columns decide. "TGV 96" fills columns 1 to 6 and
        // "12" columns 7 and 8, so the number 9612 spans both texts. TGV is left out, and IC from
        // column 13 goes in front.
        QTest::newRow("fixed columns") << Texts { { 0, 14, "RESERVATION" }, { 8, 1, "TGV 96" }, { 8, 7, "12" },
            { 8, 13, "IC" }, { 8, 26, "5" }, { 8, 48, "63 Fenster" } }
                                       << QStringLiteral("IC 9612") << QStringLiteral("5")
                                       << QStringLiteral("63 Fenster");
        // Row 8 has no seat text, so rows 9 and 10 are joined and runs of blanks shrink to one:
        // "11   12" and " 13" give "11 12 13".
        QTest::newRow("seat from the two lines below")
            << Texts { { 0, 14, "RESERVATION" }, { 8, 7, "ICE9" }, { 9, 32, "11   12" }, { 10, 32, " 13" } }
            << QStringLiteral("ICE9") << QString() << QStringLiteral("11 12 13");
    }
    void testReservationLine()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, train);
        QFETCH(QString, coach);
        QFETCH(QString, seat);
        const auto t = ticket(texts);
        QCOMPARE(t.trainNumber(), train);
        QCOMPARE(t.coachNumber(), coach);
        QCOMPARE(t.seatNumber(), seat);
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc output has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(Rct2TicketTest)
#include "rct2tickettest.moc"
