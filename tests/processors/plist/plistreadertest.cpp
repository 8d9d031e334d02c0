/*
 * Tests the binary property list reader from raw bytes up to extracted JSON. Inputs are assembled
 * object by object and read back through PListReader, its array and dictionary views,
 * keyedArchiveToJson() and a whole ExtractorEngine run. Two numberings meet in the archives:
 * dict() and array() hold references into the full object table, while uid() holds an index into
 * the archive's own list, which starts 9 objects later. Impossible sizes, cycles and heavily
 * shared objects must give empty or bounded results, so three tests also carry a time limit.
 */
#include "processors/plist/plistreader.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractorengine.h"
#include "support/plistbuilder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test::PListBuilder;

// {"a": "b"} as a plain NSDictionary.
static QByteArray untypedArchive()
{
    // Distance from a position in the list below to its number in the full object table: entry 2,
    // "NS.keys", is referred to as 11. UIDs leave it out, so uid(12) means entry 12, "a".
    constexpr int o = 9;
    return keyedArchive({ str("$null"), dict({ o + 2, o + 3, o + 4 }, { o + 5, o + 6, o + 7 }), // 1
        str("NS.keys"), str("NS.objects"), str("$class"), // 2..4
        array({ o + 8 }), array({ o + 9 }), uid(10), // 5..7
        uid(12), uid(13), // 8, 9
        dict({ o + 11 }, { o + 14 }), str("$classes"), str("a"), str("b"), // 10..13
        array({ o + 15 }), str("NSDictionary") }); // 14, 15
}

