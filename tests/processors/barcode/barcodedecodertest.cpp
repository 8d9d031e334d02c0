/*
 * Checks barcode reading in two stages: a cheap guess from an image's size and shape at the code
 * types it could hold, and the decoding itself. Codes are rendered from known payloads and read
 * back both as bytes and as text. A counter of decoder runs shows when an answer comes from the
 * cache instead of a new attempt. Further cases cover two codes in one picture, a detector that
 * throws, and the pixel formats an image may have.
 */
#include "processors/barcode/barcodedecoder.h"
#include "processors/barcode/barcodedecoder_p.h"
#include "support/barcoderenderer.h"

#include <QTest>

#include <cstring>

using namespace Orvane;
using namespace Orvane::Test;

using Types = BarcodeDecoder::BarcodeTypes;
// QtTest keeps column values by metatype, so these types must be declared before addColumn() and
// QFETCH can use them.
Q_DECLARE_METATYPE(Orvane::BarcodeDecoder::BarcodeTypes)
Q_DECLARE_METATYPE(Orvane::Test::BarcodeSymbology)
Q_DECLARE_METATYPE(Orvane::Test::BarcodeEncoding)

class BarcodeDecoderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins the limits with rows on both sides of them. The ratio is the longer side over the
    // shorter: square codes pass up to 1.25, PDF417 at 1.5 and up to 6.5, linear codes from 1.95
    // to 8. The longer side must be at least 27, the shorter at least 11 and below 1100.
    void testMaybeBarcode_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Types>("types");
        QTest::addColumn<Types>("expected");

        const Types square = BarcodeDecoder::Aztec | BarcodeDecoder::QRCode | BarcodeDecoder::DataMatrix;
        const Types linear = BarcodeDecoder::Code39 | BarcodeDecoder::Code93 | BarcodeDecoder::Code128;
        const Types any = BarcodeDecoder::AnyBarcode;
        // WholeImage is a flag next to the types, not a code type of its own.
        const Types whole = BarcodeDecoder::AnyBarcode | BarcodeDecoder::WholeImage;
        QTest::newRow("square") << 100 << 100 << any << square;
        QTest::newRow("ratio 3") << 300 << 100 << any << (linear | BarcodeDecoder::PDF417);
        // Orientation does not matter, so 100 x 300 gives the same types as 300 x 100.
        QTest::newRow("portrait ratio 3") << 100 << 300 << any << (linear | BarcodeDecoder::PDF417);
        QTest::newRow("too small") << 26 << 26 << any << Types();
        QTest::newRow("max side 27") << 27 << 27 << any << square;
        QTest::newRow("min side 10") << 200 << 10 << any << Types();
        // Two limits are met at once: 11 is the smallest side that passes, and 88 / 11 is exactly
        // 8.
        QTest::newRow("min side 11, ratio 8") << 88 << 11 << any << linear;
        QTest::newRow("too large") << 2000 << 1200 << any << Types();
        // With WholeImage the size limits do not apply, and the request comes back unchanged, flag
        // included.
        QTest::newRow("too large, whole image") << 2000 << 1200 << whole << whole;
        // 1999 / 1099 is about 1.82. That is too long for a square code and below the 1.95 where
        // linear codes start.
        QTest::newRow("max side 1999") << 1999 << 1099 << any << Types(BarcodeDecoder::PDF417);
        QTest::newRow("min side 1099") << 1099 << 1099 << any << square;
        QTest::newRow("min side 1100") << 1100 << 1100 << any << Types();
        // The shorter side is 100 from here to the ratio of 8.01, so the ratio can be read off the
        // width.
        QTest::newRow("ratio 1.25") << 125 << 100 << any << square;
        // Falls into the gap between the square codes, which end at 1.25, and PDF417.
        QTest::newRow("ratio 1.26") << 126 << 100 << any << Types();
        QTest::newRow("ratio 1.5") << 150 << 100 << any << Types(BarcodeDecoder::PDF417);
        QTest::newRow("ratio 6.5") << 650 << 100 << any << (linear | BarcodeDecoder::PDF417);
        // Just past 6.5 PDF417 drops out, while linear codes last until 8.
        QTest::newRow("ratio 6.51") << 651 << 100 << any << linear;
        QTest::newRow("ratio 1.95") << 195 << 100 << any << (linear | BarcodeDecoder::PDF417);
        QTest::newRow("ratio 1.94") << 194 << 100 << any << Types(BarcodeDecoder::PDF417);
        QTest::newRow("ratio 8") << 800 << 100 << any << linear;
        QTest::newRow("ratio 8.01") << 801 << 100 << any << Types();
        // The answer is cut down to the types asked for, though Aztec and DataMatrix would fit
        // this shape too.
        QTest::newRow("only QR asked, square")
            << 100 << 100 << Types(BarcodeDecoder::QRCode) << Types(BarcodeDecoder::QRCode);
        // A ratio of 3 rules out QR, and the types that would fit were not asked for, so nothing
        // is left.
        QTest::newRow("only QR asked, wide") << 300 << 100 << Types(BarcodeDecoder::QRCode) << Types();
        QTest::newRow("zero side") << 0 << 100 << any << Types();
        // The ratio of -100 to -100 is 1 and would pass as square, so the sign has to be caught
        // separately.
        QTest::newRow("negative") << -100 << -100 << any << Types();
    }

    void testMaybeBarcode()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Types, types);
        QFETCH(Types, expected);
        QCOMPARE(BarcodeDecoder::maybeBarcode(width, height, types), expected);
    }

    void testAspectRatioWithoutArea()
    {
        // The ratio test alone must not divide by a zero side.
        QCOMPARE(BarcodeDecoder::isPlausibleAspectRatio(0, 0, BarcodeDecoder::AnyBarcode), Types());
        QCOMPARE(BarcodeDecoder::isPlausibleAspectRatio(100, 0, BarcodeDecoder::AnyBarcode), Types());
    }

    // Each row says what both kinds of read must return. ASCII content generally fills both, text
    // beyond ASCII gives a string and no bytes, and binary content gives bytes and no string.
    void testContentKinds_data()
    {
        QTest::addColumn<BarcodeSymbology>("symbology");
        QTest::addColumn<BarcodeEncoding>("encoding");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expectedBinary");
        QTest::addColumn<QString>("expectedString");

        const QByteArray ascii("M1DOE/JOHN            EABC123 TXLMUCLH 1234 123Y012A0015 100");
        // The euro sign does not exist in Latin-1, so it appears in the UTF-8 sample but not in
        // the one below.
        const QByteArray utf8 = QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln \u20ac").toUtf8();
        const QByteArray latin1 = QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln").toLatin1();
        QByteArray binary;
        // 37 is odd, so its multiples modulo 256 take every byte value exactly once, in mixed
        // order: 0, 37, 74 and so on. The data thus holds NUL as well as bytes above 127.
        for (int i = 0; i < 256; ++i) {
            binary.append(char((i * 37) & 0xff));
        }

        // Rendered as binary, but the bytes are plain ASCII, so the string is filled too.
        QTest::newRow("ASCII, Aztec") << BarcodeSymbology::Aztec << BarcodeEncoding::Binary << ascii << ascii
                                      << QString::fromLatin1(ascii);
        QTest::newRow("ASCII, PDF417 text")
            << BarcodeSymbology::PDF417 << BarcodeEncoding::Utf8 << ascii << ascii << QString::fromLatin1(ascii);
        // ZXing reports byte compaction as binary content, whatever the bytes are.
        QTest::newRow("ASCII, PDF417 bytes")
            << BarcodeSymbology::PDF417 << BarcodeEncoding::Binary << ascii << ascii << QString();
        QTest::newRow("ASCII, DataMatrix")
            << BarcodeSymbology::DataMatrix << BarcodeEncoding::Binary << ascii << ascii << QString::fromLatin1(ascii);
        QTest::newRow("UTF-8, QR") << BarcodeSymbology::QRCode << BarcodeEncoding::Utf8 << utf8 << QByteArray()
                                   << QString::fromUtf8(utf8);
        QTest::newRow("UTF-8, Aztec") << BarcodeSymbology::Aztec << BarcodeEncoding::Utf8 << utf8 << QByteArray()
                                      << QString::fromUtf8(utf8);
        // The Latin-1 bytes for these umlauts are not valid UTF-8, so the right string shows that
        // the character set was recognised.
        QTest::newRow("Latin-1, QR") << BarcodeSymbology::QRCode << BarcodeEncoding::Latin1 << latin1 << QByteArray()
                                     << QString::fromLatin1(latin1);
        QTest::newRow("binary, Aztec") << BarcodeSymbology::Aztec << BarcodeEncoding::Binary << binary << binary
                                       << QString();
        QTest::newRow("binary, QR") << BarcodeSymbology::QRCode << BarcodeEncoding::Binary << binary << binary
                                    << QString();
        QTest::newRow("binary, PDF417") << BarcodeSymbology::PDF417 << BarcodeEncoding::Binary << binary << binary
                                        << QString();
    }

    void testContentKinds()
    {
        QFETCH(BarcodeSymbology, symbology);
        QFETCH(BarcodeEncoding, encoding);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expectedBinary);
        QFETCH(QString, expectedString);

        const auto img = renderBarcode(payload, symbology, encoding, 3);
        // Some rows expect empty results, which a null image would also give, so a failed
        // rendering must stop the test here.
        QVERIFY(!img.isNull());
        BarcodeDecoder decoder;
        // Both reads use one decoder, so the second also depends on what the first left in the
        // cache.
        QCOMPARE(decoder.decodeBinary(img), expectedBinary);
        QCOMPARE(decoder.decodeString(img), expectedString);
    }

    void testCache()
    {
        const auto img = renderBarcode(QStringLiteral("https://example.org/ticket/42"), BarcodeSymbology::QRCode);
        BarcodeDecoder decoder;
        // The counter keeps counting across decoders and tests, so only the difference from this
        // starting value means anything.
        const int start = Internal::barcodeDecoderRunCount();
        const auto runs = [start]() { return Internal::barcodeDecoderRunCount() - start; };

        // A type that is not there: one attempt, remembered as failed.
        QCOMPARE(decoder.decodeBinary(img, BarcodeDecoder::PDF417), QByteArray());
        QCOMPARE(runs(), 1);
        // Asks for text where bytes were asked before. The remembered failure covers both, so the
        // count stays at 1.
        QCOMPARE(decoder.decodeString(img, BarcodeDecoder::PDF417), QString());
        QCOMPARE(runs(), 1);

        // A type not tried before runs ZXing again; after that bytes and text come from the cache.
        QCOMPARE(decoder.decodeBinary(img, BarcodeDecoder::QRCode | BarcodeDecoder::PDF417),
            QByteArray("https://example.org/ticket/42"));
        QCOMPARE(runs(), 2);
        QCOMPARE(decoder.decodeBinary(img, BarcodeDecoder::QRCode), QByteArray("https://example.org/ticket/42"));
        // AnyBarcode includes types that were not tried yet, but the QR content already in the
        // cache is enough for an answer.
        QCOMPARE(
            decoder.decodeString(img, BarcodeDecoder::AnyBarcode), QStringLiteral("https://example.org/ticket/42"));
        QCOMPARE(runs(), 2);

        // A copy of the image shares its cache key.
        QImage copy = img;
        QCOMPARE(decoder.decodeString(copy), QStringLiteral("https://example.org/ticket/42"));
        QCOMPARE(runs(), 2);

        decoder.clearCache();
        // With the cache emptied, the same image must be decoded anew, which brings the count to
        // 3.
        QCOMPARE(decoder.decodeString(img), QStringLiteral("https://example.org/ticket/42"));
        QCOMPARE(runs(), 3);

        // Nothing to decode at all costs nothing.
        QCOMPARE(decoder.decodeBinary(QImage(), BarcodeDecoder::AnyBarcode), QByteArray());
        // The image does hold a code, but an empty set of types leaves nothing to look for.
        QCOMPARE(decoder.decodeBinary(img, {}), QByteArray());
        QCOMPARE(runs(), 3);
    }

    void testTwoSymbolsInOneImage()
    {
        // A photo-like image with a DataMatrix code and a QR code side by side.
        const auto dm = renderBarcode(QByteArray("DM PAYLOAD"), BarcodeSymbology::DataMatrix, BarcodeEncoding::Utf8, 4);
        const auto qr = renderBarcode(QByteArray("QR PAYLOAD"), BarcodeSymbology::QRCode, BarcodeEncoding::Utf8, 4);
        // The extra 160 columns are 40 on the left, 80 between the codes and 40 on the right. The
        // extra 80 rows are 40 above and 40 below the taller code. Both codes need this white
        // margin to be found.
        QImage img(dm.width() + qr.width() + 160, std::max(dm.height(), qr.height()) + 80, QImage::Format_Grayscale8);
        img.fill(255);
        // Copied by hand: QPainter needs a QGuiApplication, which this test does without.
        const auto place = [&img](const QImage &symbol, int x0, int y0) {
            for (int y = 0; y < symbol.height(); ++y) {
                // Rows are copied one at a time because the two images have different line
                // lengths. The column offset x0 and the byte count are right only for one byte per
                // pixel, so the symbols must be 8-bit like the target.
                std::memcpy(img.scanLine(y0 + y) + x0, symbol.constScanLine(y), std::size_t(symbol.width()));
            }
        };
        place(dm, 40, 40);
        place(qr, 120 + dm.width(), 40);

        BarcodeDecoder decoder;
        // Keeps the size and shape check out of play, as the proportions of this picture say
        // nothing about the codes in it.
        const Types whole = BarcodeDecoder::WholeImage;
        QCOMPARE(decoder.decodeString(img, whole | BarcodeDecoder::DataMatrix), QStringLiteral("DM PAYLOAD"));
        QCOMPARE(decoder.decodeString(img, whole | BarcodeDecoder::QRCode), QStringLiteral("QR PAYLOAD"));
        // Each type keeps its own content; a request for both gets the most recent one.
        QCOMPARE(decoder.decodeString(img, whole | BarcodeDecoder::DataMatrix), QStringLiteral("DM PAYLOAD"));
        QCOMPARE(decoder.decodeBinary(img, whole | BarcodeDecoder::DataMatrix), QByteArray("DM PAYLOAD"));
        // The two DataMatrix reads before this one came from the cache, so the QR code is still
        // the latest to be decoded.
        QCOMPARE(decoder.decodeString(img, whole | BarcodeDecoder::DataMatrix | BarcodeDecoder::QRCode),
            QStringLiteral("QR PAYLOAD"));
    }

    // Found by fuzzing: ZXing's Aztec detector throws std::out_of_range on this 5x66120 GIF.
    void testDetectorException()
    {
        const auto image = QImage::fromData(QByteArray::fromBase64("R0lGODlhBQAAAAALGiwKXUkC/v///wAAAA=="));
        // An image that failed to load would also decode to nothing, so the size proves that the
        // GIF was read.
        QCOMPARE(image.size(), QSize(5, 66120));
        BarcodeDecoder decoder;
        // WholeImage is essential: a side of 5 pixels is below the minimum, and the image would
        // otherwise be dropped before ZXing saw it. The exception must end as an ordinary miss.
        QCOMPARE(decoder.decodeString(image, BarcodeDecoder::AnyBarcode | BarcodeDecoder::WholeImage), QString());
        QCOMPARE(decoder.decodeBinary(image, BarcodeDecoder::Aztec | BarcodeDecoder::WholeImage), QByteArray());
    }

    void testImageFormats_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("ARGB32") << QImage::Format_ARGB32;
        QTest::newRow("ARGB32 premultiplied (converted)") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("RGB888") << QImage::Format_RGB888;
        QTest::newRow("RGBA8888") << QImage::Format_RGBA8888;
        // Mono and Indexed8 store palette indexes rather than colours, so their raw bytes are not
        // brightness values.
        QTest::newRow("mono (converted)") << QImage::Format_Mono;
        QTest::newRow("indexed (converted)") << QImage::Format_Indexed8;
    }

    void testImageFormats()
    {
        QFETCH(QImage::Format, format);
        const auto img = renderBarcode(QByteArray("FORMAT TEST"), BarcodeSymbology::Aztec, BarcodeEncoding::Utf8, 3)
                             .convertToFormat(format);
        // Makes sure the conversion took place, as the row would otherwise test some other format.
        QCOMPARE(img.format(), format);
        BarcodeDecoder decoder;
        QCOMPARE(decoder.decodeString(img, BarcodeDecoder::Aztec), QStringLiteral("FORMAT TEST"));
    }
};

QTEST_GUILESS_MAIN(BarcodeDecoderTest)
#include "barcodedecodertest.moc"
