/*
 * Checks that document ids can be made from content and attached to, listed on and removed from an
 * element held in a QVariant, which is changed in place.
 */
#include "datamodel/documentutil.h"
#include "datamodel/flight.h"
#include "datamodel/reservation.h"

#include <QTest>

using namespace Orvane;

class DocumentUtilTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ids()
    {
        // Empty content still gets a full id, not an empty string.
        QCOMPARE(DocumentUtil::idForContent(QByteArray()),
            QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QCOMPARE(DocumentUtil::idForContent("ticket").size(), 64);

        QVariant res = QVariant::fromValue(FlightReservation());
        QVERIFY(DocumentUtil::addDocumentId(res, QStringLiteral("a")));
        // Adding an id that is already there changes nothing and returns false.
        QVERIFY(!DocumentUtil::addDocumentId(res, QStringLiteral("a")));
        QCOMPARE(DocumentUtil::documentIds(res), QVariantList({ QStringLiteral("a") }));
        QCOMPARE(res.userType(), qMetaTypeId<FlightReservation>());

        DocumentUtil::setDocumentIds(res, { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b") });
        // Setting replaces the earlier list. One removal takes out both entries of b, which is why
        // the second attempt below returns false.
        QVERIFY(DocumentUtil::removeDocumentId(res, QStringLiteral("b")));
        QCOMPARE(DocumentUtil::documentIds(res), QVariantList({ QStringLiteral("a") }));
        QVERIFY(!DocumentUtil::removeDocumentId(res, QStringLiteral("b")));
    }

    void withoutSubjectOf()
    {
        // A Flight cannot carry document ids: reading gives an empty list, and adding or removing
        // returns false without any effect.
        QVariant flight = QVariant::fromValue(Flight());
        QVERIFY(DocumentUtil::documentIds(flight).isEmpty());
        QVERIFY(!DocumentUtil::addDocumentId(flight, QStringLiteral("a")));
        QVERIFY(DocumentUtil::documentIds(flight).isEmpty());
        QVERIFY(!DocumentUtil::removeDocumentId(flight, QStringLiteral("a")));
    }
};

QTEST_GUILESS_MAIN(DocumentUtilTest)
#include "documentutiltest.moc"
