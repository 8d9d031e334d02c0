/*
 * Checks the header record and the layout record on their own, without a parser around them.
 * block() makes a single record, and layout() builds on it to wrap a run of fields. The layout
 * tests build on each other: first the chain of fields from firstField() and next(), then the
 * choice of fields by rectangle, then the text put together from those fields. Many values are
 * read by property name, so the names that scripts depend on are tested along with the decoding.
 */
#include "tickets/uic9183/uic9183block.h"
#include "tickets/uic9183/uic9183head.h"
#include "tickets/uic9183/uic9183ticketlayout.h"

#include "support/gadgetproperty.h"
#include "support/uic9183builder.h"

#include <QMetaProperty>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The array holds nothing but this record, which is why the block starts at offset 0.
Uic9183Block block(const QByteArray &id, int version, const QByteArray &content)
{
    return Uic9183Block(uic9183Record(id, version, content), 0);
}

// The count is only what the record declares and is not worked out from the fields. testFieldWalk
// leaves it at 1 for payloads with two fields and still gets both, so the walk follows the bytes
// and not this number.
Uic9183TicketLayout layout(const QByteArray &fields, int count = 1)
{
    return Uic9183TicketLayout(block("U_TLAY", 1, uic9183LayoutContent("RCT2", count, fields)));
}

QStringList texts(const QVector<Uic9183TicketLayoutField> &fields)
{
    QStringList out;
    for (const auto &field : fields) {
        out.push_back(field.text());
    }
    return out;
}

// A null field ends the loop, whether the record has run out or the first field could not be read.
// Only the warnings tell the two apart, which is why testFieldWalk lists them for each row.
QStringList walk(const Uic9183TicketLayout &layout)
{
    QStringList out;
    for (auto field = layout.firstField(); !field.isNull(); field = field.next()) {
        out.push_back(field.text());
    }
    return out;
}
} // namespace

