/*
 * Checks that JSON speaking the ActivityStreams vocabulary is recognised by its context and
 * rewritten into schema.org terms. The tests go from the inside out: the context check alone, then
 * the conversion of a mixed array called directly on the extractor, then both steps as the engine
 * runs them on raw text. The first two build their nodes through the shared factory, whereas the
 * engine test hands over bare data and so also depends on its recognition and on the extractor
 * being picked.
 */
#include "engine/extractors/activitypubextractor.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;

// Fixtures are plain string literals: moc reads "//" inside raw strings as a comment.
class ActivityPubExtractorTest : public QObject
{
    Q_OBJECT
private:
    ExtractorDocumentNodeFactory factory;

    ExtractorDocumentNode node(const QByteArray &json)
    {
        return factory.createNode(json, {}, QStringLiteral("application/ld+json"));
    }

private Q_SLOTS:
    void canHandle_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("handled");
        QTest::newRow("activitystreams") << QByteArray(
            "{\"@context\":\"https://www.w3.org/ns/activitystreams\",\"type\":\"Event\"}")
                                         << true;
        // One matching string in a context array is enough, even beside an object.
        QTest::newRow("context array") << QByteArray(
            "{\"@context\":[\"https://www.w3.org/ns/activitystreams\",{\"@language\":\"en\"}],\"type\":\"Event\"}")
                                       << true;
        QTest::newRow("schema.org only") << QByteArray("{\"@context\":\"http://schema.org\",\"@type\":\"Event\"}")
                                         << false;
        // The context is compared exactly, so one extra slash already makes it a different one.
        QTest::newRow("trailing slash") << QByteArray(
            "{\"@context\":\"https://www.w3.org/ns/activitystreams/\",\"type\":\"Event\"}")
                                        << false;
    }
    void canHandle()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, handled);
        ActivityPubExtractor extractor;
        const auto n = node(json);
        // Without this check, JSON that failed to parse could pass for a correct refusal in the
        // rows expecting false.
        QVERIFY(!n.isNull());
        QCOMPARE(extractor.canHandle(n), handled);
    }

    void convert()
    {
        // Four elements, one case each: a full event, one without context that has both startTime
        // and startDate, one with an empty type, and a number that is no object at all.
        const QByteArray json
            = "[{\"@context\":\"https://www.w3.org/ns/activitystreams\",\"type\":\"Event\",\"name\":\"Meetup\","
              "\"startTime\":\"2024-03-01T18:00:00Z\",\"endTime\":\"2024-03-01T20:00:00Z\","
              "\"location\":{\"type\":\"Place\",\"name\":\"Hall\",\"latitude\":52.5,\"longitude\":13.4},"
              "\"attachments\":[{\"type\":\"Place\",\"latitude\":1,\"longitude\":2}]},"
              "{\"type\":\"Event\",\"startTime\":\"2024-03-02T18:00:00Z\",\"startDate\":\"2024-03-02\",\"name\":"
              "\"Second\"},"
              "{\"type\":\"\",\"name\":\"untyped\"}, 42]";
        ActivityPubExtractor extractor;
        const auto result = extractor.extract(node(json), nullptr).jsonLdResult();
        // Nothing is dropped and the order stays, which the fixed indices below rely on.
        QCOMPARE(result.size(), 4);

        const auto event = result.at(0).toObject();
        QCOMPARE(event.value(QLatin1String("@type")).toString(), QStringLiteral("Event"));
        QCOMPARE(event.value(QLatin1String("startDate")).toString(), QStringLiteral("2024-03-01T18:00:00Z"));
        QCOMPARE(event.value(QLatin1String("endDate")).toString(), QStringLiteral("2024-03-01T20:00:00Z"));
        // The time properties are renamed, not copied: the old key must be gone.
        QVERIFY(!event.contains(QLatin1String("startTime")));
        const auto location = event.value(QLatin1String("location")).toObject();
        const auto geo = location.value(QLatin1String("geo")).toObject();
        QCOMPARE(geo.value(QLatin1String("@type")).toString(), QStringLiteral("GeoCoordinates"));
        QCOMPARE(geo.value(QLatin1String("latitude")).toDouble(), 52.5);
        QCOMPARE(geo.value(QLatin1String("longitude")).toDouble(), 13.4);
        // Coordinates, unlike the times, are copied: they appear in "geo" and stay on the place as
        // well.
        QCOMPARE(location.value(QLatin1String("latitude")).toDouble(), 52.5);
        // Places inside arrays get no "@type" from "type", so no "geo" either.
        QVERIFY(!event.value(QLatin1String("attachments")).toArray().at(0).toObject().contains(QLatin1String("geo")));

        // Converted although it carries no context; an existing target stays.
        const auto second = result.at(1).toObject();
        QCOMPARE(second.value(QLatin1String("startDate")).toString(), QStringLiteral("2024-03-02"));
        // As startDate was already taken, startTime is not renamed and keeps its own value.
        QCOMPARE(second.value(QLatin1String("startTime")).toString(), QStringLiteral("2024-03-02T18:00:00Z"));
        QVERIFY(!result.at(2).toObject().contains(QLatin1String("@type")));
        QCOMPARE(result.at(3).toInt(), 42);
    }

    // Through the repository, an ActivityStreams event reads back as a schema.org Event,
    // while plain schema.org JSON-LD is left to the JSON-LD processor alone.
    void throughEngine()
    {
        ExtractorEngine engine;
        engine.setData("{\"@context\":\"https://www.w3.org/ns/activitystreams\",\"type\":\"Event\",\"name\":\"Meetup\","
                       "\"startTime\":\"2024-03-01T18:00:00Z\",\"location\":{\"type\":\"Place\",\"name\":\"Hall\","
                       "\"latitude\":52.5,\"longitude\":13.4}}");
        const auto result = engine.extract();
        // Exactly one result, so the unconverted object does not turn up beside the converted one.
        QCOMPARE(result.size(), 1);
        const auto event = result.at(0).toObject();
        QCOMPARE(event.value(QLatin1String("@type")).toString(), QStringLiteral("Event"));
        QCOMPARE(event.value(QLatin1String("startDate")).toString(), QStringLiteral("2024-03-01T18:00:00Z"));
        QVERIFY(event.value(QLatin1String("location")).toObject().contains(QLatin1String("geo")));

        ExtractorEngine plain;
        // The startTime here is a marker: had the conversion run, it would have been renamed to
        // startDate, as convert() shows.
        plain.setData(
            "{\"@context\":\"http://schema.org\",\"@type\":\"Event\",\"name\":\"Concert\",\"startTime\":\"x\"}");
        const auto plainResult = plain.extract();
        QCOMPARE(plainResult.size(), 1);
        QVERIFY(plainResult.at(0).toObject().contains(QLatin1String("startTime")));
    }
};

QTEST_GUILESS_MAIN(ActivityPubExtractorTest)
#include "activitypubextractortest.moc"
