/*
 * Checks reading and writing of zip archives, in memory buffers and in files. Well-formed archives
 * come from writeArchive(), which runs a callback between open and close and returns the bytes.
 * Archives with odd names, flags, sizes or counts are assembled by rawZip() or field by field with
 * put16() and put32(), then opened for reading. Reading tests go through open(), the directory
 * listing and data(); where open() has to fail, the listing must be empty and, in most of these
 * tests, an error text set. Each buffer is declared before the archive using it, so it outlives
 * that archive.
 */
#include "platform/zupacker/zupackerzip.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <functional>

namespace {
// Members stored as they are, with whatever name and header values a test needs, which an archive
// writer that checks its input would not produce.
struct RawMember
{
    QByteArray name;
    QByteArray data;
    quint16 flags = 0;
    // All bits set stands for "not set", so that one value cannot itself be declared.
    quint32 declaredSize = 0xFFFFFFFF; // the data's size unless set
};

// Zip fields are little-endian, so the low byte goes first: 0x0314 is written as 14 03.
void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
// The low half goes first, so 0x04034b50 comes out as 50 4b 03 04, the "PK\x03\x04" that starts a
// member.
void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// Local headers and data go straight to out while the matching directory entries collect in
// central, which is appended at the end. Names, flags and declared sizes are written without any
// check.
QByteArray rawZip(const QVector<RawMember> &members)
{
    QByteArray out, central;
    for (const auto &m : members) {
        const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(m.data.constData()), uInt(m.data.size())));
        const auto usize = m.declaredSize == 0xFFFFFFFF ? quint32(m.data.size()) : m.declaredSize;
        // Taken before the local header is appended, since the directory entry has to point at the
        // header's first byte.
        const auto offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, m.flags);
        put16(out, 0); // stored
        // The high half is the date: 0x5821 holds 44 years after 1980, month 1 and day 1. The low
        // half is the time, midnight.
        put32(out, 0x58210000); // 2024-01-01 00:00
        put32(out, crc);
        // The stored size is the true one even if the declared size is not, so the data still ends
        // where the next header starts.
        put32(out, quint32(m.data.size()));
        put32(out, usize);
        put16(out, quint16(m.name.size()));
        // With no extra field, the data begins 30 bytes plus the name's length after the start of
        // the header. Other tests compute offsets from this.
        put16(out, 0);
        out += m.name + m.data;

        put32(central, 0x02014b50);
        // The high byte 3 names Unix as the host system, which makes the upper half of the
        // external attributes a Unix file mode.
        put16(central, 0x0314);
        put16(central, 20);
        put16(central, m.flags);
        put16(central, 0);
        put32(central, 0x58210000);
        put32(central, crc);
        put32(central, quint32(m.data.size()));
        put32(central, usize);
        put16(central, quint16(m.name.size()));
        put32(central, 0); // extra and comment lengths
        put32(central, 0); // disk, internal attributes
        // A regular file with mode 0644, moved to the upper 16 bits where the mode belongs.
        put32(central, 0100644u << 16);
        put32(central, offset);
        central += m.name;
    }
    // Must be read before central is appended; it is the point where the directory starts.
    const auto centralOffset = quint32(out.size());
    out += central;
    put32(out, 0x06054b50);
    put32(out, 0);
    // The format wants the count twice: for this disk and for the whole archive.
    put16(out, quint16(members.size()));
    put16(out, quint16(members.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    // A comment length of zero makes the end record exactly 22 bytes, which
    // testStatedMemberCount() relies on to find it.
    put16(out, 0);
    return out;
}

// Returns an empty array if the archive cannot be opened or closed.
QByteArray writeArchive(const std::function<void(ZuPacker &)> &fill)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ZuPackerZip zip(&buffer);
    if (!zip.open(QIODevice::WriteOnly)) {
        return {};
    }
    fill(zip);
    // close() has to run before bytes is returned, because an archive is complete only once its
    // directory is written.
    return zip.close() ? bytes : QByteArray();
}
} // namespace

class ZuPackerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testRoundTrip()
    {
        // The basic time field of a zip counts seconds in steps of two, so an even second can come
        // back unchanged.
        const QDateTime mtime(QDate(2024, 5, 10), QTime(8, 30, 2), Qt::UTC);
        const QByteArray big(100000, 'x');
        // A failing QVERIFY in here leaves only the lambda; the archive is still closed and the
        // checks below still run.
        const auto bytes = writeArchive([&](ZuPacker &zip) {
            QVERIFY(zip.writeFile(QStringLiteral("pass.json"), "{}", 0100600, {}, {}, {}, mtime, {}));
            QVERIFY(zip.writeDir(QStringLiteral("en.lproj/")));
            QVERIFY(zip.writeFile(QStringLiteral("en.lproj/pass.strings"), "\"a\" = \"b\";"));
            // No writeDir() call names "deep" or "deep/er"; the reader has to supply both
            // directories from this path.
            QVERIFY(zip.writeFile(QStringLiteral("deep/er/big.bin"), big));
            QVERIFY(zip.writeFile(QStringLiteral("empty"), QByteArray()));
            QVERIFY(zip.writeDir(QStringLiteral("custom")));
        });
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        QVERIFY(bytes.size() < 2000); // written deflated

        QBuffer buffer;
        buffer.setData(bytes);
        ZuPackerZip zip(&buffer);
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QVERIFY(zip.isOpen());
        const auto root = zip.directory();
        // Entries keep the order in which they were written, without sorting, and show only the
        // first path component, without a trailing slash.
        QCOMPARE(root->entries(),
            (QStringList { QStringLiteral("pass.json"), QStringLiteral("en.lproj"), QStringLiteral("deep"),
                QStringLiteral("empty"), QStringLiteral("custom") }));

        const auto pass = root->file(u"pass.json");
        QVERIFY(pass);
        QCOMPARE(pass->data(), QByteArray("{}"));
        QCOMPARE(pass->permissions(), 0100600u);
        QCOMPARE(pass->date(), mtime);

        QCOMPARE(root->file(u"deep/er/big.bin")->data(), big);
        QCOMPARE(root->file(u"deep/er/big.bin")->size(), qint64(big.size()));
        // Written without a mode, so this is the default for files; the directory below gets
        // 040755.
        QCOMPARE(root->file(u"en.lproj/pass.strings")->permissions(), 0100644u);
        // Empty data alone would not tell an empty file from one that could not be read, so the
        // entry itself is checked first.
        QVERIFY(root->file(u"empty"));
        QCOMPARE(root->file(u"empty")->data(), QByteArray());

        const auto lproj = root->entry(u"en.lproj");
        QVERIFY(lproj && lproj->isDirectory() && !lproj->isFile());
        QCOMPARE(lproj->permissions(), 040755u);
        QVERIFY(root->entry(u"custom")->isDirectory());
        const auto deep = static_cast<const ZuPackerDirectory *>(root->entry(u"deep"));
        QCOMPARE(deep->entries(), QStringList { QStringLiteral("er") });
        // One trailing slash is accepted in a lookup, while the doubled slash further down is not.
        QVERIFY(root->entry(u"deep/er/")->isDirectory());

        // lookups that must find nothing
        QVERIFY(!root->file(u"en.lproj"));
        // A path cannot lead on below a file, even if the file exists.
        QVERIFY(!root->entry(u"pass.json/x"));
        QVERIFY(!root->entry(u"deep//er"));
        QVERIFY(!root->entry(u"PASS.JSON"));

        zip.close();
        QVERIFY(!zip.isOpen());
        // the listing stays until the next open, the bytes went with the archive
        QCOMPARE(zip.directory()->entries().size(), 5);
        QCOMPARE(pass->data(), QByteArray());
    }

    void testFileName()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("bundle.zip"));
        {
            // The block ends this object before a second one opens the same path, so what is read
            // below comes from the file alone.
            ZuPackerZip zip(path);
            QVERIFY(zip.open(QIODevice::WriteOnly));
            QVERIFY(zip.writeFile(QStringLiteral("reservations/a.json"), "{}"));
            // a second member of one name replaces the first
            QVERIFY(zip.writeFile(QStringLiteral("reservations/a.json"), "[]"));
            QVERIFY(zip.close());
        }
        ZuPackerZip zip(path);
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QCOMPARE(zip.directory()->file(u"reservations/a.json")->data(), QByteArray("[]"));
        // The replaced member leaves no second entry behind. This holds for writing; when reading
        // an archive with doubled names, the first one counts, as testSkippedMembers() shows.
        QCOMPARE(static_cast<const ZuPackerDirectory *>(zip.directory()->entry(u"reservations"))->entries().size(), 1);
        // reading a write-only archive and writing a read-only one are refused
        QVERIFY(!zip.writeFile(QStringLiteral("x"), "y"));

        // An archive closed without members must still open again, and the same object may go from
        // writing to reading after close().
        ZuPackerZip empty(dir.filePath(QStringLiteral("empty.zip")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QVERIFY(empty.close());
        QVERIFY(empty.open(QIODevice::ReadOnly));
        QVERIFY(empty.directory()->entries().isEmpty());
    }

    void testOpenErrors_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("text") << QByteArray("hello world, no archive");
        QTest::newRow("local header only") << QByteArray("PK\x03\x04garbage that is no archive");
        // Forty bytes reach past the 30-byte local header, but the directory and end record at the
        // tail are gone, and reading starts from those.
        QTest::newRow("truncated") << writeArchive([](ZuPacker &zip) {
            zip.writeFile(QStringLiteral("a"), QByteArray(100, 'a'));
        }).left(40);
    }
    void testOpenErrors()
    {
        QFETCH(QByteArray, data);
        QBuffer buffer;
        buffer.setData(data);
        ZuPackerZip zip(&buffer);
        QVERIFY(!zip.open(QIODevice::ReadOnly));
        QVERIFY(!zip.isOpen());
        QVERIFY(!zip.errorString().isEmpty());
        QVERIFY(zip.directory()->entries().isEmpty());
    }

    void testStatedMemberCount_data()
    {
        QTest::addColumn<quint64>("count");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the members there are") << quint64(2) << true;
        QTest::newRow("a million") << quint64(1000000) << false;
    }
    void testStatedMemberCount()
    {
        // Two members, with ZIP64 end records in front of the plain one, whose counts defer to them.
        QFETCH(quint64, count);
        QFETCH(bool, opens);
        auto data = rawZip({ { "a", "1" }, { "b", "2" } });
        // The plain end record is the last 22 bytes; its fields at 12 and 16 are the directory's
        // size and offset.
        const int end = data.size() - 22;
        const auto centralSize = data.mid(end + 12, 4);
        const auto centralOffset = data.mid(end + 16, 4);
        QByteArray zip64;
        put32(zip64, 0x06064b50);
        // The record's 64-bit size field leaves out its own first 12 bytes: 56 in all, less 12, is
        // 44.
        put32(zip64, 44);
        put32(zip64, 0);
        put32(zip64, 45 | (45 << 16));
        put32(zip64, 0);
        put32(zip64, 0);
        for (int i = 0; i < 2; ++i) {
            // The 64-bit count is written low half first, and twice: for this disk and in total.
            put32(zip64, quint32(count));
            put32(zip64, quint32(count >> 32));
        }
        // The 32-bit values are widened to 64 bits by four zero bytes each.
        zip64 += centralSize + QByteArray(4, '\0') + centralOffset + QByteArray(4, '\0');
        put32(zip64, 0x07064b50);
        put32(zip64, 0);
        // The locator points at the ZIP64 record, which is inserted exactly where the plain end
        // record stood. The directory lies before that point, so its offset stays right.
        put32(zip64, quint32(end));
        put32(zip64, 0);
        put32(zip64, 1);
        data.insert(end, zip64);
        // Bytes 8 to 11 of the plain record are its two 16-bit counts. Setting them to 0xFFFF
        // tells a reader to take the count from the ZIP64 record.
        data[end + zip64.size() + 8] = data[end + zip64.size() + 9] = data[end + zip64.size() + 10]
            = data[end + zip64.size() + 11] = '\xff';

        if (!opens) {
            // Has to be announced before open(); Qt Test also fails the row if the warning does
            // not come.
            QTest::ignoreMessage(QtWarningMsg, "refusing an archive of 1000000 members");
        }
        QBuffer buffer;
        buffer.setData(data);
        ZuPackerZip zip(&buffer);
        QCOMPARE(zip.open(QIODevice::ReadOnly), opens);
        QCOMPARE(zip.directory()->entries(),
            opens ? QStringList({ QStringLiteral("a"), QStringLiteral("b") }) : QStringList());
    }

    void testStatedMemberCountBeforeTheLastEndRecord()
    {
        // An end record with its ZIP64 pair inside the first member's bytes, well before the archive's
        // own: a reader may settle on either, so the earlier one counts as well.
        QByteArray fake;
        put32(fake, 0x06064b50);
        put32(fake, 44);
        put32(fake, 0);
        put32(fake, 45 | (45 << 16));
        put32(fake, 0);
        put32(fake, 0);
        for (int i = 0; i < 2; ++i) {
            put32(fake, 1000000);
            put32(fake, 0);
        }
        fake += QByteArray(16, '\0');
        put32(fake, 0x07064b50);
        put32(fake, 0);
        put32(fake, 31); // the first member's bytes follow its 30-byte header and one-letter name
        put32(fake, 0);
        put32(fake, 1);
        put32(fake, 0x06054b50);
        // Signature plus 18 zero bytes make a complete 22-byte end record, with counts of zero and
        // no comment.
        fake += QByteArray(18, '\0');

        QTest::ignoreMessage(QtWarningMsg, "refusing an archive of 1000000 members");
        QBuffer buffer;
        buffer.setData(rawZip({ { "a", fake }, { "b", "2" } }));
        ZuPackerZip zip(&buffer);
        QVERIFY(!zip.open(QIODevice::ReadOnly));
    }

    void testShortAndLyingTails_data()
    {
        // An end record at the very end, with a ZIP64 locator in front of it whose record offset is given.
        const auto tail = [](quint64 recordOffset, const QByteArray &before = {}) {
            // The result is the given bytes, a 20-byte locator and a 22-byte end record, so it is
            // 42 bytes longer than what comes before.
            QByteArray out = before;
            put32(out, 0x07064b50);
            put32(out, 0);
            put32(out, quint32(recordOffset));
            put32(out, quint32(recordOffset >> 32));
            put32(out, 1);
            put32(out, 0x06054b50);
            return out + QByteArray(18, '\0');
        };
        QByteArray zip64Head;
        put32(zip64Head, 0x06064b50);

        QTest::addColumn<QByteArray>("data");
        QTest::newRow("42 bytes of a fuzzed pass") << QByteArray::fromHex(
            "504b060700000000414141414141414101000000504b0506000000000000000000000000000000000000");
        // Read as a signed 64-bit number this offset is -16, a place in front of the data.
        QTest::newRow("locator at offset 0, before the start") << tail(0xFFFFFFFFFFFFFFF0ull);
        QTest::newRow("locator past the end") << tail(1000);
        // Adding a record's length to this offset wraps around: plus 56 it becomes 55, which looks
        // like a small, valid position.
        QTest::newRow("locator at the largest offset") << tail(0xFFFFFFFFFFFFFFFFull);
        // The ten bytes in front put the locator at offset 10, the very place it points to, so a
        // locator signature stands where a record's should.
        QTest::newRow("locator at itself") << tail(10, QByteArray(10, 'x'));
        // The signature at offset 2 is right, but a 56-byte record would reach to 58 and the data
        // ends at 48.
        QTest::newRow("record cut off by the end") << tail(2, QByteArray(2, 'x') + zip64Head);
        // The length is given because of the zero bytes; the ten bytes end after the first count
        // field.
        QTest::newRow("end record alone, cut short") << QByteArray("PK\x05\x06\0\0\0\0\x01\0", 10);
        QTest::newRow("signature only") << QByteArray("PK\x05\x06", 4);
    }
    void testShortAndLyingTails()
    {
        QFETCH(QByteArray, data);
        QBuffer buffer;
        buffer.setData(data);
        ZuPackerZip zip(&buffer);
        QVERIFY(!zip.open(QIODevice::ReadOnly));
        QVERIFY(!zip.errorString().isEmpty());
        QVERIFY(zip.directory()->entries().isEmpty());
    }

    void testMissingFile()
    {
        ZuPackerZip zip(QStringLiteral("/nonexistent/dir/x.zip"));
        QVERIFY(!zip.open(QIODevice::ReadOnly));
        QVERIFY(!zip.errorString().isEmpty());
        QVERIFY(!zip.open(QIODevice::ReadWrite));
        QVERIFY(!zip.errorString().isEmpty());
    }

    void testUnsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../evil");
        QTest::newRow("parent inside") << QStringLiteral("a/../../evil");
        QTest::newRow("dot") << QStringLiteral("./a");
        QTest::newRow("bare dot dot") << QStringLiteral("..");
        QTest::newRow("empty component") << QStringLiteral("a//b");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
        QTest::newRow("backslash") << QStringLiteral("..\\evil");
        QTest::newRow("empty") << QString();
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    void testUnsafeNames()
    {
        QFETCH(QString, name);
        QVERIFY(!ZuPacker::isSafePath(name));

        // refused on writing, the archive stays usable
        const auto bytes = writeArchive([&](ZuPacker &zip) {
            // A refused name sets an error text but does not spoil the archive: the next member is
            // written and close() succeeds.
            QVERIFY(!zip.writeFile(name, "x"));
            QVERIFY(!zip.errorString().isEmpty());
            QVERIFY(zip.writeFile(QStringLiteral("ok"), "y"));
        });
        QBuffer written;
        written.setData(bytes);
        ZuPackerZip check(&written);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.directory()->entries(), QStringList { QStringLiteral("ok") });

        // skipped on reading
        if (name.contains(QChar(0))) {
            return; // libzip hands over a stored name only up to its NUL, which leaves a plain name
        }
        QBuffer buffer;
        // rawZip() writes the name as it is, which the writer above refused to do.
        buffer.setData(rawZip({ { name.toUtf8(), "evil" }, { "good.txt", "good" } }));
        ZuPackerZip zip(&buffer);
        // A bad name costs only its own member; opening still succeeds and the good one stays
        // readable.
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QCOMPARE(zip.directory()->entries(), QStringList { QStringLiteral("good.txt") });
        QCOMPARE(zip.directory()->file(u"good.txt")->data(), QByteArray("good"));
    }

    // Members that are not read: encrypted ones, ones above the size limit, and second members of one name.
    void testSkippedMembers()
    {
        // Bit 0 of the flags marks a member as encrypted; the flag alone is enough, the data is
        // plain.
        RawMember encrypted { "secret.txt", "xxxxxxxxxxxxxxxx", 1 };
        // Only five bytes are stored, so the member is left out for its declared size. The limit
        // plus one must fit in 32 bits and stay clear of the "not set" value of declaredSize.
        RawMember huge { "huge.bin", "small", 0, quint32(ZuPacker::MaxEntrySize + 1) };
        QBuffer buffer;
        // "dup" is already a file when "dup/below" comes, so that member has no directory to go
        // into and is dropped. "dir/" comes as a directory of its own, and "dir/a" is found inside
        // it.
        buffer.setData(rawZip({ encrypted, huge, { "dup", "first" }, { "dup", "second" }, { "dup/below", "x" },
            { "dir/", "" }, { "dir/a", "a" } }));
        ZuPackerZip zip(&buffer);
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QCOMPARE(zip.directory()->entries(), (QStringList { QStringLiteral("dup"), QStringLiteral("dir") }));
        QCOMPARE(zip.directory()->file(u"dup")->data(), QByteArray("first"));
        QCOMPARE(zip.directory()->file(u"dir/a")->data(), QByteArray("a"));
    }

    void testCorruptMember()
    {
        auto bytes = rawZip({ { "a.txt", "hello world" } });
        // The data starts after the 30-byte header and the five letters of "a.txt", so this turns
        // "hello" into "Hello" and leaves every size as it was.
        bytes[30 + 5] = 'H'; // the stored data no longer matches its checksum
        QBuffer buffer;
        buffer.setData(bytes);
        ZuPackerZip zip(&buffer);
        // The mismatch does not show on opening, only when the member is read; data() then returns
        // nothing rather than the altered bytes.
        QVERIFY(zip.open(QIODevice::ReadOnly));
        QVERIFY(zip.directory()->file(u"a.txt"));
        QCOMPARE(zip.directory()->file(u"a.txt")->data(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(ZuPackerTest)
#include "zupackertest.moc"
