// What every reservation shares: traveller, booking number, membership, ticket and actions.
#include "postprocessing/extractorpostprocessor.h"

#include "datamodel/action.h"
#include "datamodel/jsonlddocument.h"
#include "reservationfixtures.h"

#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

namespace {
// The type argument picks the kind of action. An empty target gives an empty URL, which one row
// uses for an action that leads nowhere.
template <typename A> QVariant action(const char *target)
{
    A a;
    a.setTarget(QUrl(QString::fromLatin1(target)));
    return var(a);
}

QString describeActions(const QVariantList &actions)
{
    QStringList out;
    for (const auto &v : actions) {
        // The element type is known at run time only, so the target is read by property name. The
        // namespace is cut from the type name to keep the expected texts short.
        out.push_back(QString::fromLatin1(v.typeName()).remove(QLatin1String("Orvane::")) + QLatin1Char(' ')
            + JsonLdDocument::readProperty(v, "target").toUrl().toString());
    }
    return out.join(QLatin1String(", "));
}
} // namespace

class PeoplePostprocessingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One title is removed, from the end or the start, if a space sets it apart and enough of the
    // name remains. A name that is missing or repeats just the family name is built from the given
    // and family name.
    void testPerson_data()
    {
        QTest::addColumn<Person>("input");
        QTest::addColumn<QString>("expectedName");
        // The slash form is otherwise left alone: it is not turned into "JOHN SMITH".
        QTest::newRow("trailing title") << person(QStringLiteral("SMITH/JOHN MR")) << QStringLiteral("SMITH/JOHN");
        // MR is also the beginning of MRS. Without asking for a space after the title, the result
        // would be "S SMITH".
        QTest::newRow("leading title, MR tried first")
            << person(QStringLiteral("MRS SMITH")) << QStringLiteral("SMITH");
        // Taking the title off would leave a single letter, so the name stays whole.
        QTest::newRow("too short to lose the title") << person(QStringLiteral("MR X")) << QStringLiteral("MR X");
        QTest::newRow("title without separator") << person(QStringLiteral("DRUMMOND")) << QStringLiteral("DRUMMOND");
        QTest::newRow("name from given and family name")
            << person({}, QStringLiteral("John"), QStringLiteral("Smith")) << QStringLiteral("John Smith");
        QTest::newRow("name equal to the family name") << person(QStringLiteral("Smith"), QStringLiteral("John"),
            QStringLiteral("Smith")) << QStringLiteral("John Smith");
        // The leading blank and the doubled one must not keep the title from being recognised.
        QTest::newRow("title removed, full name kept")
            << person(QStringLiteral(" Dr  John Smith"), QStringLiteral("John"), QStringLiteral("Smith"))
            << QStringLiteral("John Smith");
        // The leading title goes and the trailing one stays: at most one is taken from a name.
        QTest::newRow("only one title") << person(QStringLiteral("MR JOHN SMITH MR"))
                                        << QStringLiteral("JOHN SMITH MR");
    }
    void testPerson()
    {
        QFETCH(Person, input);
        QFETCH(QString, expectedName);
        // Number, ticket name and seat are the same for all rows, so the cleaning of these texts
        // is checked along with each name. Outer blanks go and inner runs shrink to one: " 12  A "
        // becomes "12 A".
        auto res = reservation<TrainReservation>({}, QStringLiteral("  AB 12  "));
        res.setUnderName(var(input));
        res.setReservedTicket(var(ticket({}, QStringLiteral("Super&shy;Sparpreis"), QStringLiteral(" 12  A "))));
        const auto out = postprocess(res);
        QCOMPARE(out.underName().value<Person>().name(), expectedName);
        QCOMPARE(out.reservationNumber(), QStringLiteral("AB 12"));
        const auto t = out.reservedTicket().value<Ticket>();
        // The HTML entity is decoded into the soft hyphen character U+00AD, not dropped.
        QCOMPARE(t.name(), QStringLiteral("Super\u00adSparpreis"));
        QCOMPARE(t.ticketedSeat().seatNumber(), QStringLiteral("12 A"));
    }

    // Anything but a person under the booking's name, and anything but a ticket, stays as it came.
    void testUnexpectedTypes()
    {
        auto res = reservation<BusReservation>({});
        auto out = postprocess(res);
        QCOMPARE(out.underName().userType(), qMetaTypeId<Person>());

        Organization company;
        // The doubled space here and the blanks in the ticket text below are deliberate: any
        // cleaning would collapse them, so their survival shows that the values were passed
        // through.
        company.setName(QStringLiteral("ACME  Corp"));
        res.setUnderName(var(company));
        res.setReservedTicket(QStringLiteral("  a text  "));
        out = postprocess(res);
        QCOMPARE(out.underName().userType(), qMetaTypeId<Organization>());
        QCOMPARE(out.underName().value<Organization>().name(), company.name());
        QCOMPARE(out.reservedTicket().toString(), QStringLiteral("  a text  "));
    }

    // A programme name without letters, such as "12 345-6", is emptied. One with letters is kept,
    // with its blanks tidied.
    void testMembership_data()
    {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits only") << QStringLiteral("12 345-6") << QString();
        QTest::newRow("letters") << QStringLiteral(" Miles  &  More ") << QStringLiteral("Miles & More");
    }
    void testMembership()
    {
        QFETCH(QString, programName);
        QFETCH(QString, expected);
        ProgramMembership membership;
        membership.setProgramName(programName);
        // The number keeps its outer blanks, unlike the programme name, while the member goes
        // through the same title removal as a traveller.
        membership.setMembershipNumber(QStringLiteral(" 992 "));
        membership.setMember(person(QStringLiteral("MS JANE ROE")));
        const auto out = postprocess(membership);
        QCOMPARE(out.programName(), expected);
        QCOMPARE(out.membershipNumber(), QStringLiteral(" 992 "));
        QCOMPARE(out.member().name(), QStringLiteral("JANE ROE"));
    }

    // Actions are reduced and then sorted by type. A view action makes other actions to the same
    // target superfluous, repeats of type and target collapse into one, and entries that are no
    // action or have no target are dropped.
    void testActions_data()
    {
        QTest::addColumn<QVariantList>("actions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("view action covers others to the same page")
            << QVariantList { action<CheckInAction>("https://a.example/b"), action<ViewAction>("https://a.example/b") }
            << QStringLiteral("ViewAction https://a.example/b");
        // Four actions become two. The check-in survives beside the view action because their
        // targets differ.
        QTest::newRow("repeats go") << QVariantList {
            action<CheckInAction>("https://a.example/c"), action<CheckInAction>("https://a.example/c"),
            action<ViewAction>("https://a.example/v"), action<ViewAction>("https://a.example/v")
        } << QStringLiteral("CheckInAction https://a.example/c, ViewAction https://a.example/v");
        QTest::newRow("different targets stay, sorted by type")
            << QVariantList { action<UpdateAction>("https://a.example/u"), action<CheckInAction>("https://a.example/1"),
                   action<CancelAction>("https://a.example/x") }
            << QStringLiteral("CancelAction https://a.example/x, CheckInAction https://a.example/1, "
                              "UpdateAction https://a.example/u");
        // Three of the four entries go: a check-in with an empty target, a person and a null
        // variant. The last two show that the list may hold values that are not actions.
        QTest::newRow("no target, no action") << QVariantList { action<CheckInAction>(""),
            var(person(QStringLiteral("X"))), QVariant(), action<DownloadAction>("https://a.example/d") }
                                              << QStringLiteral("DownloadAction https://a.example/d");
    }
    void testActions()
    {
        QFETCH(QVariantList, actions);
        QFETCH(QString, expected);
        auto res = reservation<EventReservation>({});
        res.setPotentialAction(actions);
        // Going through describeActions makes the order part of the expectation, so the sorting is
        // tested too.
        QCOMPARE(describeActions(postprocess(res).potentialAction()), expected);
    }
};

QTEST_GUILESS_MAIN(PeoplePostprocessingTest)
#include "peoplepostprocessingtest.moc"
