/*
 * Checks that strings marked for translation are looked up in gettext catalogues and that their
 * numbered placeholders are filled. initTestCase() runs before the other functions: it sets the
 * locale path and points the domain at the test catalogue, which the later lookups depend on. Each
 * data function feeds rows to the test of the same name. The language travels through QLocale's
 * default, which the tests change per row and cleanup() resets.
 */
#include "platform/zulingo/zulingostring.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <libintl.h>

// QTest::addColumn() and QFETCH carry values in a QVariant, which needs the type declared here.
Q_DECLARE_METATYPE(ZuLingoString)

static const char Domain[] = "zulingotest";

class ZuLingoTest : public QObject
{
    Q_OBJECT
private:
    bool m_haveLocale = false;

private Q_SLOTS:
    void initTestCase()
    {
        // glibc finds the test's message locale here; the layer itself reads no environment
        qputenv("LOCPATH", ZULINGO_TEST_LOCALES);
        m_haveLocale = QDir(QStringLiteral(ZULINGO_TEST_LOCALES "/de_DE.UTF-8/LC_MESSAGES")).exists();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // the first use binds the domain to the installed catalogues; point it at the test's one
        QCOMPARE(zutrd(Domain, "nothing").toString(), QStringLiteral("nothing"));
        bindtextdomain(Domain, ZULINGO_TEST_CATALOGUE);
    }
    // Qt Test calls this after each data row, also after a failing one, so no row inherits the
    // language of the row before.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void testTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("translated") << "de_DE" << QString() << "Ticket"
                                    << "Fahrkarte";
        QTest::newRow("UTF-8 source and translation")
            << "de_DE" << QString() << QStringLiteral("Größe") << QStringLiteral("Größe übersetzt");
        QTest::newRow("no translation") << "de_DE" << QString() << "Upgrade"
                                        << "Upgrade";
        QTest::newRow("with context") << "de_DE"
                                      << "seat"
                                      << "Window"
                                      << "Fenster";
        // The fallback is the bare source text, with no trace of the context "door".
        QTest::newRow("other context: source without it") << "de_DE"
                                                          << "door"
                                                          << "Window"
                                                          << "Window";
        QTest::newRow("context needed") << "de_DE" << QString() << "Window"
                                        << "Window";
        QTest::newRow("language without a catalogue") << "fr_FR" << QString() << "Ticket"
                                                      << "Ticket";
        QTest::newRow("C locale") << "C" << QString() << "Ticket"
                                  << "Ticket";
    }
    void testTranslation()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // An untranslated lookup returns its source, so only rows that expect a different text
        // need the German locale: "Ticket" to "Fahrkarte" is skipped without it, "Upgrade" still
        // runs.
        if (!m_haveLocale && expected != text) {
            QSKIP("no message locale for the test");
        }
        QLocale::setDefault(QLocale(language));
        // The byte arrays are named so that the pointers handed over below stay valid until
        // toString() has run.
        const auto utf8Text = text.toUtf8();
        const auto utf8Context = context.toUtf8();
        const auto string = context.isEmpty() ? zutrd(Domain, utf8Text.constData())
                                              : zutrdc(Domain, utf8Context.constData(), utf8Text.constData());
        QCOMPARE(string.toString(), expected);
    }

    void testPlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ZuLingoString>("string");
        QTest::addColumn<QString>("expected");
        // The catalogue text swaps the order: %1 is 3 and %2 is 5, yet the result reads "5 von 3".
        QTest::newRow("in translated order")
            << "de_DE" << zutrd(Domain, "%1 of %2").subs(QStringLiteral("3")).subs(5) << "5 von 3";
        // an argument that looks like a placeholder is not filled in again
        QTest::newRow("one pass") << "C"
                                  << zutrd(Domain, "%1 of %2").subs(QStringLiteral("%2")).subs(QStringLiteral("x"))
                                  << "%2 of x";
        QTest::newRow("missing argument") << "C" << zutrd(Domain, "%1 of %2").subs(QStringLiteral("a")) << "a of %2";
        QTest::newRow("field width and fill")
            << "de_DE" << zutrd(Domain, "Seat %1").subs(7, 3, 10, QLatin1Char('0')) << "Platz 007";
        // The row is built while the default locale is German but expects the English "Seat", so
        // the language has to be picked in toString(), not when the string is made.
        QTest::newRow("base 16") << "C" << zutrd(Domain, "Seat %1").subs(255, 0, 16) << "Seat ff";
        // A negative width pads on the right: 42 in a field of 4 gets two blanks after it.
        QTest::newRow("left-aligned") << "C" << zutrd(Domain, "[%1]").subs(42, -4) << "[42  ]";
        // Only a percent sign with a number from 1 up is a placeholder; %0 and a lone % stay as
        // they are.
        QTest::newRow("percent signs") << "C" << zutrd(Domain, "100% %0 %1%").subs(QStringLiteral("x")) << "100% %0 x%";
        QTest::newRow("empty") << "C" << ZuLingoString() << QString();
    }
    void testPlaceholders()
    {
        QFETCH(QString, language);
        QFETCH(ZuLingoString, string);
        QFETCH(QString, expected);
        // Comparing with the source, as testTranslation() does, would not work here, since filled
        // placeholders change the text in every language.
        if (!m_haveLocale && language != QLatin1String("C")) {
            QSKIP("no message locale for the test");
        }
        QLocale::setDefault(QLocale(language));
        QCOMPARE(string.toString(), expected);
    }
};

QTEST_GUILESS_MAIN(ZuLingoTest)
#include "zulingotest.moc"
