/*
 * Builds pass archives in memory, reads them back through Pass::fromData and compares what the
 * pass object reports. Most tests start from a JSON object made by the support helpers, add keys
 * to it, pack it with buildPkPass and read it with readPass. Where the JSON has to be malformed,
 * padded or commented, raw bytes are packed instead. The cases cover field groups, pass types,
 * barcodes, translated strings, the size limit of pass.json and input that must give no pass at
 * all.
 */
#include "platform/zuwallet/pass.h"

#include "support/pkpassbuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTextCodec>

#include <cmath>
#include <memory>

using namespace Orvane;
using ZuWallet::Barcode;
using ZuWallet::Pass;

using Members = QMap<QString, QByteArray>;

namespace {
// Gives the content of a boarding pass with every field group filled. The key "gate" is used
// twice, in the header and on the back, so that the lookup by key has a duplicate to decide on.
// Changing the groups here changes the key list and the counts checked in testBoardingPass.
QJsonObject boardingPassContent(const QString &transitType)
{
    QJsonObject content {
        { QStringLiteral("headerFields"),
            QJsonArray { Test::pkPassField(QStringLiteral("gate"), QStringLiteral("Gate"), QStringLiteral("B12")) } },
        { QStringLiteral("primaryFields"),
            QJsonArray { Test::pkPassField(QStringLiteral("origin"), QStringLiteral("Berlin"), QStringLiteral("BER")),
                Test::pkPassField(QStringLiteral("destination"), QStringLiteral("Munich"), QStringLiteral("MUC")) } },
        { QStringLiteral("secondaryFields"),
            QJsonArray { Test::pkPassField(QStringLiteral("boardingTime"), QStringLiteral("Boarding"),
                QStringLiteral("2024-05-10T07:45+02:00")) } },
        { QStringLiteral("auxiliaryFields"),
            QJsonArray { Test::pkPassField(QStringLiteral("seat"), QStringLiteral("Seat"), 12) } },
        { QStringLiteral("backFields"),
            QJsonArray { Test::pkPassField(QStringLiteral("gate"), QStringLiteral("Back gate"), QStringLiteral("X")),
                Test::pkPassField(QStringLiteral("terms"), QStringLiteral("Terms"), QStringLiteral("none")) } },
    };
    // An empty type leaves the key out altogether, which is what the "missing" row needs; an empty
    // string in the JSON would be a different case.
    if (!transitType.isEmpty()) {
        content.insert(QStringLiteral("transitType"), transitType);
    }
    return content;
}

// The caller owns the pass that fromData returns, so it goes straight into a unique_ptr. Input
// that cannot be read shows up as an empty pointer.
std::unique_ptr<Pass> readPass(const QByteArray &archive)
{
    return std::unique_ptr<Pass>(Pass::fromData(archive));
}
} // namespace

class ZuWalletTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testBoardingPass_data()
    {
        QTest::addColumn<QString>("transitType");
        QTest::addColumn<int>("expected");
        QTest::newRow("air") << QStringLiteral("PKTransitTypeAir") << 0;
        QTest::newRow("boat") << QStringLiteral("PKTransitTypeBoat") << 1;
        QTest::newRow("bus") << QStringLiteral("PKTransitTypeBus") << 2;
        QTest::newRow("train") << QStringLiteral("PKTransitTypeTrain") << 3;
        QTest::newRow("generic") << QStringLiteral("PKTransitTypeGeneric") << 4;
        // Without a transit type the pass must report the same value as for the generic type, 4.
        QTest::newRow("missing") << QString() << 4;
    }
    void testBoardingPass()
    {
        QFETCH(QString, transitType);
        QFETCH(int, expected);
        auto json = Test::pkPassJson(QStringLiteral("boardingPass"), boardingPassContent(transitType));
        // The offset matters in the check below: 08:00 at +02:00 is 06:00 UTC.
        json.insert(QStringLiteral("relevantDate"), QStringLiteral("2024-05-10T08:00+02:00"));
        json.insert(QStringLiteral("expirationDate"), QStringLiteral("2024-05-11T00:00:00Z"));
        json.insert(QStringLiteral("logoText"), QStringLiteral("Example Air"));
        json.insert(QStringLiteral("barcodes"),
            QJsonArray {
                Test::pkPassBarcode(QStringLiteral("Aztec"), QStringLiteral("M1DOE/JOHN"), QStringLiteral("utf-8")),
                Test::pkPassBarcode(QStringLiteral("QR"), QStringLiteral("second")) });
        // The second location has a text but no coordinates. It must stay in the list, with NaN as
        // its latitude rather than 0, which would be a real place on the equator.
        json.insert(QStringLiteral("locations"),
            QJsonArray { QJsonObject { { QStringLiteral("latitude"), 52.36 }, { QStringLiteral("longitude"), 13.5 },
                             { QStringLiteral("relevantText"), QStringLiteral("Terminal 1") } },
                QJsonObject { { QStringLiteral("relevantText"), QStringLiteral("nowhere") } } });

        const auto pass = readPass(Test::buildPkPass(json));
        QVERIFY(pass);
        // The factory returns the base class, so the cast proves that a boardingPass key creates
        // the derived type. The cast pointer is only borrowed; the unique_ptr keeps ownership.
        const auto boarding = qobject_cast<ZuWallet::BoardingPass *>(pass.get());
        QVERIFY(boarding);
        QCOMPARE(int(boarding->transitType()), expected);
        // Reads the same value by property name through the meta-object, so the declared property
        // is covered as well as the getter.
        QCOMPARE(pass->property("transitType").toInt(), expected);
        QCOMPARE(pass->type(), Pass::BoardingPass);
        QCOMPARE(pass->passTypeIdentifier(), QStringLiteral("pass.org.example.test"));
        QCOMPARE(pass->serialNumber(), QStringLiteral("SN-0001"));
        QCOMPARE(pass->organizationName(), QStringLiteral("Example Travel"));
        QCOMPARE(pass->description(), QStringLiteral("Example pass"));
        QCOMPARE(pass->logoText(), QStringLiteral("Example Air"));
        QCOMPARE(pass->relevantDate(), QDateTime(QDate(2024, 5, 10), QTime(6, 0), Qt::UTC));
        QCOMPARE(pass->expirationDate(), QDateTime(QDate(2024, 5, 11), QTime(0, 0), Qt::UTC));

        const auto barcodes = pass->barcodes();
        QCOMPARE(barcodes.size(), 2);
        // The barcodes keep the order of the JSON array: Aztec first, then QR.
        QCOMPARE(barcodes[0].format(), Barcode::Aztec);
        QCOMPARE(barcodes[0].message(), QStringLiteral("M1DOE/JOHN"));
        QCOMPARE(barcodes[0].messageEncoding(), QStringLiteral("utf-8"));
        QCOMPARE(barcodes[1].format(), Barcode::QR);

        const auto locations = pass->locations();
        QCOMPARE(locations.size(), 2);
        QCOMPARE(locations[0].latitude(), 52.36);
        QCOMPARE(locations[0].longitude(), 13.5);
        QCOMPARE(locations[0].relevantText(), QStringLiteral("Terminal 1"));
        QVERIFY(std::isnan(locations[1].latitude()));

        // all groups in the order header, primary, secondary, auxiliary, back
        QStringList keys;
        for (const auto &f : pass->fields()) {
            keys.push_back(f.key());
        }
        QCOMPARE(keys,
            (QStringList { QStringLiteral("gate"), QStringLiteral("origin"), QStringLiteral("destination"),
                QStringLiteral("boardingTime"), QStringLiteral("seat"), QStringLiteral("gate"),
                QStringLiteral("terms") }));
        QCOMPARE(pass->headerFields().size(), 1);
        QCOMPARE(pass->backFields().size(), 2);

        // by key across the groups: the first of a key
        QCOMPARE(pass->field(QStringLiteral("gate")).label(), QStringLiteral("Gate"));
        QCOMPARE(pass->field(QStringLiteral("terms")).value().toString(), QStringLiteral("none"));
        // An unknown key gives a field whose own key is empty, so callers can test for that.
        QVERIFY(pass->field(QStringLiteral("nothing")).key().isEmpty());
        // The seven fields have six different keys, since "gate" occurs twice. The map must hold
        // the header's B12 and not the X from the back, so a later field may not overwrite an
        // earlier one.
        const auto byKey = pass->property("field").toMap();
        QCOMPARE(byKey.size(), 6);
        QCOMPARE(
            byKey.value(QStringLiteral("gate")).value<ZuWallet::Field>().value().toString(), QStringLiteral("B12"));

        // ISO date-times become date-times, numbers numbers; the display string is the text as written
        const auto boardingTime = pass->field(QStringLiteral("boardingTime"));
        // The type is checked before the value because toDateTime would also convert a string.
        // 07:45 at +02:00 is 05:45 UTC.
        QCOMPARE(boardingTime.value().userType(), int(QMetaType::QDateTime));
        QCOMPARE(boardingTime.value().toDateTime(), QDateTime(QDate(2024, 5, 10), QTime(5, 45), Qt::UTC));
        QCOMPARE(boardingTime.valueDisplayString(), QStringLiteral("2024-05-10T07:45+02:00"));
        // The seat is written as the integer 12 but read as a double, as JSON has one number type.
        // The display string must still be 12, without decimals.
        QCOMPARE(pass->field(QStringLiteral("seat")).value(), QVariant(12.0));
        QCOMPARE(pass->field(QStringLiteral("seat")).valueDisplayString(), QStringLiteral("12"));
    }

    void testKinds_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("type");
        QTest::newRow("event ticket") << QStringLiteral("eventTicket") << int(Pass::EventTicket);
        QTest::newRow("coupon") << QStringLiteral("coupon") << int(Pass::Coupon);
        QTest::newRow("generic") << QStringLiteral("generic") << int(Pass::Generic);
        QTest::newRow("store card") << QStringLiteral("storeCard") << int(Pass::StoreCard);
    }
    void testKinds()
    {
        QFETCH(QString, style);
        QFETCH(int, type);
        // Only the style is given, without content, so the optional parts checked below must come
        // out empty or invalid instead of making the read fail.
        const auto pass = readPass(Test::buildPkPass(Test::pkPassJson(style)));
        QVERIFY(pass);
        QCOMPARE(int(pass->type()), type);
        QVERIFY(!qobject_cast<ZuWallet::BoardingPass *>(pass.get()));
        QVERIFY(!pass->relevantDate().isValid());
        QVERIFY(pass->barcodes().isEmpty());
        QVERIFY(pass->fields().isEmpty());
    }

    void testLegacyBarcode()
    {
        auto json = Test::pkPassJson(QStringLiteral("eventTicket"));
        // The older single "barcode" object has no encoding here, so the check below also fixes
        // the default, iso-8859-1.
        json.insert(QStringLiteral("barcode"),
            QJsonObject { { QStringLiteral("format"), QStringLiteral("PKBarcodeFormatPDF417") },
                { QStringLiteral("message"), QStringLiteral("legacy") } });
        auto pass = readPass(Test::buildPkPass(json));
        QVERIFY(pass);
        QCOMPARE(pass->barcodes().size(), 1);
        QCOMPARE(pass->barcodes()[0].format(), Barcode::PDF417);
        QCOMPARE(pass->barcodes()[0].message(), QStringLiteral("legacy"));
        QCOMPARE(pass->barcodes()[0].messageEncoding(), QStringLiteral("iso-8859-1"));

        // the list wins over the legacy key
        json.insert(QStringLiteral("barcodes"),
            QJsonArray { Test::pkPassBarcode(QStringLiteral("QR"), QStringLiteral("new")) });
        pass = readPass(Test::buildPkPass(json));
        QCOMPARE(pass->barcodes().size(), 1);
        QCOMPARE(pass->barcodes()[0].message(), QStringLiteral("new"));
    }

    void testLocalisation_data()
    {
        // QMap is used as a column type here through the alias Members, which has no comma in it
        // and so fits the macro arguments of QFETCH.
        QTest::addColumn<Members>("members");
        QTest::addColumn<QString>("label");

        // After the C++ escapes are resolved, the file text holds escaped quotes, a \n and a
        // \U00e9 for the strings parser to decode, along with both kinds of comment to skip.
        const QString en = QStringLiteral(
            "/* English */\n\"GATE\" = \"Gate \\\"B\\\"\";\n// comment\n\"DESC\" = \"Flight\\n\\U00e9\";\n");
        const auto utf16 = QTextCodec::codecForName("UTF-16LE")->fromUnicode(en);
        // The map sorts by name, so the German file comes before the English one. English must
        // still be chosen over the first entry.
        QTest::newRow("UTF-16LE with BOM, English among others")
            << Members { { QStringLiteral("de.lproj/pass.strings"), "\"GATE\" = \"Flugsteig\";" },
                   { QStringLiteral("en.lproj/pass.strings"), QByteArray("\xFF\xFE") + utf16 } }
            << QStringLiteral("Gate \"B\"");
        QTest::newRow("UTF-16BE with BOM") << Members { { QStringLiteral("en.lproj/pass.strings"),
            QByteArray("\xFE\xFF") + QTextCodec::codecForName("UTF-16BE")->fromUnicode(en) } }
                                           << QStringLiteral("Gate \"B\"");
        // Sorting puts de before fr although fr is listed first. The German file also starts with
        // the UTF-8 byte order mark EF BB BF, which may not become part of the first key.
        QTest::newRow("without English, the first by name")
            << Members { { QStringLiteral("fr.lproj/pass.strings"), "\"GATE\" = \"Porte\";" },
                   { QStringLiteral("de.lproj/pass.strings"), "\xEF\xBB\xBF\"GATE\" = \"Flugsteig\xC3\xBC\";" } }
            << QStringLiteral("Flugsteig\u00fc");
        // The second entry breaks off after the equals sign. The entry for GATE before it was
        // complete and must still be used.
        QTest::newRow("broken file keeps what came before")
            << Members { { QStringLiteral("en.lproj/pass.strings"), "\"GATE\" = \"Gate\"; \"DESC\" = " } }
            << QStringLiteral("Gate");
        QTest::newRow("no localisation") << Members() << QStringLiteral("GATE");
    }
    void testLocalisation()
    {
        QFETCH(Members, members);
        QFETCH(QString, label);
        // The field's label and value are both the key GATE, so one table shows that both are
        // translated. Without a translation the key itself remains.
        auto json = Test::pkPassJson(QStringLiteral("generic"),
            QJsonObject { { QStringLiteral("primaryFields"),
                QJsonArray {
                    Test::pkPassField(QStringLiteral("gate"), QStringLiteral("GATE"), QStringLiteral("GATE")) } } });
        json.insert(QStringLiteral("description"), QStringLiteral("DESC"));
        const auto pass = readPass(Test::buildPkPass(json, members));
        QVERIFY(pass);
        QCOMPARE(pass->field(QStringLiteral("gate")).label(), label);
        QCOMPARE(pass->field(QStringLiteral("gate")).value().toString(), label);
        // Only the two UTF-16 rows have this label, and only their files translate DESC
        // completely. The label "Gate" of the broken row has no quote after it and does not match.
        if (label.startsWith(QLatin1String("Gate \""))) {
            QCOMPARE(pass->description(), QStringLiteral("Flight\n\u00e9"));
        }
    }

    void testCommentLines()
    {
        // Raw bytes are needed, since a QJsonObject cannot hold comments. Lines that begin with //
        // after blanks must be dropped, while the two // inside the serial number must survive.
        const QByteArray json = "{\n"
                                "  // issued by the sample generator\n"
                                "  \"passTypeIdentifier\": \"pass.org.example.test\",\n"
                                "    // \"serialNumber\": \"old\",\n"
                                "  \"serialNumber\": \"http://example.org//x\",\n"
                                "  \"eventTicket\": {}\n"
                                "}\n";
        const auto pass = readPass(Test::buildPkPass(json));
        QVERIFY(pass);
        QCOMPARE(pass->serialNumber(), QStringLiteral("http://example.org//x"));
        QCOMPARE(pass->type(), Pass::EventTicket);
    }

    void testPassJsonLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << 10000000 << true;
        QTest::newRow("one byte above") << 10000001 << false;
    }
    void testPassJsonLimit()
    {
        // Blanks fill pass.json to the size: a deflated archive of some ten kilobytes.
        QFETCH(int, size);
        QFETCH(bool, read);
        auto json = QJsonDocument(Test::pkPassJson(QStringLiteral("generic"))).toJson(QJsonDocument::Compact);
        // Blanks after the closing brace are still valid JSON, so the two rows differ in size
        // alone. The count stays positive because the compact text is far shorter than the limit.
        json += QByteArray(size - json.size(), ' ');
        // The message must be announced before the read that logs it, and the test fails if it
        // never comes. Its text contains both sizes, so a changed limit or row has to be changed
        // here too.
        if (!read) {
            QTest::ignoreMessage(
                QtWarningMsg, "refusing pass.json of 10000001 bytes, above the limit of 10000000 bytes");
        }
        const auto pass = readPass(Test::buildPkPass(json));
        QCOMPARE(bool(pass), read);
    }

    void testInvalid_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not an archive") << QByteArray("PK\x03\x04 and then nothing");
        QTest::newRow("truncated archive") << Test::buildPkPass(Test::pkPassJson(QStringLiteral("generic"))).left(60);
        // The replacement name has the same length, so the offsets stored in the archive still
        // fit. The archive stays readable and just lacks an entry called pass.json.
        QTest::newRow("no pass.json") << Test::buildPkPass(QByteArray()).replace("pass.json", "pass.jsno");
        QTest::newRow("pass.json not JSON") << Test::buildPkPass(QByteArray("{ \"serialNumber\": "));
        // The style key is there, but inside an array. The top level has to be an object.
        QTest::newRow("pass.json an array") << Test::buildPkPass(QByteArray("[{\"generic\": {}}]"));
        QTest::newRow("no pass style") << Test::buildPkPass(QByteArray("{\"serialNumber\": \"1\"}"));
    }
    void testInvalid()
    {
        QFETCH(QByteArray, data);
        QVERIFY(!readPass(data));
    }
};

QTEST_GUILESS_MAIN(ZuWalletTest)
#include "zuwallettest.moc"
