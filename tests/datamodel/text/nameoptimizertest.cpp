/*
 * Checks that NameOptimizer replaces a name, typically in plain capitals, with the better spelling
 * found in a surrounding text. The tests go from single strings through the fields of a Person to
 * whole reservations with nested values, and finish with the two helper predicates for honorifics
 * and accents. A recurring expectation is that a name without a better match in the text comes
 * back unchanged.
 */
#include "datamodel/text/nameoptimizer.h"
#include "datamodel/reservation.h"

#include <QTest>

using namespace Orvane;

// A QObject with a readable QVariant property, used to show that the recursion stops at object
// pointers even when a Person sits behind them.
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant payload MEMBER payload)
public:
    QVariant payload;
};

class NameOptimizerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optimizeNameString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString passenger = QStringLiteral("Passenger: Müller, Hans");
        // Case and accent are both ignored when matching, so MULLER finds Müller, and the spelling
        // of the text is returned.
        QTest::newRow("diacritic restored") << passenger << "MULLER"
                                            << "Müller";
        // MUELLER has seven letters and Müller six; the extra E has no counterpart in the text, so
        // a transcribed umlaut does not match.
        QTest::newRow("transcription does not match") << passenger << "MUELLER"
                                                      << "MUELLER";
        // Spaces in the text are skipped while matching: the 10 letters of VANDERBERG cover the 12
        // characters of "Van der Berg".
        QTest::newRow("written together in the barcode") << "Name: Van der Berg"
                                                         << "VANDERBERG"
                                                         << "Van der Berg";
        // DOE fits the first three letters of Doer, but the r that follows means the match does
        // not end at a word boundary.
        QTest::newRow("not inside a longer word") << "Mr John Doer"
                                                  << "DOE"
                                                  << "DOE";
        QTest::newRow("not after a letter") << "Mr JohnDoe"
                                            << "DOE"
                                            << "DOE";
        QTest::newRow("same spelling, the name wins") << "Dear DOE"
                                                      << "DOE"
                                                      << "DOE";
        // A match alone is not enough: replacing Doe with DOE would lose the mixed case, so the
        // given name stays.
        QTest::newRow("worse spelling not taken") << "PASSENGER DOE"
                                                  << "Doe"
                                                  << "Doe";
        // After John the text goes on with Doe while the name goes on with MR. An honorific as the
        // rest of the name ends the match there and is dropped from the result.
        QTest::newRow("honorific ends the match") << "Mr John Doe"
                                                  << "JOHN MR"
                                                  << "John";
        QTest::newRow("text ends before the honorific") << "Passenger: John"
                                                        << "JOHN MRS"
                                                        << "John";
        // MR is present in the text as well, so the whole name matches, yet the honorific must
        // still be cut from the result.
        QTest::newRow("trailing honorific cut") << "Hans Müller MR, seat 3A"
                                                << "HANS MULLER MR"
                                                << "Hans Müller";
        // "Mr" in mixed case does not count as an honorific, so it would have to match Smith, and
        // the name is returned whole.
        QTest::newRow("honorifics are case-sensitive") << "Mr John Smith"
                                                       << "JOHN Mr"
                                                       << "JOHN Mr";
        // The skipped spaces put the text ahead of the name: 10 letters have used 12 characters
        // when MR is reached. The end of the result has to be counted in the text, and the space
        // before Dr is not part of it.
        QTest::newRow("skipped spaces before an honorific") << "Van der Berg Dr"
                                                            << "VANDERBERG MR"
                                                            << "Van der Berg";
        // Both spellings differ from ZOE, and the earlier one is taken without looking for a
        // better one further on.
        QTest::newRow("first better position wins") << "Zoë and ZOË"
                                                    << "ZOE"
                                                    << "Zoë";
        QTest::newRow("name longer than the text") << "Do"
                                                   << "DOEDOEDOE"
                                                   << "DOEDOEDOE";
        QTest::newRow("text ends in a space") << "Zoë "
                                              << "ZOE"
                                              << "Zoë";
        // A single letter is left alone, although é and E differ only in case and accent.
        QTest::newRow("one character") << "é"
                                       << "E"
                                       << "E";
        QTest::newRow("empty text") << QString() << "MULLER"
                                    << "MULLER";
    }
    void optimizeNameString()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(NameOptimizer::optimizeNameString(text, name), expected);
    }

    void optimizeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("familyName");
        QTest::addColumn<QString>("givenName");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedFamilyName");
        QTest::addColumn<QString>("expectedGivenName");
        QTest::newRow("name only") << "Dear Zoë Müller,"
                                   << "ZOE MULLER" << QString() << QString() << "Zoë Müller" << QString() << QString();
        // Each field is matched by itself, so the honorific is dropped from the given name
        // whatever the family name holds.
        QTest::newRow("given name with honorific") << "Mr John Doe" << QString() << "DOE"
                                                   << "JOHN MR" << QString() << "Doe"
                                                   << "John";
        // MUSTERMANN has 10 letters and MAXIMILIA 9, together 19, which is long enough to count as
        // cut short. The given name is then completed from the text, here to Maximilian.
        QTest::newRow("truncated given name, given first") << "Maximilian Mustermann" << QString() << "MUSTERMANN"
                                                           << "MAXIMILIA" << QString() << "Mustermann"
                                                           << "Maximilian";
        QTest::newRow("truncated given name, slash") << "MUSTERMANN / MAXIMILIAN" << QString() << "MUSTERMANN"
                                                     << "MAXIMILIA" << QString() << "MUSTERMANN"
                                                     << "MAXIMILIAN";
        QTest::newRow("truncated given name, comma") << "Mustermann, Maximilian" << QString() << "MUSTERMANN"
                                                     << "MAXIMILIA" << QString() << "Mustermann"
                                                     << "Maximilian";
        // One letter less gives 10 + 8 = 18, so the given name is not completed. MAXIMILI does not
        // match by itself either, because it ends inside the word Maximilian.
        QTest::newRow("18 characters are not truncated") << "Maximilian Mustermann" << QString() << "MUSTERMANN"
                                                         << "MAXIMILI" << QString() << "Mustermann"
                                                         << "MAXIMILI";
        QTest::newRow("name not in the text") << "Booking 4711" << QString() << "MUSTERMANN"
                                              << "MAXIMILIA" << QString() << "MUSTERMANN"
                                              << "MAXIMILIA";
        // 12 + 7 characters again make 19, so the completion is tried. The parentheses and the
        // plus must match as plain text; read as a pattern they would be a group and a repetition.
        QTest::newRow("regex characters in the name") << "Maximi+lian Muster(mann)" << QString() << "MUSTER(MANN)"
                                                      << "MAXIMI+" << QString() << "Muster(mann)"
                                                      << "Maximi+lian";
    }
    void optimizeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, familyName);
        QFETCH(QString, givenName);
        Person person;
        person.setName(name);
        person.setFamilyName(familyName);
        person.setGivenName(givenName);
        const auto result = NameOptimizer::optimizeName(text, person);
        // QTEST compares with the column of that name in the current row, which is why the
        // expected values are not fetched above.
        QTEST(result.name(), "expectedName");
        QTEST(result.familyName(), "expectedFamilyName");
        QTEST(result.givenName(), "expectedGivenName");
        // The new names belong to the returned value only; the person passed in keeps its own.
        QCOMPARE(person.familyName(), familyName);
    }

    // Puts the same ZOE MULLER in several places of one reservation to show which of them are
    // reached: persons held directly or inside another value are, list entries and plain strings
    // are not.
    void optimizeNameRecursive()
    {
        const QString text = QStringLiteral("Passenger: Zoë Müller");
        Person zoe;
        zoe.setName(QStringLiteral("ZOE MULLER"));
        Ticket ticket;
        ticket.setUnderName(zoe);
        ProgramMembership card;
        card.setMember(zoe);
        FlightReservation res;
        // The number is spelled like the name on purpose: a string property outside a Person must
        // not be rewritten, even where the text would match.
        res.setReservationNumber(QStringLiteral("ZOE MULLER"));
        res.setUnderName(zoe);
        res.setReservedTicket(ticket);
        res.setProgramMembershipUsed(card);
        res.setSubjectOf({ QVariant::fromValue(zoe) });
        res.setAirplaneSeat(QStringLiteral("3A"));

        const auto out = NameOptimizer::optimizeNameRecursive(text, res);
        // The concrete type has to survive, or the value<FlightReservation>() below would give
        // only a default-constructed reservation.
        QCOMPARE(out.userType(), qMetaTypeId<FlightReservation>());
        const auto r = out.value<FlightReservation>();
        const QString expected = QStringLiteral("Zoë Müller");
        QCOMPARE(r.underName().value<Person>().name(), expected);
        QCOMPARE(r.reservedTicket().value<Ticket>().underName().name(), expected);
        QCOMPARE(r.programMembershipUsed().member().name(), expected);
        // Lists are not descended into, so the person in this one keeps the old spelling.
        QCOMPARE(r.subjectOf().at(0).value<Person>().name(), zoe.name());
        QCOMPARE(r.reservationNumber(), res.reservationNumber());
        QCOMPARE(r.airplaneSeat(), QStringLiteral("3A"));
        QCOMPARE(res.underName().value<Person>().name(), zoe.name());

        QCOMPARE(NameOptimizer::optimizeNameRecursive(text, QStringLiteral("ZOE")), QVariant(QStringLiteral("ZOE")));
        QVERIFY(!NameOptimizer::optimizeNameRecursive(text, QVariant()).isValid());
        // An object pointer is left alone: its properties are not read as a value's.
        Holder object;
        object.payload = QVariant::fromValue(Person());
        const auto objectValue = QVariant::fromValue(&object);
        QCOMPARE(NameOptimizer::optimizeNameRecursive(text, objectValue), objectValue);
    }

    void isHonorific_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("MRS padded") << " MRS " << true;
        QTest::newRow("DR") << "DR" << true;
        QTest::newRow("mixed case") << "Mr" << false;
        QTest::newRow("lower case") << "mrs" << false;
        // The whole string has to be an honorific; starting with one is not enough.
        QTest::newRow("with more") << "MR X" << false;
        QTest::newRow("empty") << QString() << false;
    }
    void isHonorific()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(NameOptimizer::isHonorific(text), expected);
    }

    void equalIgnoringDiacritic_data()
    {
        QTest::addColumn<QChar>("a");
        QTest::addColumn<QChar>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << QChar(u'a') << QChar(u'a') << true;
        QTest::newRow("accent vs base") << QChar(u'é') << QChar(u'e') << true;
        QTest::newRow("base vs accent") << QChar(u'e') << QChar(u'é') << true;
        // Both have the base letter e, but an accented letter equals only itself or its plain
        // base, so two different accents do not match.
        QTest::newRow("two accents differ") << QChar(u'é') << QChar(u'è') << false;
        // ß has no Unicode decomposition into s, so there is no base letter to compare.
        QTest::newRow("plain letters") << QChar(u'ß') << QChar(u's') << false;
        QTest::newRow("case matters") << QChar(u'É') << QChar(u'e') << false;
    }
    void equalIgnoringDiacritic()
    {
        QFETCH(QChar, a);
        QFETCH(QChar, b);
        QFETCH(bool, expected);
        QCOMPARE(NameOptimizer::equalIgnoringDiacritic(a, b), expected);
    }
};

QTEST_GUILESS_MAIN(NameOptimizerTest)
#include "nameoptimizertest.moc"
