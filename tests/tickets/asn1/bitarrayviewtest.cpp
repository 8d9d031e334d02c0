/*
 * Checks that a bit view reads bytes most significant bit first and gives zero bits behind its end
 * instead of failing. The two bytes 0xA5 0x0F serve the tests of single bits, runs, byte arrays
 * and bitsets, so their expected values can be read off one pattern: 1010 0101 0000 1111. The
 * round trip then ties the view to the test-side writer, and the last test compares wide reads
 * with reads of one bit at a time.
 */
#include "tickets/asn1/bitarrayview.h"
#include "support/bitwriter.h"

#include <QTest>

using namespace Orvane;

class BitArrayViewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testBits()
    {
        const uint8_t data[] = { 0xA5, 0x0F };
        const BitArrayView view(data, sizeof(data));
        QCOMPARE(view.size(), 16u);
        const uint8_t expected[] = { 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1 };
        for (uint64_t i = 0; i < 16; ++i) {
            QCOMPARE(view.at(i), expected[i]);
        }
        QCOMPARE(view.at(16), 0);
        // The largest 64-bit index has to give 0 as well, so a bounds check must not wrap round to
        // a bit inside the data.
        QCOMPARE(view.at(~uint64_t(0)), 0);
        QCOMPARE(BitArrayView().size(), 0u);
        QCOMPARE(BitArrayView().at(0), 0);
    }

    void testValues_data()
    {
        QTest::addColumn<quint64>("offset");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<quint64>("value");
        QTest::newRow("first byte") << quint64(0) << quint64(8) << quint64(0xA5);
        QTest::newRow("across bytes") << quint64(4) << quint64(8) << quint64(0x50);
        // Bits 12 to 15 are 1111 and the four behind the end count as 0, which gives 1111 0000.
        QTest::newRow("past the end counts as 0") << quint64(12) << quint64(8) << quint64(0xF0);
        QTest::newRow("no bits") << quint64(3) << quint64(0) << quint64(0);
        QTest::newRow("all") << quint64(0) << quint64(16) << quint64(0xA50F);
    }
    void testValues()
    {
        QFETCH(quint64, offset);
        QFETCH(quint64, count);
        QFETCH(quint64, value);
        const uint8_t data[] = { 0xA5, 0x0F };
        QCOMPARE(BitArrayView(data, sizeof(data)).valueAtMSB(offset, count), value);
    }

    void testByteArrayAndBitset()
    {
        const uint8_t data[] = { 0xA5, 0x0F };
        const BitArrayView view(data, sizeof(data));
        QCOMPARE(view.byteArrayAt(0, 2), QByteArray("\xA5\x0F", 2));
        QCOMPARE(view.byteArrayAt(4, 2), QByteArray("\x50\xF0", 2)); // unaligned, padded with 0 bits
        QCOMPARE(view.byteArrayAt(16, 1), QByteArray("\x00", 1));
        QCOMPARE(view.byteArrayAt(8, 3), QByteArray("\x0F\x00\x00", 3)); // aligned, running past the end
        QCOMPARE(BitArrayView().byteArrayAt(0, 2), QByteArray(2, '\0'));
        QCOMPARE(view.bitsetAt<3>(0).to_ulong(), 0b101ul);
        // Bits 13 to 15 are set, 16 and 17 lie past the end. The result 11100 shows that the first
        // bit read becomes the highest of the bitset, which the symmetric 101 above cannot show.
        QCOMPARE(view.bitsetAt<5>(13).to_ulong(), 0b11100ul);
    }

    // The test-side writer is the inverse of the view: every fixture of the bit-packed formats depends on it.
    void testWriterRoundTrip()
    {
        Test::BitWriter writer;
        writer.writeBits(5, 3)
            .writeBit(true)
            .writeBits(0x1234, 13)
            .writeBytes(QByteArray("\xAB", 1))
            .writeBits(~0ull, 64);
        QCOMPARE(writer.bitCount(), 3 + 1 + 13 + 8 + 64);
        QCOMPARE(writer.data().size(), (writer.bitCount() + 7) / 8);
        const QByteArray data = writer.data();
        const BitArrayView view(data.constData(), data.size());
        QCOMPARE(view.valueAtMSB(0, 3), 5u);
        QCOMPARE(view.valueAtMSB(3, 1), 1u);
        QCOMPARE(view.valueAtMSB(4, 13), 0x1234u);
        QCOMPARE(view.valueAtMSB(17, 8), 0xABu);
        // From offset 25 the 64 bits reach into nine bytes, 3 to 11, one more than a 64-bit value
        // holds.
        QCOMPARE(view.valueAtMSB(25, 64), ~0ull);
        QCOMPARE(view.valueAtMSB(89, 7), 0u); // padding
    }

    void testValuesMatchSingleBits()
    {
        // Runs read byte-wise give what reading their bits one at a time gives, across byte edges and the end.
        const QByteArray data = QByteArray::fromHex("A5C3F00F5A3CFF0081");
        const BitArrayView view(data.constData(), uint64_t(data.size()));
        for (uint64_t offset = 0; offset < 80; ++offset) {
            // For runs longer than 64 bits the first ones are shifted out of the expected value,
            // so the view has to return the last 64 bits of the run. Offsets from 72 on start
            // behind the nine bytes.
            for (uint64_t n = 0; n <= 70; ++n) {
                uint64_t expected = 0;
                for (uint64_t i = 0; i < n; ++i) {
                    expected = (expected << 1) | view.at(offset + i);
                }
                QCOMPARE(view.valueAtMSB(offset, n), expected);
            }
            const auto bytes = view.byteArrayAt(offset, 4);
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(uint8_t(bytes[k]), uint8_t(view.valueAtMSB(offset + 8 * uint64_t(k), 8)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(BitArrayViewTest)
#include "bitarrayviewtest.moc"
