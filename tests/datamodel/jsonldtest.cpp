#include "datamodel/action.h"
#include "datamodel/jsonld_p.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/organization.h"
#include "datamodel/place.h"

#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace Orvane;

static QByteArray compact(const QJsonValue &value)
{
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    return value.isNull() ? QByteArray("null") : QByteArray("scalar");
}

// Fixtures are written with single quotes to keep them readable.
static QJsonObject parseObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

class JsonLdTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writePlaces()
    {
        Airport airport;
        airport.setName(QStringLiteral("Berlin Brandenburg"));
        airport.setIataCode(QStringLiteral("BER"));
        airport.setGeo(GeoCoordinates(52.366f, 13.5f));
        airport.setTelephone(QString(""));
        QCOMPARE(compact(JsonLdDocument::toJson(airport)),
            QByteArray("{\"@context\":\"http://schema.org\",\"@type\":\"Airport\",\"geo\":{\"@type\":"
                       "\"GeoCoordinates\",\"latitude\":52.36600112915039,\"longitude\":13.5},\"iataCode\":\"BER\","
                       "\"name\":\"Berlin Brandenburg\",\"telephone\":\"\"}"));

        QVERIFY(JsonLdDocument::toJsonValue(QVariant::fromValue(Place())).isNull());
        QVERIFY(JsonLdDocument::toJson(QVariant::fromValue(Place())).isEmpty());
        QVERIFY(JsonLdDocument::toJson(QVector<QVariant> { QStringLiteral("text"), QVariant::fromValue(Place()) })
                    .isEmpty());
    }

    void readPlaces()
    {
        const auto values = JsonLdDocument::fromJson(
            parseObject("{'@type': 'http://schema.org/Airport', 'name': 'Berlin Brandenburg', 'iataCode': 'BER',"
                        " 'geo': {'latitude': 52.5, 'longitude': '13.25'}, 'address': {'addressCountry': 'DE'}}"));
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.at(0).userType(), qMetaTypeId<Airport>());
        const auto airport = values.at(0).value<Airport>();
        QCOMPARE(airport.iataCode(), QStringLiteral("BER"));
        QCOMPARE(airport.geo().latitude(), 52.5f);
        QCOMPARE(airport.geo().longitude(), 13.25f);
        QCOMPARE(airport.address().addressCountry(), QStringLiteral("DE"));
    }
};

QTEST_GUILESS_MAIN(JsonLdTest)
#include "jsonldtest.moc"
