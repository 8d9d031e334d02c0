/*
 * Checks the text helpers of TextUtil and the entity resolver of ZuGlyphs, mostly against tables
 * of input and expected output. Qt Test first runs the slot ending in _data to fill the table,
 * then the slot of the same name without the suffix once per row, where QFETCH reads the columns
 * by name and type. Each row pins one rule or edge of the function under test. The rows share no
 * state, so their order does not matter.
 */
#include "datamodel/text/textutil.h"
#include "platform/zuglyphkit/zuglyphs.h"

#include <QTest>

using namespace Orvane;

class TextUtilTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void foldForComparison_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("diacritics and case") << QStringLiteral("Ångström") << QStringLiteral("angstrom");
        // Simple folding maps one character to one, so ß stays; full folding would turn it into ss
        // and change the length.
        QTest::newRow("sharp s is simple folding") << QStringLiteral("Straße") << QStringLiteral("straße");
        QTest::newRow("latin ligature") << QStringLiteral("\uFB01le") << QStringLiteral("file");
        QTest::newRow("full-width letter kept, folded") << QStringLiteral("\uFF21") << QStringLiteral("\uFF41");
        // U+01D5 is U with diaeresis and macron. One decomposition step gives U+00DC plus the
        // macron; the macron is dropped and U+00DC folds to U+00FC. A full decomposition would
        // lose the diaeresis too and give a plain u.
        QTest::newRow("one level of decomposition") << QStringLiteral("\u01D5") << QStringLiteral("\u00FC");
        QTest::newRow("non-latin") << QStringLiteral("Αθήνα") << QStringLiteral("αθηνα");
        QTest::newRow("empty") << QString() << QString();
    }
    void foldForComparison()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TextUtil::foldForComparison(input), expected);
    }

    void transliterate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("umlaut") << QStringLiteral("Müller") << QStringLiteral("Mueller");
        // Ü has no table entry, so it only loses its diaeresis and becomes U, while ü in the row
        // above becomes ue.
        QTest::newRow("upper-case umlaut not in table") << QStringLiteral("MÜLLER") << QStringLiteral("MULLER");
        QTest::newRow("upper-case double acute") << QStringLiteral("Őrség") << QStringLiteral("Orseg");
        QTest::newRow("lower-case double acute") << QStringLiteral("ő") << QStringLiteral("oe");
        // Unicode does not split Ø into O and a mark, so there is nothing to strip and it passes
        // unchanged. Its lower-case form ø is in the table and becomes oe.
        QTest::newRow("o with stroke has no decomposition") << QStringLiteral("Ørsted") << QStringLiteral("Ørsted");
        QTest::newRow("all table letters") << QStringLiteral("äöøüő") << QStringLiteral("aeoeoeueoe");
        QTest::newRow("other diacritics dropped") << QStringLiteral("Besançon") << QStringLiteral("Besancon");
    }
    void transliterate()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TextUtil::transliterate(input), expected);
    }

    void caseMeasures_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<int>("upperRun");
        QTest::newRow("all capitals") << QStringLiteral("ZÜRICH") << false << 6;
        QTest::newRow("digits") << QStringLiteral("123") << false << 0;
        QTest::newRow("mixed") << QStringLiteral("Zürich") << true << 1;
        // ABC and EFG are runs of 3 each. If the space and the d did not reset the count, it would
        // reach 6.
        QTest::newRow("runs end at space and lower case") << QStringLiteral("ABC dEFG") << true << 3;
        QTest::newRow("lower case") << QStringLiteral("paris") << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        // Unicode gives title-case letters a category of their own, so this input has lower-case
        // letters but no upper-case one: not mixed, run 0.
        QTest::newRow("title-case letter is not upper") << QStringLiteral("\u01C5ab") << false << 0;
    }
    void caseMeasures()
    {
        QFETCH(QString, input);
        QFETCH(bool, mixed);
        QFETCH(int, upperRun);
        QCOMPARE(TextUtil::hasMixedCase(input), mixed);
        QCOMPARE(TextUtil::longestUpperCaseRun(input), upperRun);
    }

    void commonPrefixRatio_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<float>("ratio");
        QTest::newRow("one empty") << QString() << QStringLiteral("abc") << 0.0f;
        QTest::newRow("case-insensitive") << QStringLiteral("abc") << QStringLiteral("ABD") << 2.0f / 3.0f;
        // The shared prefix is divided by the longer length: 6 over 14, not 6 over the 6 of
        // Munich, which would give 1.
        QTest::newRow("over the longer") << QStringLiteral("Munich") << QStringLiteral("MUNICH AIRPORT")
                                         << 6.0f / 14.0f;
        QTest::newRow("equal up to case") << QStringLiteral("Wien") << QStringLiteral("WIEN") << 1.0f;
        // b and c agree in place, but the mismatch at position 0 ends the count at once.
        QTest::newRow("only leading positions count") << QStringLiteral("xbc") << QStringLiteral("abc") << 0.0f;
    }
    void commonPrefixRatio()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(float, ratio);
        QCOMPARE(TextUtil::commonPrefixRatio(lhs, rhs), ratio);
        // The ratio must not depend on the order of the arguments.
        QCOMPARE(TextUtil::commonPrefixRatio(rhs, lhs), ratio);
    }

    void startsWithSkippingSpace_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("needle");
        QTest::addColumn<bool>("expected");
        QTest::newRow("after blanks") << QByteArray("  <html>") << QByteArray("<") << true;
        QTest::newRow("after tab, newline, cr") << QByteArray("\t\n\r\v\f{\"a\":1}") << QByteArray("{") << true;
        // The needle must be followed by at least one more byte. Here only < is left after the
        // blank, exactly the needle, so there is no match.
        QTest::newRow("nothing after the needle") << QByteArray(" <") << QByteArray("<") << false;
        QTest::newRow("other text") << QByteArray("x<html>") << QByteArray("<") << false;
        QTest::newRow("case-sensitive") << QByteArray("begin:VCALENDAR") << QByteArray("BEGIN:VCALENDAR") << false;
        QTest::newRow("longer needle than data") << QByteArray("BEG") << QByteArray("BEGIN:VCALENDAR") << false;
        QTest::newRow("only whitespace") << QByteArray("   ") << QByteArray("<") << false;
        QTest::newRow("empty") << QByteArray() << QByteArray("<") << false;
    }
    void startsWithSkippingSpace()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, needle);
        QFETCH(bool, expected);
        QCOMPARE(TextUtil::startsWithSkippingSpace(data, needle.constData()), expected);
    }

    void betterString_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<bool>("pickLhs");
        QTest::newRow("lhs empty") << QString() << QStringLiteral("Paris") << false;
        QTest::newRow("rhs empty") << QStringLiteral("Paris") << QString() << true;
        // One side is null and the other empty but not null. With nothing to choose between them
        // rhs is returned, as in the last row.
        QTest::newRow("both empty") << QString() << QString(QLatin1String("")) << false;
        // By length MUELLER with 7 characters would beat Müller with 6, but the diacritic decides
        // first.
        QTest::newRow("diacritics win over length and case")
            << QStringLiteral("MUELLER") << QStringLiteral("Müller") << false;
        QTest::newRow("mixed case wins") << QStringLiteral("Zurich") << QStringLiteral("ZURICH") << true;
        QTest::newRow("longer wins") << QStringLiteral("Frankfurt") << QStringLiteral("Frankfurt Main") << false;
        // Both are mixed and 8 characters long, so the longest capital run decides: DONALD is 6,
        // the D of McDonald is 1, and the shorter run wins.
        QTest::newRow("both mixed, shorter capital run")
            << QStringLiteral("McDONALD") << QStringLiteral("McDonald") << false;
        // Without mixed case on either side the rule turns round: the run of 5 in PARIS beats the
        // 0 of paris.
        QTest::newRow("neither mixed, capitals win") << QStringLiteral("PARIS") << QStringLiteral("paris") << true;
        QTest::newRow("identical gives rhs") << QStringLiteral("Paris") << QStringLiteral("Paris") << false;
    }
    void betterString()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(bool, pickLhs);
        const auto result = TextUtil::betterString(lhs, rhs);
        // The result is a view on the chosen argument itself.
        QCOMPARE(result.data(), pickLhs ? lhs.constData() : rhs.constData());
        QCOMPARE(result.size(), pickLhs ? lhs.size() : rhs.size());
    }

    void resolveEntities_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named, numeric, own table, unknown")
            << QStringLiteral("&amp;&eacute;&#233;&#xE9;&apos;&bogus;") << QStringLiteral("&ééé'&bogus;");
        // U+1F600 does not fit into 16 bits, so this one reference must become a surrogate pair of
        // two QChars.
        QTest::newRow("upper-case hex, astral") << QStringLiteral("&#X1F600;") << QStringLiteral("\U0001F600");
        QTest::newRow("names are case-sensitive") << QStringLiteral("&AMP;&Eacute;") << QStringLiteral("&AMP;É");
        QTest::newRow("unterminated") << QStringLiteral("a &amp b &#233") << QStringLiteral("a &amp b &#233");
        // Zero, a surrogate, a value above U+10FFFF and a number beyond 64 bits are no usable code
        // points, so the text of the reference is kept as written.
        QTest::newRow("no valid code point") << QStringLiteral("&#0;&#xD800;&#x110000;&#99999999999999999999;")
                                             << QStringLiteral("&#0;&#xD800;&#x110000;&#99999999999999999999;");
        QTest::newRow("empty references") << QStringLiteral("&;&#;&#x;") << QStringLiteral("&;&#;&#x;");
        // An ampersand that starts no reference is kept, and the search goes on right behind it:
        // in &&lt; the first one stays and the second begins the reference that gives <.
        QTest::newRow("lone ampersands") << QStringLiteral("R&D & &&lt;") << QStringLiteral("R&D & &<");
        QTest::newRow("trailing ampersand") << QStringLiteral("x&") << QStringLiteral("x&");
        QTest::newRow("no references") << QStringLiteral("plain") << QStringLiteral("plain");
    }
    void resolveEntities()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(ZuGlyphs::resolveEntities(input), expected);
    }

    void cleanHtmlText()
    {
        // Entities have to be resolved before white space is collapsed: &#32; and the blank after
        // it become two spaces, then one. The non-breaking space ends up as a plain one as well.
        QCOMPARE(TextUtil::cleanHtmlText(QStringLiteral("  Caf&eacute;\n\t de&nbsp;la&#32; Gare  ")),
            QStringLiteral("Café de la Gare"));
    }
};

// This main creates a QCoreApplication only, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TextUtilTest)
#include "textutiltest.moc"
