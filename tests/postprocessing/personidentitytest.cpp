/*
 * Checks when MergeUtil::isSamePerson takes two Person values for the same human being. The table
 * covers differences of spelling that must not matter, those that must, and pairs where one side
 * gives a full name and the other just parts of it. Nothing is merged here; each row is a single
 * comparison with a yes or no answer.
 */
#include "postprocessing/mergeutil.h"

#include "datamodel/person.h"

#include <QTest>

using namespace Orvane;

namespace {
// Name, given name and family name are set separately and nothing is derived from them, so a row
// can leave out the full name and test the parts alone.
Person person(const QString &name, const QString &given = {}, const QString &family = {})
{
    Person p;
    p.setName(name);
    p.setGivenName(given);
    p.setFamilyName(family);
    return p;
}
} // namespace

class PersonIdentityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Case, digits, hyphens, spaces and a title such as MR do not count, but one differing letter
    // does. If full names do not settle it, the family names must agree and one given name must
    // begin with the other, or be absent.
    void samePerson_data()
    {
        QTest::addColumn<Person>("lhs");
        QTest::addColumn<Person>("rhs");
        QTest::addColumn<bool>("same");

        QTest::newRow("title MR dropped") << person("MR JOHN SMITH") << person("John Smith") << true;
        QTest::newRow("one letter differs") << person("JOHN SMITH") << person("JON SMITH") << false;
        QTest::newRow("substitution") << person("ANNA") << person("ANNE") << false;
        QTest::newRow("slash form with title") << person("SMITH/JOHN MR") << person("SMITH/JOHN") << true;
        // The surnames agree, yet the leftover letter makes the names unequal. The comparison
        // prefers a missed match to a wrong one.
        QTest::newRow("MRS against MS leaves an R") << person("MRS SMITH") << person("MS SMITH") << false;
        QTest::newRow("digits") << person("JOHN SMITH 2") << person("JOHN SMITH") << true;
        QTest::newRow("hyphen against space") << person("SMITH-JONES") << person("SMITH JONES") << true;
        QTest::newRow("diacritics folded") << person(QStringLiteral("Müller")) << person("MULLER") << true;
        // Together with the row above, ü has two accepted spellings, U and UE, and either is
        // enough for a match.
        QTest::newRow("umlaut transliterated") << person(QStringLiteral("Müller")) << person("MUELLER") << true;
        QTest::newRow("transliterated given and family name")
            << person({}, QStringLiteral("Jörg"), QStringLiteral("Müller")) << person({}, "JOERG", "MUELLER") << true;
        QTest::newRow("non-Latin letters differ")
            << person(QStringLiteral("Ивана Петрова")) << person(QStringLiteral("Ивана Петров")) << false;

        // Two empty names are equal as texts but say nothing about a person, so they must not
        // match. Otherwise unnamed travellers would be merged.
        QTest::newRow("empty names never match") << person({}) << person({}) << false;
        QTest::newRow("empty name, equal given and family")
            << person({}, "John", "Smith") << person({}, "JOHN", "SMITH") << true;
        // John and Jane share a first letter, but neither name begins with the other.
        QTest::newRow("given names differ") << person({}, "John", "Smith") << person({}, "Jane", "Smith") << false;

        // The right side has no given name to contradict JOHN, so agreement on SMITH is enough.
        // The next row asks the same with the sides swapped.
        QTest::newRow("family name against a bare name") << person({}, "JOHN", "SMITH") << person("SMITH") << true;
        QTest::newRow("bare name against family name") << person("SMITH") << person({}, "JOHN", "SMITH") << true;
        // J is the beginning of JOHN, which makes an initial match. By the same rule JOHN matches
        // JOHNNY below, while PAUL fails.
        QTest::newRow("initial of the given name") << person({}, "JOHN", "SMITH") << person({}, "J", "Smith") << true;
        QTest::newRow("given name a longer word")
            << person({}, "JOHNNY", "SMITH") << person({}, "JOHN", "SMITH") << true;
        QTest::newRow("given name no prefix") << person({}, "JOHN", "SMITH") << person({}, "PAUL", "SMITH") << false;
        QTest::newRow("other family name") << person({}, "JOHN", "SMITH") << person("JONES") << false;
    }
    void samePerson()
    {
        QFETCH(Person, lhs);
        QFETCH(Person, rhs);
        QFETCH(bool, same);
        QCOMPARE(MergeUtil::isSamePerson(lhs, rhs), same);
    }
};

QTEST_GUILESS_MAIN(PersonIdentityTest)
#include "personidentitytest.moc"
