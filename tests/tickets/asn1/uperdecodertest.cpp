/*
 * Checks a decoder for the bit-packed uPER encoding: whole numbers, length determinants, strings,
 * lists, enumerations, CHOICE types and the limits that stop it on hostile nesting or list sizes.
 * Input is written either as literal bytes or bits, or by the test-side writer, and then goes
 * through decoderFor(). Besides the value, the tests compare the bit offset, since one field of
 * the wrong width shifts what follows it. Running past the end is no error in itself: missing bits
 * read as zero. A real error is kept as a message in the decoder, so calls go on returning values
 * and hasError() has to be asked.
 */
#include "tickets/asn1/uperdecoder.h"
#include "support/uperwriter.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace Orvane;

namespace {
// Test-side structured types: an enumeration, two CHOICE alternatives and a type that nests through a list.
class Kinds
{
    Q_GADGET
public:
    enum Five : int { zero, one, two, three, four };
    Q_ENUM(Five)
};

// The initial -1 is outside the range 0 to 15 that decode() can deliver from its 4 bits, so an
// element that was not decoded can be told from one that read 0.
class Small
{
    Q_GADGET
public:
    int value = -1;
    void decode(UPERDecoder &decoder) { value = int(decoder.readConstrainedWholeNumber(0, 15)); }
};

class Word
{
    Q_GADGET
public:
    QByteArray text;
    void decode(UPERDecoder &decoder) { text = decoder.readIA5String(); }
};

// Decoding recurses: readSequenceOf() calls decode() on its elements, which reads the next list.
// One length octet per level is enough to build deep nesting.
class Nest
{
    Q_GADGET
public:
    QList<Nest> children;
    void decode(UPERDecoder &decoder) { children = decoder.readSequenceOf<Nest>(); }
};

// Counts the steps down to an empty list, so a root without children has depth 0. Following the
// first child is enough because the nested fixtures put one element in a list.
int depth(const Nest &nest)
{
    return nest.children.isEmpty() ? 0 : 1 + depth(nest.children.first());
}

UPERDecoder decoderFor(const QByteArray &data)
{
    return UPERDecoder(BitArrayView(data.constData(), uint64_t(data.size())));
}

// A lower bound a few values below @p value, where the type allows.
qint64 lowerBound(qint64 value)
{
    // Raising the value before subtracting avoids signed overflow: the lowest qint64 comes back
    // unchanged, while 128 gives 125.
    return std::max(value, std::numeric_limits<qint64>::min() + 3) - 3;
}

// Builds the full text that errorMessage() is compared with. The offset counts bits, not bytes,
// and is the position after what was read before the error was set.
QByteArray error(uint64_t offset, const char *message)
{
    return "uPER decoding error at offset " + QByteArray::number(qulonglong(offset)) + ": " + message;
}
} // namespace

class UPERDecoderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testConstrainedWholeNumber_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<quint64>("bits");
        constexpr auto lowest = std::numeric_limits<qint64>::min();
        constexpr auto highest = std::numeric_limits<qint64>::max();
        QTest::newRow("single value reads no bit")
            << QByteArray("\xFF") << qint64(5) << qint64(5) << qint64(5) << quint64(0);
        // The range -60 to 60 has 121 values and so takes 7 bits. The number read is an offset
        // from the lower bound, here 0.
        QTest::newRow("zero bits give the lower bound")
            << QByteArray(1, 0) << qint64(-60) << qint64(60) << qint64(-60) << quint64(7);
        // 1,441 values need 11 bits, which can hold up to 2047. The decoder hands out such a value
        // without clamping it or setting an error, so callers have to check the range where it
        // matters.
        QTest::newRow("above the upper bound as read")
            << QByteArray("\xFF\xE0") << qint64(0) << qint64(1440) << qint64(2047) << quint64(11);
        // 9,999,999 values are more than 2^23 and fewer than 2^24, hence 24 bits. The encoded 1 is
        // added to the lower bound 1 and gives 2.
        QTest::newRow("station number in 24 bits")
            << QByteArray("\x00\x00\x01", 3) << qint64(1) << qint64(9999999) << qint64(2) << quint64(24);
        QTest::newRow("year offset in 8 bits")
            << QByteArray("\x07") << qint64(2016) << qint64(2269) << qint64(2023) << quint64(8);
        // This range has 2^64 values, a count that does not fit into 64 bits itself. An offset of
        // 64 set bits added to the lowest number has to arrive at the highest.
        QTest::newRow("whole 64-bit range") << QByteArray(8, '\xFF') << lowest << highest << highest << quint64(64);
        // The offset advances by the 7 bits of the range even though there is no data, and the
        // zero bits read give the lower bound.
        QTest::newRow("past the end") << QByteArray() << qint64(1) << qint64(99) << qint64(1) << quint64(7);
    }
    void testConstrainedWholeNumber()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(qint64, value);
        QFETCH(quint64, bits);
        auto decoder = decoderFor(data);
        QCOMPARE(decoder.readConstrainedWholeNumber(min, max), value);
        QCOMPARE(decoder.offset(), bits);
        QVERIFY(!decoder.hasError());
    }

    void testLengthAndUnconstrained_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("length"); // the length determinant alone, or an unconstrained INTEGER
        QTest::addColumn<qint64>("value");
        QTest::addColumn<quint64>("bits");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("length 127") << QByteArray("\x7F") << true << qint64(127) << quint64(8) << QByteArray();
        // A first octet starting with the bits 10 leaves 14 bits for the length, spread over two
        // octets: 0x8080 without the prefix is 128.
        QTest::newRow("length 128") << QByteArray("\x80\x80") << true << qint64(128) << quint64(16) << QByteArray();
        QTest::newRow("length 16383") << QByteArray("\xBF\xFF") << true << qint64(16383) << quint64(16) << QByteArray();
        // The prefix 11 announces a fragment, and the low bits count blocks of 16384. The 0xFF
        // behind it must stay unread, as the offset of 8 shows.
        QTest::newRow("fragment of 16384")
            << QByteArray("\xC1\xFF") << true << qint64(16384) << quint64(8) << QByteArray();
        QTest::newRow("fragment of 65536") << QByteArray("\xC4") << true << qint64(65536) << quint64(8) << QByteArray();
        // Block counts from 1 to 4 are valid, so 0 here and 5 in the next row are the nearest
        // refused ones. The octet is consumed, and the length returned is 0.
        QTest::newRow("length 0xC0") << QByteArray("\xC0") << true << qint64(0) << quint64(8)
                                     << error(8, "Encountered invalid length determinant.");
        QTest::newRow("length 0xC5") << QByteArray("\xC5") << true << qint64(0) << quint64(8)
                                     << error(8, "Encountered invalid length determinant.");
        QTest::newRow("-1") << QByteArray("\x01\xFF") << false << qint64(-1) << quint64(16) << QByteArray();
        // 0xC8 alone would be negative in two's complement, so 200 takes a leading zero octet. The
        // explicit size 3 is needed because the literal contains a NUL, at which QByteArray would
        // otherwise stop.
        QTest::newRow("200") << QByteArray("\x02\x00\xC8", 3) << false << qint64(200) << quint64(24) << QByteArray();
        QTest::newRow("no octets") << QByteArray(1, 0) << false << qint64(0) << quint64(8) << QByteArray();
        QTest::newRow("8 octets, lowest") << QByteArray("\x08\x80\0\0\0\0\0\0\0", 9) << false
                                          << std::numeric_limits<qint64>::min() << quint64(72) << QByteArray();
        // The refusal comes right after the length octet: the offset stays at 8 and the value
        // octets are not skipped.
        QTest::newRow("9 octets") << QByteArray("\x09\x01\x02", 3) << false << qint64(0) << quint64(8)
                                  << error(8, "Encountered INTEGER bigger than 64bit, not implemented.");
    }
    void testLengthAndUnconstrained()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, length);
        QFETCH(qint64, value);
        QFETCH(quint64, bits);
        QFETCH(QByteArray, error);
        auto decoder = decoderFor(data);
        QCOMPARE(length ? decoder.readLengthDeterminant() : decoder.readUnconstrainedWholeNumber(), value);
        QCOMPARE(decoder.offset(), bits);
        QCOMPARE(decoder.errorMessage(), error);
    }

    // The fixtures of the flexible-content types rely on writer and reader agreeing on every width.
    void testWholeNumberRoundTrip()
    {
        const qint64 values[] = { 0, 1, -1, 127, 128, -128, -129, 32767, 32768, 1LL << 40, -(1LL << 55),
            std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() };
        Test::UPERWriter writer;
        for (const auto value : values) {
            // The constrained number mostly has a range of four values and takes 2 bits, which
            // moves the next unconstrained one off the byte boundary. For the lowest qint64 the
            // range shrinks to a single value and takes none.
            writer.writeUnconstrainedWholeNumber(value).writeConstrainedWholeNumber(value, lowerBound(value), value);
        }
        auto decoder = decoderFor(writer.data());
        for (const auto value : values) {
            QCOMPARE(decoder.readUnconstrainedWholeNumber(), value);
            QCOMPARE(decoder.readConstrainedWholeNumber(lowerBound(value), value), value);
        }
        QCOMPARE(decoder.offset(), quint64(writer.bitCount()));
        QVERIFY(!decoder.hasError());
    }

    void testStrings()
    {
        Test::UPERWriter writer;
        writer
            .writeBit(true) // every string starts off the byte boundary
            .writeIA5String("ABC")
            .writeIA5String("Z", 1, 2)
            .writeIA5String("EUR", 3, 3)
            .writeLengthDeterminant(4)
            .writeBits(0x41004243, 32)
            .writeUtf8String(QStringLiteral("Köln"))
            .writeOctetString(QByteArray("\x00\xFF", 2));
        auto decoder = decoderFor(writer.data());
        decoder.seek(1);
        QCOMPARE(decoder.readIA5String(), QByteArray("ABC"));
        // An unbounded string has an 8-bit length and 7 bits per character: 8 + 3 * 7 = 29.
        QCOMPARE(decoder.offset(), quint64(1 + 29));
        QCOMPARE(decoder.readIA5String(1, 2), QByteArray("Z"));
        // With one or two characters allowed, a single bit holds the length, followed by 7 bits
        // for the character.
        QCOMPARE(decoder.offset(), quint64(30 + 8));
        QCOMPARE(decoder.readIA5String(3, 3), QByteArray("EUR"));
        // A fixed size needs no length, so three characters take just 21 bits.
        QCOMPARE(decoder.offset(), quint64(38 + 21));
        QCOMPARE(decoder.readUtf8String(), QStringLiteral("A")); // a zero octet ends the text
        // The text ends at the zero octet, but the whole announced string is consumed, 8 + 4 * 8 =
        // 40 bits. Otherwise the next string would start in the middle of this one.
        QCOMPARE(decoder.offset(), quint64(59 + 40));
        QCOMPARE(decoder.readUtf8String(), QStringLiteral("Köln"));
        QCOMPARE(decoder.readOctetString(), QByteArray("\x00\xFF", 2));
        QCOMPARE(decoder.offset(), quint64(writer.bitCount()));
        QCOMPARE(decoder.readIA5String(), QByteArray()); // past the end
        QVERIFY(!decoder.hasError());
    }

    void testListsPastTheEnd()
    {
        // Each list announces 3 elements and the data ends right there: elements are read from zero bits.
        const QByteArray data("\x03", 1);
        auto decoder = decoderFor(data);
        // Three zero bits per element stand for the lower bound, so the missing elements come out
        // as 5 and not as 0.
        QCOMPARE(decoder.readSequenceOfConstrainedWholeNumber(5, 10), QList<int>({ 5, 5, 5 }));
        decoder.seek(0);
        QCOMPARE(decoder.readSequenceOfUnconstrainedWholeNumber(), QList<int>({ 0, 0, 0 }));
        decoder.seek(0);
        QCOMPARE(decoder.readSequenceOfIA5String(), QByteArrayList({ {}, {}, {} }));
        decoder.seek(0);
        QCOMPARE(decoder.readSequenceOfUtf8String(), QStringList({ {}, {}, {} }));
        decoder.seek(0);
        const auto small = decoder.readSequenceOf<Small>();
        QCOMPARE(small.size(), 3);
        QCOMPARE(small.last().value, 0);
        QCOMPARE(decoder.offset(), quint64(8 + 3 * 4));
        QVERIFY(!decoder.hasError());
    }

    void testListsInOrder()
    {
        Test::UPERWriter writer;
        // The range 1 to 32000 takes 15 bits per element, which puts the two string elements after
        // it at unaligned offsets.
        writer.writeLengthDeterminant(2)
            .writeConstrainedWholeNumber(31999, 1, 32000)
            .writeConstrainedWholeNumber(1, 1, 32000);
        writer.writeLengthDeterminant(2).writeIA5String("AB").writeIA5String("C");
        writer.writeLengthDeterminant(2).writeBits(9, 4).writeBits(3, 4);
        auto decoder = decoderFor(writer.data());
        QCOMPARE(decoder.readSequenceOfConstrainedWholeNumber(1, 32000), QList<int>({ 31999, 1 }));
        QCOMPARE(decoder.readSequenceOfIA5String(), QByteArrayList({ "AB", "C" }));
        const auto small = decoder.readSequenceOf<Small>();
        QCOMPARE(small.size(), 2);
        QCOMPARE(small[0].value, 9);
        QCOMPARE(small[1].value, 3);
        QCOMPARE(decoder.offset(), quint64(writer.bitCount()));
    }

    void testEnumerated_data()
    {
        QTest::addColumn<QByteArray>("bitmap");
        QTest::addColumn<bool>("extensible");
        QTest::addColumn<int>("value");
        QTest::addColumn<quint64>("bits");
        QTest::addColumn<QByteArray>("error");
        // Five enumerators need a 3-bit index, which leaves 5, 6 and 7 without an enumerator.
        QTest::newRow("index 2") << QByteArray("010") << false << 2 << quint64(3) << QByteArray();
        // An unknown index gives -1 without setting an error, so the result itself has to be
        // checked.
        QTest::newRow("index past the enumerators") << QByteArray("111") << false << -1 << quint64(3) << QByteArray();
        QTest::newRow("extensible, index 4") << QByteArray("0100") << true << 4 << quint64(4) << QByteArray();
        // Decoding ends at the extension bit: the index bits 100 behind it stay unread, and the
        // offset is 1.
        QTest::newRow("extension bit set") << QByteArray("1100") << true << -1 << quint64(1)
                                           << error(1, "CHOICE with extension marker set not implemented.");
    }
    void testEnumerated()
    {
        QFETCH(QByteArray, bitmap);
        QFETCH(bool, extensible);
        QFETCH(int, value);
        QFETCH(quint64, bits);
        QFETCH(QByteArray, error);
        Test::UPERWriter writer;
        writer.writeBitmap(bitmap.constData());
        auto decoder = decoderFor(writer.data());
        const auto result = extensible ? decoder.readEnumeratedWithExtensionMarker<Kinds::Five>()
                                       : decoder.readEnumerated<Kinds::Five>();
        QCOMPARE(int(result), value);
        QCOMPARE(decoder.offset(), bits);
        QCOMPARE(decoder.errorMessage(), error);
    }

    void testChoice_data()
    {
        QTest::addColumn<QByteArray>("bitmap");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("error");
        const int none = QMetaType::UnknownType;
        // One extension bit and a 3-bit index select the alternative; the rest belongs to its
        // value. Here 0, 000 and 0101 give a Small with the value 5.
        QTest::newRow("alternative 0") << QByteArray("0000"
                                                     "0101")
                                       << qMetaTypeId<Small>() << QByteArray();
        QTest::newRow("alternative 1") << QByteArray("0001"
                                                     "00000000")
                                       << qMetaTypeId<Word>() << QByteArray();
        QTest::newRow("alternative 4") << QByteArray("0100"
                                                     "00000000")
                                       << qMetaTypeId<Nest>() << QByteArray();
        // Five alternatives use the indexes 0 to 4, so these are the three that 3 bits can still
        // express. The error offset 4 lies behind the index.
        for (const char *index : { "101", "110", "111" }) {
            QTest::addRow("index %s", index) << QByteArray("0") + index << none << error(4, "Invalid CHOICE index.");
        }
        QTest::newRow("extension bit set")
            << QByteArray("1000") << none << error(1, "CHOICE with extension marker set not implemented.");
    }
    void testChoice()
    {
        QFETCH(QByteArray, bitmap);
        QFETCH(int, type);
        QFETCH(QByteArray, error);
        Test::UPERWriter writer;
        writer.writeBitmap(bitmap.constData());
        auto decoder = decoderFor(writer.data());
        // Word stands in three places so that the list has five alternatives; index 4 has to skip
        // past the repeated type to reach Nest.
        const auto value = decoder.readChoiceWithExtensionMarker<Small, Word, Word, Word, Nest>();
        QCOMPARE(value.userType(), type);
        QCOMPARE(value.isNull(), type == QMetaType::UnknownType);
        QCOMPARE(decoder.errorMessage(), error);
        if (type == qMetaTypeId<Small>()) {
            QCOMPARE(value.value<Small>().value, 5);
        }
        if (error.isEmpty()) {
            QCOMPARE(decoder.offset(), quint64(bitmap.size()));
        }
    }

    void testLastErrorWins()
    {
        // Both octets are invalid lengths. The first sets an error at offset 8, which the second
        // replaces with one at 16.
        const QByteArray data("\xC0\xC7", 2);
        auto decoder = decoderFor(data);
        QVERIFY(!decoder.hasError());
        decoder.readLengthDeterminant();
        decoder.readLengthDeterminant();
        QVERIFY(decoder.hasError());
        QCOMPARE(decoder.errorMessage(), error(16, "Encountered invalid length determinant."));
        decoder.setError("Own message.");
        // A message set from outside gets the current offset, which is still 16 as nothing was
        // read since.
        QCOMPARE(decoder.errorMessage(), error(16, "Own message."));
    }

    void testNestingBound_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("decodedDepth");
        QTest::addColumn<bool>("stopped");
        // The bound counts lists, while depth() counts the steps between them: 32 lists inside one
        // another, the last one empty, give a depth of 31.
        QTest::newRow("32 levels") << 32 << 31 << false;
        // The 33rd list is refused, but the element that would hold it is kept with no children,
        // so the depth is 32.
        QTest::newRow("33 levels") << 33 << 32 << true;
        QTest::newRow("10000 levels") << 10000 << 32 << true;
    }
    void testNestingBound()
    {
        QFETCH(int, levels);
        QFETCH(int, decodedDepth);
        QFETCH(bool, stopped);
        // Each level is a list of one element whose own list is the next level; the innermost list is empty.
        Test::UPERWriter writer;
        for (int i = 0; i < levels - 1; ++i) {
            writer.writeLengthDeterminant(1);
        }
        writer.writeLengthDeterminant(0).writeLengthDeterminant(1); // a final byte that decoding must not change
        auto decoder = decoderFor(writer.data());
        Nest root;
        root.decode(decoder);
        QCOMPARE(depth(root), decodedDepth);
        QCOMPARE(decoder.hasError(), stopped);
        if (stopped) {
            QVERIFY(decoder.errorMessage().endsWith(": Nesting deeper than 32 levels, not implemented."));
            // Decoding stopped: later lists read nothing and the reason stays.
            decoder.seek(0);
            // The data at offset 0 is a valid list of one element, so an empty result here can
            // come only from the decoder having stopped.
            QVERIFY(decoder.readSequenceOf<Nest>().isEmpty());
            decoder.readLengthDeterminant();
            QVERIFY(decoder.errorMessage().endsWith(": Nesting deeper than 32 levels, not implemented."));
        }
    }

    void testListElementBound()
    {
        // Fragment headers announce 65,536 one-bit elements each, all inside the data: the second list hits the bound.
        const QByteArray elements(8192, '\xFF');
        const QByteArray data = "\xC4" + elements + "\xC4" + elements + "\xC4";
        auto decoder = decoderFor(data);
        QCOMPARE(decoder.readSequenceOfConstrainedWholeNumber(0, 1).size(), 65536);
        QVERIFY(!decoder.hasError());
        const auto second = decoder.readSequenceOfConstrainedWholeNumber(0, 1);
        // The bound adds up over the lists of one decoder: the first used 65,536 of the 100,000
        // elements, which leaves 34,464. Those already read are kept.
        QCOMPARE(second.size(), 100000 - 65536);
        QCOMPARE(second.last(), 1);
        QVERIFY(decoder.errorMessage().endsWith(": More than 100000 list elements, not implemented."));
        // This goes back to the second list header, which announces 65,536 elements. A list of
        // another type has to stay empty as well.
        decoder.seek(8 + 65536);
        QVERIFY(decoder.readSequenceOfUtf8String().isEmpty());
    }

    void testListElementBoundPastTheEnd()
    {
        // 1,024 words announced by the only two bytes: the first starts at the end of the data, not yet past it.
        const QByteArray data("\x84\x00", 2);
        auto decoder = decoderFor(data);
        // 0x8400 is the two-octet length 1024, so the first word starts at offset 16, exactly the
        // end. It does not count as past the end; the 1,000 after it do, which makes 1,001.
        QCOMPARE(decoder.readSequenceOf<Word>().size(), 1001);
        QVERIFY(decoder.errorMessage().endsWith(
            ": More than 1000 list elements past the end of the data, not implemented."));
        decoder.seek(0);
        QVERIFY(decoder.readSequenceOfIA5String().isEmpty());
    }
};

// The tests need no window system, so the guiless main is enough. The moc file has to be included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(UPERDecoderTest)
#include "uperdecodertest.moc"