class Uic9183RecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testHead()
    {
        const Uic9183Head head(
            block("U_HEAD", 1, uic9183HeadContent("1080", "QX7ABC", "311220231545", '3', "DE", "FR")));
        QVERIFY(head.isValid());
        const auto &mo = Uic9183Head::staticMetaObject;
        QCOMPARE(gadgetProperty(mo, &head, "issuerCompanyCodeNumeric"), QVariant(1080));
        QCOMPARE(gadgetProperty(mo, &head, "issuerCompanyCodeString"), QVariant(QStringLiteral("1080")));
        // The header hands out the key with its padding, 20 characters in all. Trimming is left to
        // the users of the header.
        QCOMPARE(gadgetProperty(mo, &head, "ticketKey"), QVariant(QStringLiteral("QX7ABC").leftJustified(20)));
        QCOMPARE(gadgetProperty(mo, &head, "issuingDateTime"),
            QVariant(QDateTime(QDate(2023, 12, 31), QTime(15, 45), Qt::LocalTime)));
        QCOMPARE(gadgetProperty(mo, &head, "flags"), QVariant(3));
        QCOMPARE(gadgetProperty(mo, &head, "primaryLanguage"), QVariant(QStringLiteral("DE")));
        QCOMPARE(gadgetProperty(mo, &head, "secondaryLanguage"), QVariant(QStringLiteral("FR")));
        QCOMPARE(QByteArray(Uic9183Head::RecordId), QByteArray("U_HEAD"));

        // Day 32 spoils only the date. The header as a whole stays valid, so its other fields can
        // still be used and a caller has to check the date separately.
        const Uic9183Head badDate(block("U_HEAD", 1, uic9183HeadContent("1080", "QX7ABC", "321220231545")));
        QVERIFY(badDate.isValid());
        QVERIFY(!badDate.issuingDateTime().isValid());
    }

    void testHeadIssuingDateTime_data()
    {
        // The rows carry no expected result, because the test works it out with Qt. They cover the
        // calendar and clock limits, such as 29 February in 2024 and 2023 or hour 24, and
        // characters that are not digits.
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("valid") << QByteArray("311220231545");
        QTest::newRow("29 February of a leap year") << QByteArray("290220240000");
        QTest::newRow("29 February of a common year") << QByteArray("290220230000");
        QTest::newRow("hour 24") << QByteArray("010120242400");
        QTest::newRow("minute 60") << QByteArray("010120241260");
        QTest::newRow("month 13") << QByteArray("011320241200");
        QTest::newRow("day 0") << QByteArray("000120241200");
        QTest::newRow("blank inside") << QByteArray("0101 0241200");
        QTest::newRow("letters") << QByteArray("ABCDEFGHIJKL");
        // An ordinary integer conversion would accept "+1" as 1. This row holds the reading by
        // digits to whatever Qt makes of such a field.
        QTest::newRow("sign") << QByteArray("+1012024120+");
        QTest::newRow("blank") << QByteArray("            ");
    }
    void testHeadIssuingDateTime()
    {
        // Read digit by digit for speed, with the results of Qt's parser of the same format.
        QFETCH(QByteArray, field);
        const Uic9183Head head(block("U_HEAD", 1, uic9183HeadContent("1080", "QX7ABC", field)));
        const auto expected = QDateTime::fromString(QString::fromLatin1(field), QStringLiteral("ddMMyyyyhhmm"));
        QCOMPARE(head.issuingDateTime(), expected);
        // Validity is compared as well, because two invalid values have no moment in time that an
        // equality check could be about.
        QCOMPARE(head.issuingDateTime().isValid(), expected.isValid());
    }

    void testInvalidHead_data()
    {
        QTest::addColumn<Uic9183Block>("block");
        // The length has to be exact: 12 bytes of record header and 41 of content make 53. One
        // blank more gives 54, and content cut to 40 bytes gives 52; both are refused.
        QTest::newRow("length 54") << block("U_HEAD", 1, uic9183HeadContent() + ' ');
        QTest::newRow("length 52") << block("U_HEAD", 1, uic9183HeadContent().left(40));
        QTest::newRow("version 2") << block("U_HEAD", 2, uic9183HeadContent());
        QTest::newRow("null block") << Uic9183Block();
    }
    void testInvalidHead()
    {
        QFETCH(Uic9183Block, block);
        const Uic9183Head head(block);
        QVERIFY(!head.isValid());
        // The getters of an invalid header can still be called and give 0, an empty string or an
        // invalid date, so nothing of the refused content gets through.
        QCOMPARE(head.issuerCompanyCodeNumeric(), 0);
        QCOMPARE(head.ticketKey(), QString());
        QVERIFY(!head.issuingDateTime().isValid());
    }

    void testLayoutRecord()
    {
        // Row, column, height, width and format are given five different numbers, so two swapped
        // fields would be noticed. The size of 3 is the length of "ABC".
        const auto valid = layout(uic9183LayoutField(1, 2, 3, 4, "ABC", 5));
        QVERIFY(valid.isValid());
        QCOMPARE(
            gadgetProperty(Uic9183TicketLayout::staticMetaObject, &valid, "type"), QVariant(QStringLiteral("RCT2")));
        QCOMPARE(QByteArray(Uic9183TicketLayout::RecordId), QByteArray("U_TLAY"));

        const auto field = gadgetProperty(Uic9183TicketLayout::staticMetaObject, &valid, "firstField")
                               .value<Uic9183TicketLayoutField>();
        const auto &mo = Uic9183TicketLayoutField::staticMetaObject;
        QCOMPARE(gadgetProperty(mo, &field, "row"), QVariant(1));
        QCOMPARE(gadgetProperty(mo, &field, "column"), QVariant(2));
        QCOMPARE(gadgetProperty(mo, &field, "height"), QVariant(3));
        QCOMPARE(gadgetProperty(mo, &field, "width"), QVariant(4));
        QCOMPARE(gadgetProperty(mo, &field, "format"), QVariant(5));
        QCOMPARE(gadgetProperty(mo, &field, "size"), QVariant(3));
        QCOMPARE(gadgetProperty(mo, &field, "text"), QVariant(QStringLiteral("ABC")));
        QCOMPARE(gadgetProperty(mo, &field, "isNull"), QVariant(false));
        QVERIFY(gadgetProperty(mo, &field, "next").value<Uic9183TicketLayoutField>().isNull());

        // A version-2 record is no valid layout but its fields are still read.
        const Uic9183TicketLayout version2(
            block("U_TLAY", 2, uic9183LayoutContent("RCT2", 1, uic9183LayoutField(0, 0, 1, 3, "ABC"))));
        QVERIFY(!version2.isValid());
        QCOMPARE(walk(version2), QStringList({ QStringLiteral("ABC") }));

        // 20 bytes: no room for a field; every query is empty.
        const Uic9183TicketLayout tooShort(block("U_TLAY", 1, "RCT20000"));
        QVERIFY(!tooShort.isValid());
        QVERIFY(tooShort.firstField().isNull());
        QCOMPARE(tooShort.size(), QSize(0, 0));
        // Even without any field the text has one line for each row asked for: three rows give two
        // line breaks. Callers can count on the number of lines.
        QCOMPARE(tooShort.text(0, 0, 10, 3), QStringLiteral("\n\n"));
        QVERIFY(!Uic9183TicketLayout().isValid());
        QCOMPARE(Uic9183TicketLayout().text(0, 0, 10, 2), QStringLiteral("\n"));
    }

    void testFieldWalk_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("warnings");

        const QByteArray a = uic9183LayoutField(0, 0, 1, 5, "AAA");
        const QByteArray b = uic9183LayoutField(1, 0, 1, 5, "BB\nB");
        const QByteArray empty = uic9183LayoutField(2, 0, 1, 5, "");
        // 13 is the size of a field without text: two digits each for row, column, height and
        // width, one for the format and four for the length. Positions in the hand-written fields
        // below follow from this.
        const QString tooSmall = QStringLiteral("Found too small U_TLAY field: 13");
        const QString badFormat = QStringLiteral("Found U_TLAY field with invalid format");

        QTest::newRow("to the end") << a + b << QStringList({ QStringLiteral("AAA"), QStringLiteral("BB\nB") })
                                    << QStringList();
        // A field is read only if more than 13 bytes are left. An empty field at the very end is
        // therefore dropped silently, while with one more byte behind it the next row gets it with
        // an empty text. As the first field it is refused too, but with a warning.
        QTest::newRow("empty last field") << a + empty << QStringList({ QStringLiteral("AAA") }) << QStringList();
        QTest::newRow("empty field, one more byte")
            << a + empty + "x" << QStringList({ QStringLiteral("AAA"), QString() }) << QStringList();
        QTest::newRow("empty first field") << empty << QStringList() << QStringList({ tooSmall });
        // After a field, the search for the next one moves on byte by byte. Each of the three junk
        // bytes fails as a start and logs one warning, then the second field is found intact.
        QTest::newRow("three junk bytes")
            << a + "x#-" + b << QStringList({ QStringLiteral("AAA"), QStringLiteral("BB\nB") })
            << QStringList({ badFormat, badFormat, badFormat });
        // Only the format digit may be anything.
        QTest::newRow("format not checked")
            << QByteArray("00000501X0003ABC") << QStringList({ QStringLiteral("ABC") }) << QStringList();
        QTest::newRow("letter in the width")
            << QByteArray("0000050X10003ABC") << QStringList() << QStringList({ badFormat });
        // The first number is the size the field claims, 13 + 4 = 17, and the second is the whole
        // record: 12 bytes of header, 8 of layout data and 16 of field make 36. The field starts
        // at 20 and would end at 37. In the next row the numbers are 13 + 99 = 112 and 36 + 16 =
        // 52.
        QTest::newRow("text past the end")
            << QByteArray("0000051000004ABC") << QStringList()
            << QStringList({ QStringLiteral("Found U_TLAY field with invalid size 17 36") });
        // Only next() looks further: a broken first field hides the rest.
        QTest::newRow("broken first field") << "0000051000099ABC"
                + a << QStringList() << QStringList({ QStringLiteral("Found U_TLAY field with invalid size 112 52") });

        // Some issuers count the text's length in characters, not in bytes.
        const QByteArray station = QStringLiteral("K\u00f8benhavn H").toUtf8();
        // Writes a field with a length of the caller's choice. The station name has 11 characters
        // but takes 12 bytes in UTF-8, so a length of 11 is right for characters and one short for
        // bytes.
        const auto counted = [](const QByteArray &text, int length) {
            return "000001110" + QByteArray::number(length).rightJustified(4, '0') + text;
        };
        const QString stationText = QString::fromUtf8(station);
        // Taken as bytes, 11 would stop before the final H, where no field starts. Taken as
        // characters it ends exactly where the next field begins, so that reading is used. In the
        // following row the end of the record plays the same part.
        QTest::newRow("characters, then a field")
            << counted(station, 11) + b << QStringList({ stationText, QStringLiteral("BB\nB") }) << QStringList();
        QTest::newRow("characters, last field")
            << a + counted(station, 11) << QStringList({ QStringLiteral("AAA"), stationText }) << QStringList();
        // The text takes four bytes, and a length of 3 would cut the last character in half.
        // Counted in characters it reaches the end of the record.
        QTest::newRow("bytes ending inside a character")
            << counted(QStringLiteral("ab\u00f8").toUtf8(), 3) << QStringList({ QStringLiteral("ab\u00f8") })
            << QStringList();
        QTest::newRow("bytes, non-ASCII text")
            << uic9183LayoutField(0, 0, 1, 11, station) + b << QStringList({ stationText, QStringLiteral("BB\nB") })
            << QStringList();
        // The byte count is kept where counting characters lands on no field either.
        QTest::newRow("neither count lands on a field")
            << counted(station, 11) + "x" + b
            << QStringList({ QStringLiteral("K\u00f8benhavn "), QStringLiteral("BB\nB") })
            << QStringList({ badFormat, badFormat });
    }
    void testFieldWalk()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, warnings);
        // All expected messages have to be announced before the walk starts, and a text that is
        // logged three times has to be announced three times.
        for (const auto &warning : warnings) {
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        }
        QCOMPARE(walk(layout(fields)), texts);
    }

    void testRectangles_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QRect>("rect"); // x = column, y = row
        QTest::addColumn<bool>("intersects");
        QTest::addColumn<bool>("contained");

        // Height and width 0: one line, as wide as the text.
        const QByteArray textWide = uic9183LayoutField(2, 10, 0, 0, "ABC");
        QTest::newRow("text width, last column") << textWide << QRect(12, 2, 1, 1) << true << false;
        // A field may stick out by two columns on the right and still count as contained: it ends
        // in column 12 while the rectangle ends in 10. The two rows below mark the limit for
        // columns 0 to 9, where an end in column 11 passes and one in 12 does not.
        QTest::newRow("text width, two columns over the right edge") << textWide << QRect(10, 2, 1, 1) << true << true;
        QTest::newRow("text width, past it") << textWide << QRect(13, 2, 1, 1) << false << false;
        QTest::newRow("height 0, line below") << textWide << QRect(10, 3, 5, 1) << false << false;

        QTest::newRow("last column 11 in 0-9")
            << uic9183LayoutField(0, 8, 1, 4, "X") << QRect(0, 0, 10, 1) << true << true;
        QTest::newRow("last column 12 in 0-9")
            << uic9183LayoutField(0, 9, 1, 4, "X") << QRect(0, 0, 10, 1) << true << false;
        // There is no such tolerance on the left. The field begins in column 4, one before the
        // rectangle, so it is met but not contained.
        QTest::newRow("starts left of it")
            << uic9183LayoutField(0, 4, 1, 4, "X") << QRect(5, 0, 10, 1) << true << false;
        QTest::newRow("starts right of it")
            << uic9183LayoutField(0, 15, 1, 4, "X") << QRect(5, 0, 10, 1) << false << false;
        const QByteArray twoLines = uic9183LayoutField(3, 0, 2, 5, "X");
        QTest::newRow("two lines, both inside") << twoLines << QRect(0, 3, 5, 2) << true << true;
        QTest::newRow("two lines, second outside") << twoLines << QRect(0, 3, 5, 1) << true << false;
        QTest::newRow("two lines, first outside") << twoLines << QRect(0, 4, 5, 3) << true << false;
        QTest::newRow("two lines, above") << twoLines << QRect(0, 5, 5, 3) << false << false;
    }
    void testRectangles()
    {
        QFETCH(QByteArray, field);
        QFETCH(QRect, rect);
        QFETCH(bool, intersects);
        QFETCH(bool, contained);

        // The extra field at row 9, column 50 lies outside all the rectangles above. It comes
        // first, so the search has to go past a field that does not fit, and a result of
        // everything would give the wrong count.
        const auto l = layout(uic9183LayoutField(9, 50, 1, 1, "other") + field, 2);
        // These calls take row, column, width and height, so y comes before x. Passing the QRect
        // values in their usual order would swap the two axes.
        const auto found = l.fields(rect.y(), rect.x(), rect.width(), rect.height());
        QCOMPARE(found.size(), intersects ? 1 : 0);
        QCOMPARE(l.containedFields(rect.y(), rect.x(), rect.width(), rect.height()).size(), contained ? 1 : 0);
    }

    void testFieldOrder()
    {
        const auto l = layout(uic9183LayoutField(1, 0, 1, 3, "B") + uic9183LayoutField(0, 0, 1, 3, "A")
                + uic9183LayoutField(0, 3, 1, 3, "C"),
            3);
        QCOMPARE(texts(l.fields(0, 0, 10, 2)),
            QStringList({ QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C") }));
        QCOMPARE(texts(l.containedFields(0, 0, 3, 2)), QStringList({ QStringLiteral("B"), QStringLiteral("A") }));
        QCOMPARE(l.size(), QSize(6, 2));

        // Width 0 does not count for the size; height 0 counts as one line.
        QCOMPARE(layout(uic9183LayoutField(3, 4, 0, 0, "AB")).size(), QSize(4, 4));
    }

    void testText_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QRect>("rect"); // x = column, y = row
        QTest::addColumn<QString>("text");

        const QByteArray abc = uic9183LayoutField(0, 5, 1, 0, "ABC");
        QTest::newRow("field inside") << abc << QRect(0, 0, 10, 1) << QStringLiteral("     ABC");
        // The padding counts from the rectangle's edge, whatever the line holds already.
        QTest::newRow("second field left of the first")
            << abc + uic9183LayoutField(0, 2, 1, 0, "XY") << QRect(0, 0, 10, 1) << QStringLiteral("     ABC  XY");
        const QByteArray letters = uic9183LayoutField(0, 0, 1, 10, "ABCDEFG");
        // A field that starts left of the rectangle loses its first characters and is cut at the
        // width: from column 3, two characters of "ABCDEFG" are "DE".
        QTest::newRow("field starts left") << letters << QRect(3, 0, 2, 1) << QStringLiteral("DE");
        QTest::newRow("field starts left, text ends inside") << letters << QRect(5, 0, 5, 1) << QStringLiteral("FG");
        // A field that starts inside the rectangle keeps its full text, even past the right edge.
        // The result is 8 characters long although the width is 3.
        QTest::newRow("field starts right, not cut")
            << uic9183LayoutField(0, 1, 1, 10, "ABCDEFG") << QRect(0, 0, 3, 1) << QStringLiteral(" ABCDEFG");
        // The rectangle begins in the field's second line, so "CD" lands in the first line of the
        // result. The two lines below it stay empty but keep their breaks.
        QTest::newRow("lines below stay empty")
            << uic9183LayoutField(0, 0, 2, 5, "AB\nCD") << QRect(0, 1, 5, 3) << QStringLiteral("CD\n\n");
        QTest::newRow("lines past the rectangle dropped")
            << uic9183LayoutField(1, 0, 3, 5, "AB\nCD\nEF") << QRect(0, 0, 5, 2) << QStringLiteral("\nAB");
        QTest::newRow("empty lines kept")
            << uic9183LayoutField(0, 0, 3, 5, "A\n\nC") << QRect(0, 0, 5, 3) << QStringLiteral("A\n\nC");
        QTest::newRow("one line: a field's second line")
            << uic9183LayoutField(0, 2, 2, 5, "AB\nCD") << QRect(0, 1, 5, 1) << QStringLiteral("  CD");
        // The field is three lines high but has text for only one. The rectangle meets the field
        // in its last line and finds no text there.
        QTest::newRow("one line: below the field's last text line")
            << uic9183LayoutField(0, 0, 3, 5, "AB") << QRect(0, 2, 5, 1) << QString();
        // The text fills columns 0 to 6. Starting in column 8 is past it and column 7 is exactly
        // its end; both must give an empty line, not an access beyond the string.
        QTest::newRow("one line: starting past the text") << letters << QRect(8, 0, 2, 1) << QString();
        QTest::newRow("one line: starting at the text's end") << letters << QRect(7, 0, 2, 1) << QString();
        QTest::newRow("no field there") << abc << QRect(0, 4, 10, 3) << QStringLiteral("\n\n");
        // No rows means no line breaks either, unlike the row above, where three empty rows leave
        // two breaks.
        QTest::newRow("height 0") << abc << QRect(0, 0, 10, 0) << QString();
        // A width below 1 must not take the rest of the text.
        QTest::newRow("negative width") << letters << QRect(5, 0, -1, 1) << QString();
    }
    void testText()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        // The declared count is 2 for every row, also for those with one field, and the text comes
        // out the same because the fields are found from the bytes.
        const auto l = layout(fields, 2);
        QCOMPARE(l.text(rect.y(), rect.x(), rect.width(), rect.height()), text);

        // Scripts call it by name.
        const auto &mo = Uic9183TicketLayout::staticMetaObject;
        QString invoked;
        // invokeOnGadget() takes a pointer to a non-const object, hence the cast; the method
        // itself is const, as the direct call above shows. The signature has to be in normalised
        // form, without spaces. If it were not found, the invocation would return false and the
        // check would fail.
        QVERIFY(
            mo.method(mo.indexOfMethod("text(int,int,int,int)"))
                .invokeOnGadget(const_cast<Uic9183TicketLayout *>(&l), Q_RETURN_ARG(QString, invoked),
                    Q_ARG(int, rect.y()), Q_ARG(int, rect.x()), Q_ARG(int, rect.width()), Q_ARG(int, rect.height())));
        QCOMPARE(invoked, text);
    }
};

QTEST_GUILESS_MAIN(Uic9183RecordsTest)

#include "uic9183recordstest.moc"
