#include "postprocessing/tickettokencomparator.h"

#include <QRegularExpression>
#include <QTest>

using namespace Orvane;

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
        QTest::newRow("text prefix, other case") << text << QVariant(QStringLiteral("abc")) << true;
        QTest::newRow("text prefix, right longer") << QVariant(QStringLiteral("abc")) << text << true;
        QTest::newRow("text differs") << text << QVariant(QStringLiteral("ABD")) << false;
        QTest::newRow("text against bytes of the same characters") << text << QVariant(QByteArray("ABCDEF")) << false;
        QTest::newRow("byte prefix") << QVariant(QByteArray("\x01\x02", 2)) << bytes << true;
        QTest::newRow("bytes differ in case") << QVariant(QByteArray("abc")) << QVariant(QByteArray("ABC")) << false;
        QTest::newRow("bytes differ, not UIC 918.3") << bytes << QVariant(QByteArray("\x01\x02\x05", 3)) << false;
    }
    void sameToken()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, same);
        QCOMPARE(TicketTokenComparator::isSame(lhs, rhs), same);
    }

    void otherTokenType()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^unhandled ticket token type .*1.*2")));
        QVERIFY(!TicketTokenComparator::isSame(1, 2));
    }
};

QTEST_GUILESS_MAIN(TicketTokenTest)
#include "tickettokentest.moc"
