/*
 * Checks the way from the text of an airport name to IATA codes: splitting into words, normalizing
 * them, and looking them up in one table of words that belong to a single airport and another of
 * words shared by several. Some tests compare results for sample names, while others read the
 * tables directly and check the order and ranges that the lookups depend on. The expected code
 * lists follow from the table data, so regenerated tables can change them.
 */
#include "knowledge/airportdb.h"
#include "knowledge/airportdb_p.h"
#include "knowledge/airportnames_p.h"
#include "knowledge/wordtokenizer.h"

#include <QTest>

#include <algorithm>
#include <iterator>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

namespace {
// Keeps the order of the list, so the expected codes in the test rows must be in the order of the
// lookup's result.
QStringList codes(const std::vector<IataCode> &list)
{
    QStringList r;
    for (IataCode c : list) {
        r.push_back(c.toString());
    }
    return r;
}

// Words lie in the pool without relying on a terminator, so the length comes from the row. The
// offset is split into two fields: high 1 and low 4 give 1 * 256 + 4 = 260. The row must be below
// airportUniqueTokenCount, as it is not checked here.
QByteArray uniqueWord(int row)
{
    const auto &t = airportUniqueTokenTable[row];
    return QByteArray(airportUniqueTokenPool + ((t.offsetHigh << 8) | t.offsetLow), t.length);
}

// As uniqueWord(), but these rows hold the offset in one field.
QByteArray sharedWord(int row)
{
    const auto &t = airportSharedTokenTable[row];
    return QByteArray(airportSharedTokenPool + t.offset, t.length);
}
} // namespace

class AirportNamesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testTokenizer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // "T" and "de" fall below the minimum of three letters, and the hyphen separates like a
        // space.
        QTest::newRow("short words skipped") << QStringLiteral("T1 de Paris-Orly") << QStringList { "Paris", "Orly" };
        QTest::newRow("digits separate") << QStringLiteral("abc1def22gh") << QStringList { "abc", "def" };
        QTest::newRow("non-ASCII letters")
            << QStringLiteral("São Paulo/Guarulhos") << QStringList { "São", "Paulo", "Guarulhos" };
        QTest::newRow("no-break space") << QStringLiteral("Köln\u00a0Bonn") << QStringList { "Köln", "Bonn" };
        QTest::newRow("symbols belong to words") << QStringLiteral("a+b$c|d") << QStringList { "a+b$c|d" };
        // U+200B, the zero-width space, cuts a word just as U+0001 does, although neither is
        // visible in a text.
        QTest::newRow("control characters separate")
            << QStringLiteral("abc\u0001def\u200bghi") << QStringList { "abc", "def", "ghi" };
        QTest::newRow("combining mark stays") << QStringLiteral("Mu\u0308nchen") << QStringList { "Mu\u0308nchen" };
        QTest::newRow("only short words") << QStringLiteral("T2 de") << QStringList {};
        QTest::newRow("separators only") << QStringLiteral(" 12 ,.; ") << QStringList {};
        QTest::newRow("empty") << QString() << QStringList {};
    }
    void testTokenizer()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(WordTokenizer(text).toStringList(), words);

        // Walks the same text again step by step, since toStringList() alone would not show how
        // hasNext() and next() behave. Past the end, next() must return an empty word and leave
        // hasNext() false.
        WordTokenizer tokenizer(text);
        for (const QString &w : words) {
            QVERIFY(tokenizer.hasNext());
            QCOMPARE(tokenizer.next().toString(), w);
        }
        QVERIFY(!tokenizer.hasNext());
        QVERIFY(tokenizer.next().isEmpty());
        QVERIFY(!tokenizer.hasNext());
    }

    void testNormalize_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("abbreviation") << QStringLiteral("Intl") << QStringLiteral("international");
        QTest::newRow("abbreviation in capitals") << QStringLiteral("INTL") << QStringLiteral("international");
        // The abbreviation is replaced only when it is the entire word; here it is merely
        // lowercased.
        QTest::newRow("abbreviation inside a word") << QStringLiteral("Intls") << QStringLiteral("intls");
        QTest::newRow("diacritics") << QStringLiteral("Ångström") << QStringLiteral("angstrom");
        QTest::newRow("sharp s stays") << QStringLiteral("Strauß") << QStringLiteral("strauß");
        QTest::newRow("Latin ligature") << QStringLiteral("\ufb01eld") << QStringLiteral("field");
    }
    void testNormalize()
    {
        QFETCH(QString, word);
        QFETCH(QString, normalized);
        QCOMPARE(normalizeNameFragment(word), normalized);
    }

    void testFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codes");
        // "Paris" alone gives four codes, as a row below shows; the other words narrow them to
        // one, and "de" is too short to count.
        QTest::newRow("unique words") << QStringLiteral("Paris Charles de Gaulle") << QStringList { "CDG" };
        QTest::newRow("keyword") << QStringLiteral("München Franz Josef Strauß") << QStringList { "MUC" };
        QTest::newRow("umlauts spelled out") << QStringLiteral("Muenchen Franz Josef Strauss") << QStringList { "MUC" };
        QTest::newRow("umlaut word alone, spelled out") << QStringLiteral("Muenchen") << QStringList { "MUC" };
        QTest::newRow("abbreviation") << QStringLiteral("Tokyo Haneda Intl") << QStringList { "HND" };
        QTest::newRow("shared word") << QStringLiteral("Paris") << QStringList { "BVA", "CDG", "LBG", "ORY" };
        // A single word in capitals that is a code of one of the candidates decides at once: BER,
        // and not all the Berlin airports.
        QTest::newRow("code in capitals") << QStringLiteral("Berlin BER") << QStringList { "BER" };
        // With two words in capitals neither is preferred, and the result is the full list for
        // "Berlin", including BML, which the text does not mention.
        QTest::newRow("second capital code disables the short-cut")
            << QStringLiteral("Berlin BER TXL") << QStringList { "BER", "BML", "SXF", "THF", "TXL" };
        QTest::newRow("capital word that is no code disables the short-cut")
            << QStringLiteral("Berlin BER XQX") << QStringList { "BER", "BML", "SXF", "THF", "TXL" };
        QTest::newRow("terminal and what follows dropped")
            << QStringLiteral("Paris Terminal 2 Regional") << QStringList { "BVA", "CDG", "LBG", "ORY" };
        QTest::newRow("word one letter too long") << QStringLiteral("Gaullex") << QStringList {};
        QTest::newRow("word one letter too short") << QStringLiteral("Gaull") << QStringList {};
        QTest::newRow("short words only") << QStringLiteral("T2 de") << QStringList {};
        QTest::newRow("empty") << QString() << QStringList {};
    }
    void testFromName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, codes);
        // The local variable hides the helper function of the same name, hence the leading "::".
        QCOMPARE(::codes(iataCodesFromName(name)), codes);
    }

    void testSharedWordAlone()
    {
        const auto all = iataCodesFromName(u"International");
        QVERIFY(all.size() > 500);
        // Sorted order comes first: adjacent_find() detects duplicates only if equal codes are
        // neighbours, and std::includes() below requires sorted ranges.
        QVERIFY(std::is_sorted(all.begin(), all.end()));
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        // A second shared word narrows the candidates to airports carrying both.
        const auto narrowed = iataCodesFromName(u"Glasgow International");
        QVERIFY(!narrowed.empty());
        QVERIFY(narrowed.size() < iataCodesFromName(u"Glasgow").size());
        QVERIFY(std::includes(all.begin(), all.end(), narrowed.begin(), narrowed.end()));
    }

    void testContradictingSharedWords()
    {
        // Empty lists do not count as disjoint. Otherwise a word that finds nothing would pass,
        // and the checks below would prove nothing about contradicting words.
        auto disjoint = [](const std::vector<IataCode> &a, const std::vector<IataCode> &b) {
            std::vector<IataCode> common;
            std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
            return !a.empty() && !b.empty() && common.empty();
        };
        const auto international = iataCodesFromName(u"International");

        // No Stockholm airport is called international: the word is passed over.
        const auto stockholm = iataCodesFromName(u"Stockholm");
        // Confirms the premise in the data first. If a Stockholm airport gained the word, this
        // line would fail rather than the comparison after it.
        QVERIFY(disjoint(stockholm, international));
        QCOMPARE(codes(iataCodesFromName(u"Stockholm International")), codes(stockholm));

        // Any other contradicting word empties the result.
        QVERIFY(disjoint(iataCodesFromName(u"Paris"), iataCodesFromName(u"Municipal")));
        QVERIFY(iataCodesFromName(u"Paris Municipal").empty());
    }

    void testTableBounds()
    {
        // Both tables need a row, as the code below reads row 0 and the row at count - 1.
        QVERIFY(airportUniqueTokenCount > 0 && airportSharedTokenCount > 0);
        const int lastUnique = airportUniqueTokenCount - 1;
        // The first and last rows are where a binary search with wrong limits would miss.
        QCOMPARE(iataCodeForUniqueToken(QString::fromUtf8(uniqueWord(0))),
            airportTable[airportUniqueTokenTable[0].airport].iataCode);
        QCOMPARE(iataCodeForUniqueToken(QString::fromUtf8(uniqueWord(lastUnique))),
            airportTable[airportUniqueTokenTable[lastUnique].airport].iataCode);

        // A shared word looked up alone must give as many codes as its row counts.
        for (int row : { 0, airportSharedTokenCount - 1 }) {
            const auto codes = iataCodesForFragments({ QString::fromUtf8(sharedWord(row)) });
            QCOMPARE(int(codes.size()), int(airportSharedTokenTable[row].count));
        }
        // A word shared by several airports must yield an invalid code here, not one of them
        // picked at random.
        QVERIFY(!iataCodeForUniqueToken(QString::fromUtf8(sharedWord(0))).isValid());
    }

    // Lookups binary-search in word order and intersect sorted lists.
    void testTableInvariants()
    {
        for (int i = 0; i < airportUniqueTokenCount; ++i) {
            QVERIFY(airportUniqueTokenTable[i].length >= 3);
            QVERIFY(airportUniqueTokenTable[i].airport < airportCount);
            // Strictly ascending by bytes, which also rules out duplicate words.
            QVERIFY(i == 0 || uniqueWord(i - 1) < uniqueWord(i));
        }
        // Where the next row's list has to start. The lists lie back to back: counts of 2 and 3
        // require starts of 0 and 2 and leave 5 here.
        int next = 0;
        for (int i = 0; i < airportSharedTokenCount; ++i) {
            const auto &t = airportSharedTokenTable[i];
            QVERIFY(i == 0 || sharedWord(i - 1) < sharedWord(i));
            QCOMPARE(int(t.first), next);
            // A word with a single airport belongs in the unique table.
            QVERIFY(t.count >= 2);
            next += t.count;
            // Checked before the inner loop, so that its reads stay inside the array.
            QVERIFY(next <= airportSharedTokenListSize);
            for (int j = t.first; j < t.first + t.count; ++j) {
                QVERIFY(airportSharedTokenLists[j] < airportCount);
                // The first entry is exempt, because the one before it belongs to another row's
                // list. Within a list the indices rise strictly, so no airport appears twice.
                QVERIFY(j == t.first || airportSharedTokenLists[j - 1] < airportSharedTokenLists[j]);
            }
            // No word may be in both tables; on failure the word itself is the message.
            QVERIFY2(!iataCodeForUniqueToken(QString::fromUtf8(sharedWord(i))).isValid(), sharedWord(i).constData());
        }
        // Together with the start checks this shows that the lists fill the array exactly, with no
        // entry left over at the end.
        QCOMPARE(next, airportSharedTokenListSize);
    }
};

QTEST_GUILESS_MAIN(AirportNamesTest)
#include "airportnamestest.moc"
