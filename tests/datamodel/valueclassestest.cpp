#include "datamodel/action.h"
#include "datamodel/organization.h"
#include "datamodel/place.h"

#include <QTest>

using namespace Orvane;

class ValueClassesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void smoke()
    {
        Airport a;
        Airport b;
        QCOMPARE(a, b);
        b.setIataCode(QStringLiteral("FRA"));
        QVERIFY(a != b);
        Place p = b;
        QCOMPARE(p.className(), QStringLiteral("Place"));
    }
};

QTEST_GUILESS_MAIN(ValueClassesTest)
#include "valueclassestest.moc"