// Qt Test runs the private slots that take no arguments, and calls a slot with the suffix _data
// first to fill the rows of its partner. The static archive builders also stand in the slots
// section, but their parameters keep them from being run as tests.
class PListReaderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testLooksLike_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("result");
        // the 50-byte list: 3 objects in bytes 8..14, offset table at 15
        const auto good = bplist({ str("abc"), str("c"), QByteArray("\x09", 1) });
        Q_ASSERT(good.size() == 50);
        QTest::newRow("well-formed") << good << true;
        auto bad = good;
        // The last byte is the low end of the offset table position. Three one-byte offsets from
        // 47 would end at 50, inside the 32-byte trailer that starts at 18.
        bad[bad.size() - 1] = 47;
        QTest::newRow("offset table too far") << bad << false;
        bad = good;
        bad[bad.size() - 26] = 0;
        QTest::newRow("offset size 0") << bad << false;
        // This overwrites the byte just set to 0, so no fresh copy is needed. Nine bytes are more
        // than a 64-bit offset can hold.
        bad[bad.size() - 26] = 9;
        QTest::newRow("offset size 9") << bad << false;
        bad = good;
        bad[bad.size() - 25] = 0;
        QTest::newRow("reference size 0") << bad << false;
        bad = good;
        for (int i = 0; i < 8; ++i) {
            bad[bad.size() - 24 + i] = char(0xFF); // object count near 2^64: must not wrap
        }
        QTest::newRow("overflowing object count") << bad << false;
        // 8 + 12 = 20 bytes have the right header but cannot also hold the 32-byte trailer.
        QTest::newRow("short") << QByteArray("bplist00" + QByteArray(12, '\0')) << false;
        QTest::newRow("no header") << QByteArray(64, 'x') << false;
    }
    void testLooksLike()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, result);
        QCOMPARE(looksLikeBinaryPList(data), result);
        // The reader must accept and refuse the same data as the free function, so each row is
        // held against both.
        QCOMPARE(PListReader(data).isValid(), result);
    }

    void testObjects()
    {
        const QByteArray longText("abcdefghijklmnopqrst");
        // The high half of a marker byte is the type, the low half a size. 0x12 is an integer of
        // 2^2 = 4 bytes, 0x62 a UTF-16 string of two units, and 0x5f a string whose length follows
        // as an integer object, here 0x10 0x14 for 20. Explicit lengths keep the zero bytes, which
        // would otherwise end the literals.
        const auto data = bplist({ QByteArray("\x12\x00\x01\x00\x00", 5), QByteArray("\x13", 1) + QByteArray(8, '\1'),
            QByteArray("\x10\xff", 2), QByteArray("\x5f\x10\x14", 3) + longText, QByteArray("\x62\x00\x48\x00\x69", 5),
            QByteArray("\x08", 1), QByteArray("\x09", 1), QByteArray("\x43xyz", 4), QByteArray("\x73\xc3\xa4x", 4),
            QByteArray("\x23", 1) + QByteArray(8, '\0'), uid(3), array({ 0, 2, 42 }) });
        PListReader reader(data);
        QVERIFY(reader.isValid());
        QCOMPARE(reader.objectCount(), 12u);
        QCOMPARE(reader.object(0).value<quint64>(), 65536u);
        QCOMPARE(reader.object(1).value<quint64>(), 0u);
        QCOMPARE(reader.object(2).value<quint64>(), 255u);
        QCOMPARE(reader.object(3).toString(), QString::fromLatin1(longText));
        QCOMPARE(reader.object(4).toString(), QStringLiteral("Hi"));
        QCOMPARE(reader.object(5).toBool(), false);
        QCOMPARE(reader.object(6).toBool(), true);
        QCOMPARE(reader.object(7).toByteArray(), QByteArray("xyz"));
        QCOMPARE(reader.object(8).toString(), QStringLiteral("äx"));
        QCOMPARE(reader.objectType(9), PListObjectType::Real);
        // A real number is recognised by type, but its value is not converted and reads as
        // invalid.
        QVERIFY(!reader.object(9).isValid());
        QCOMPARE(reader.object(10).value<PListUid>().value, 3u);
        const auto arr = reader.object(11).value<PListArray>();
        QCOMPARE(arr.size(), 3u);
        QCOMPARE(arr.value(0).value<quint64>(), 65536u);
        // Entry 1 of the array refers to object 2, the one-byte integer. Entry 2 refers to object
        // 42, which does not exist among the 12.
        QCOMPARE(arr.objectType(1), PListObjectType::Int);
        // out-of-range references and indexes give nothing, not the header byte
        QCOMPARE(arr.objectType(2), PListObjectType::Unknown);
        QVERIFY(!arr.value(2).isValid());
        QCOMPARE(arr.objectIndex(3), 0u);
        QCOMPARE(reader.objectType(12), PListObjectType::Unknown);
        // The largest index there is: a table position calculated from it must not wrap round into
        // the data.
        QVERIFY(!reader.object(~0ull).isValid());

        PListReader empty;
        QCOMPARE(empty.objectCount(), 0u);
        QVERIFY(!empty.object(0).isValid());
        QVERIFY(empty.keyedArchiveToJson().isNull());
    }

    void testTruncatedObjects()
    {
        // lengths and sizes that point past the data read as empty
        const auto data = bplist({ QByteArray("\x5f\x13\x7f\xff\xff\xff\xff\xff\xff\xff", 10),
            QByteArray("\x6f\x13\x7f\xff\xff\xff\xff\xff\xff\xff", 10),
            QByteArray("\xaf\x13\x3f\xff\xff\xff\xff\xff\xff\xff", 10),
            QByteArray("\xdf\x13\x3f\xff\xff\xff\xff\xff\xff\xff", 10) });
        PListReader reader(data);
        // The list as a whole is still valid, because only the sizes inside its objects are wrong.
        // They must be caught when an object is read: 2^63 - 1 UTF-16 units, for instance, need
        // 2^64 - 2 bytes, which no longer fits a signed 64-bit number.
        QVERIFY(reader.isValid());
        QCOMPARE(reader.object(0).toString(), QString());
        QCOMPARE(reader.object(1).toString(), QString());
        QCOMPARE(reader.object(2).value<PListArray>().size(), 0u);
        QCOMPARE(reader.object(3).value<PListDict>().size(), 0u);
    }

    void testKeyedArchive()
    {
        const auto json = PListReader(flightArchive()).keyedArchiveToJson();
        // The parentheses keep the commas inside the braces from splitting the macro's argument.
        QCOMPARE(json.toObject(),
            (QJsonObject {
                { QStringLiteral("@type"), QStringLiteral("FlightReservation") }, { QStringLiteral("name"), 42 } }));
        QVERIFY(PListReader(keyedArchive({ str("$null") }, "NSOtherArchiver")).keyedArchiveToJson().isNull());
    }

    void testProcessor_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("children");
        QTest::addColumn<QByteArray>("childJson");
        QTest::newRow("typed object") << flightArchive() << 1
                                      << QByteArray(R"([{"@type":"FlightReservation","name":42}])");
        QTest::newRow("untyped object") << untypedArchive() << 1 << QByteArray(R"([{"a":"b"}])");
        QTest::newRow("root is an array") << arrayArchive({ {} }) << 0 << QByteArray();
        QTest::newRow("other archiver") << keyedArchive({ str("$null") }, "NSOtherArchiver") << 0 << QByteArray();
    }
    void testProcessor()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, children);
        QFETCH(QByteArray, childJson);
        ExtractorEngine engine;
        engine.setData(data);
        // The node is fetched before extract() and still shows the children that extract() adds
        // afterwards.
        auto root = engine.rootDocumentNode();
        QCOMPARE(root.mimeType(), QStringLiteral("application/x-plist"));
        engine.extract();
        QCOMPARE(int(root.childNodes().size()), children);
        // Rows without children have no node 0 to look at. A failed count has already left the
        // function, since QCOMPARE returns on failure.
        if (children) {
            QCOMPARE(root.childNodes()[0].content().toJsonArray(), QJsonDocument::fromJson(childJson).array());
        }
    }

    // An archive of NSArrays: array k lists the arrays it holds; array 0 is the root object.
    static QByteArray arrayArchive(const QVector<QVector<int>> &arrays)
    {
        constexpr int o = 9;
        // fixed positions: 0 $null, 1 "$classes", 2 ["NSArray"], 3 "NSArray", 4 the class, 5 UID of the class,
        // 6 "NS.objects", 7 "$class"; array k at dictPos[k], its list and its UIDs right after it
        QVector<QByteArray> out { str("$null"), str("$classes"), array({ o + 3 }), str("NSArray"),
            dict({ o + 1 }, { o + 2 }), uid(4), str("NS.objects"), str("$class") };
        QVector<int> dictPos;
        int pos = out.size();
        for (const auto &a : arrays) {
            // All positions are worked out before anything is written, because an array may refer
            // to a later one. Each takes a dictionary, a list and one UID per entry: for { { 0, 1,
            // 1 }, { 0 } } the dictionaries are at 8 and 8 + 2 + 3 = 13.
            dictPos.push_back(pos);
            pos += 2 + a.size();
        }
        for (int k = 0; k < arrays.size(); ++k) {
            const int listPos = dictPos[k] + 1;
            out.push_back(dict({ o + 6, o + 7 }, { o + listPos, o + 5 }));
            QByteArray list = marker(0xA0, arrays[k].size());
            for (int i = 0; i < arrays[k].size(); ++i) {
                // References are one byte wide, so 9 plus the last position must stay below 256.
                // The 30-level chain gets as far as 134.
                list += char(o + listPos + 1 + i);
            }
            out.push_back(list);
            for (int target : arrays[k]) {
                out.push_back(uid(dictPos[target]));
            }
        }
        // The first array is the root, so the outer list must not be empty.
        return keyedArchive(out, "NSKeyedArchiver", dictPos[0]);
    }

    void testArchiveCycles()
    {
        // array 0 holds itself and array 1; array 1 holds array 0 (a cycle) and is shared twice
        const auto cyclic = arrayArchive({ { 0, 1, 1 }, { 0 } });
        const auto json = PListReader(cyclic).keyedArchiveToJson();
        // A reference back to an array still being converted becomes null. Array 1 is complete
        // when it is met again, so it is written out both times.
        QCOMPARE(
            json.toArray(), (QJsonArray { QJsonValue(), QJsonArray { QJsonValue() }, QJsonArray { QJsonValue() } }));

        // a chain where each level refers to the next twice: bounded work, not 2^depth
        QVector<QVector<int>> chain;
        for (int k = 0; k < 30; ++k) {
            chain.push_back(k == 29 ? QVector<int> {} : QVector<int> { k + 1, k + 1 });
        }
        QElapsedTimer timer;
        timer.start();
        const auto big = PListReader(arrayArchive(chain)).keyedArchiveToJson();
        QVERIFY(big.isArray());
        QVERIFY(timer.elapsed() < 5000);
    }

    // An NSArray whose entries all refer to one long string: shared, not cyclic, but the text it
    // would expand to is far larger than the data.
    static QByteArray sharedStringArchive(quint32 entries, quint32 length)
    {
        constexpr int o = 9;
        auto big = [](int kind, quint32 n) {
            // A low half of 0x0F says that the count follows as an integer object, 0x12 that it
            // has four bytes, highest first: 100000 becomes 00 01 86 A0.
            QByteArray m(1, char(kind | 0x0F));
            m += char(0x12);
            for (int i = 3; i >= 0; --i) {
                m += char((n >> (8 * i)) & 0xFF);
            }
            return m;
        };
        return keyedArchive({ str("$null"), dict({ o + 2, o + 3 }, { o + 4, o + 5 }), str("NS.objects"), str("$class"),
            big(0xA0, entries) + QByteArray(int(entries), char(o + 6)), uid(7), uid(11), dict({ o + 8 }, { o + 9 }),
            str("$classes"), array({ o + 10 }), str("NSArray"), big(0x50, length) + QByteArray(int(length), 'x') });
    }

    void testLongKeys()
    {
        // a dictionary whose many keys all refer to one long string: a lookup must not convert it each time
        constexpr quint32 entries = 50000;
        constexpr quint32 length = 100000;
        QByteArray dictObject("\xdf\x12", 2);
        QByteArray strObject("\x5f\x12", 2);
        for (int i = 3; i >= 0; --i) {
            dictObject += char((entries >> (8 * i)) & 0xFF);
            strObject += char((length >> (8 * i)) & 0xFF);
        }
        // All the keys come first, then all the values; each is a reference to object 1, the long
        // string.
        dictObject += QByteArray(int(entries), '\1') + QByteArray(int(entries), '\1');
        strObject += QByteArray(int(length), 'k');
        const PListReader reader(bplist({ dictObject, strObject }));
        QVERIFY(reader.isValid());
        QElapsedTimer timer;
        timer.start();
        const auto dict = reader.object(0).value<PListDict>();
        QCOMPARE(dict.size(), quint64(entries));
        // An absent key has to be compared with all 50000 entries. Converting the text each time
        // would mean 5 billion characters.
        QVERIFY(!dict.value(QStringLiteral("$archiver")).isValid());
        QCOMPARE(dict.value(QString(int(length), QLatin1Char('k'))).toString().size(), int(length));
        QVERIFY(reader.keyedArchiveToJson().isNull());
        QVERIFY(timer.elapsed() < 2000);
    }

    void testArchiveAmplification()
    {
        const auto data = sharedStringArchive(100000, 2000);
        QElapsedTimer timer;
        timer.start();
        const auto json = PListReader(data).keyedArchiveToJson();
        QVERIFY(json.isArray());
        qint64 total = 0;
        for (const auto &v : json.toArray()) {
            total += v.toString().size();
        }
        QCOMPARE(json.toArray().at(0).toString().size(), 2000);
        // bounded by a few times the input, not entries x length (200 million characters)
        QVERIFY2(total < 32 * data.size(), QByteArray::number(total).constData());
        QVERIFY(timer.elapsed() < 5000);
    }
};

// A QCoreApplication is enough here. The .moc file has to be included because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(PListReaderTest)
#include "plistreadertest.moc"
