/*
 * Checks when TicketTokenComparator treats two ticket tokens as the same: a missing token
 * contradicts nothing, text and plain bytes match by prefix, and UIC 918.3 messages are compared
 * by their records. The messages are put together from the record constants below, so rows can
 * drop, reorder or change one record at a time. Two further tests cover a payload that cannot be
 * decompressed and a token type that is neither text nor bytes; both must give a warning and no
 * match.
 */
#include "postprocessing/tickettokencomparator.h"

#include "support/uic9183builder.h"

#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
const QByteArray head = uic9183Record("U_HEAD", 1, uic9183HeadContent());
const QByteArray layout
    = uic9183Record("U_TLAY", 1, uic9183LayoutContent("RCT2", 1, uic9183LayoutField(0, 0, 1, 10, "HELLO")));
const QByteArray otherLayout
    = uic9183Record("U_TLAY", 1, uic9183LayoutContent("RCT2", 1, uic9183LayoutField(0, 0, 1, 10, "WORLD")));

// The default signer is shared by the rows, so they differ in their records unless a row passes
// another one.
QVariant uicMessage(const QByteArray &payload, const QByteArray &signer = "1080")
{
    Uic9183Message message;
    message.signerCompanyCode = signer;
    message.payload = payload;
    return buildUic9183(message);
}

// The fill byte changes the content while record name, version and size stay the same.
QByteArray vdvRecord(char fill)
{
    return uic9183Record("0080VU", 1, QByteArray(24, fill));
}
} // namespace

class TicketTokenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameToken_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("same");

        const QVariant text(QStringLiteral("ABCDEF"));
        const QVariant bytes(QByteArray("\x01\x02\x03\x04", 4));
        QTest::newRow("no token left") << QVariant() << text << true;
        QTest::newRow("no token right") << bytes << QVariant() << true;
        QTest::newRow("empty text") << QVariant(QLatin1String("")) << text << true;
        QTest::newRow("empty bytes") << bytes << QVariant(QByteArray("")) << true;
        // Text matches if one side starts with the other, ignoring case: "abc" begins "ABCDEF".
        // The next row swaps the sides.
        QTest::newRow("text prefix, other case") << text << QVariant(QStringLiteral("abc")) << true;
        QTest::newRow("text prefix, right longer") << QVariant(QStringLiteral("abc")) << text << true;
        // "ABD" departs from "ABCDEF" at the third character, so it is no prefix.
        QTest::newRow("text differs") << text << QVariant(QStringLiteral("ABD")) << false;
        QTest::newRow("text against bytes of the same characters") << text << QVariant(QByteArray("ABCDEF")) << false;
        QTest::newRow("byte prefix") << QVariant(QByteArray("\x01\x02", 2)) << bytes << true;
        // Bytes, unlike text, are compared with their case.
        QTest::newRow("bytes differ in case") << QVariant(QByteArray("abc")) << QVariant(QByteArray("ABC")) << false;
        QTest::newRow("bytes differ, not UIC 918.3") << bytes << QVariant(QByteArray("\x01\x02\x05", 3)) << false;

        // The reference for the rows below. Differences in its 0080VU record are tolerated, those
        // in the other records are not.
        const auto ticket = uicMessage(head + vdvRecord('\x01') + layout);
        QTest::newRow("UIC 918.3, other 0080VU record")
            << ticket << uicMessage(head + vdvRecord('\x02') + layout) << true;
        QTest::newRow("UIC 918.3, 0080VU record on one side") << ticket << uicMessage(head + layout) << true;
        // Records have to be matched up by what they are, not by their position in the payload.
        QTest::newRow("UIC 918.3, records in another order")
            << ticket << uicMessage(layout + vdvRecord('\x02') + head) << true;
        // This row and the next show that a missing layout record counts from either side.
        QTest::newRow("UIC 918.3, a record missing right") << ticket << uicMessage(head + vdvRecord('\x01')) << false;
        QTest::newRow("UIC 918.3, a record missing left") << uicMessage(head + vdvRecord('\x01')) << ticket << false;
        // The missing 0080VU record is harmless here; the mismatch comes from the layout text,
        // "HELLO" against "WORLD".
        QTest::newRow("UIC 918.3, a record differs") << ticket << uicMessage(head + otherLayout) << false;
        QTest::newRow("UIC 918.3, other signer")
            << ticket << uicMessage(head + vdvRecord('\x01') + layout, "1181") << false;
        QTest::newRow("UIC 918.3 against other bytes") << ticket << QVariant(QByteArray(80, '#')) << false;
    }
    void sameToken()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, same);
        QCOMPARE(TicketTokenComparator::isSame(lhs, rhs), same);
    }

    void malformedUic9183()
    {
        Uic9183Message broken;
        // The first two bytes form a valid zlib header. The 0xff after it announces a reserved
        // deflate block type, so decompression must fail.
        broken.stream = QByteArray("\x78\x9c\xff\xff\xff\xff", 6);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^UIC 918.3 payload zlib decompression failed")));
        QVERIFY(!TicketTokenComparator::isSame(uicMessage(head + layout), buildUic9183(broken)));
    }

    void otherTokenType()
    {
        // The expected warning has to be registered before the call that emits it, and the test
        // fails if it does not arrive. The pattern wants both values in it, left before right.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^unhandled ticket token type .*1.*2")));
        QVERIFY(!TicketTokenComparator::isSame(1, 2));
    }
};

QTEST_GUILESS_MAIN(TicketTokenTest)
#include "tickettokentest.moc"
