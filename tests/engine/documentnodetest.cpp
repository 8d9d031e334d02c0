/*
 * Checks how document nodes share state and how results are held and merged. The node tests build
 * their nodes with makeNode() around a processor on the test's stack, then follow validity, parent
 * and child links, inherited context and the number of releases the processor counts. Nodes are
 * shared handles: a change made through one copy shows in the other, and content is released when
 * the last handle goes. The result test switches between JSON-LD arrays and value objects and
 * checks that appending keeps the two in step.
 */
#include "support/testprocessors.h"

#include "engine/extractorresult.h"

#include "datamodel/event.h"
#include "datamodel/place.h"

#include <QJsonObject>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

// With the default type the node is not null; an empty mimeType gives a null one, which
// testAppendChild() relies on. The processor is passed as a plain pointer and is still called when
// the last handle goes, so declare it before the nodes: locals are destroyed in reverse order.
static ExtractorDocumentNode makeNode(
    const ExtractorDocumentProcessor *processor, const QString &mimeType = QStringLiteral("test/a"))
{
    ExtractorDocumentNode node;
    node.setContent(42);
    node.setMimeType(mimeType);
    node.setProcessor(processor);
    return node;
}

class DocumentNodeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void testNullNode()
    {
        ExtractorDocumentNode node;
        QVERIFY(node.isNull());
        QVERIFY(node.childNodes().empty());
        QVERIFY(!node.contextDateTime().isValid());
        QVERIFY(node.result().isEmpty());
        QVERIFY(node.parent().isNull());
        // Two default-constructed nodes do not compare equal, although both are null.
        QVERIFY(node != ExtractorDocumentNode());
        QVERIFY(node.contentJsValue().isUndefined());

        CountingProcessor p;
        auto copy = makeNode(&p);
        auto other = copy;
        QVERIFY(!copy.isNull());
        QVERIFY(copy == other);
        // Clearing the type through one handle makes the other null too: copies share one node,
        // and content alone does not make a node valid.
        copy.setMimeType({});
        QVERIFY(other.isNull());
    }

    void testAppendChild()
    {
        CountingProcessor p;
        auto parent = makeNode(&p);
        auto noMime = makeNode(&p, QString());
        // Appending a null node is ignored on both sides: the list does not grow and no parent is
        // set.
        parent.appendChild(noMime);
        QVERIFY(parent.childNodes().empty());
        QVERIFY(noMime.parent().isNull());

        auto child = makeNode(&p);
        parent.appendChild(child);
        QCOMPARE(parent.childNodes().size(), 1u);
        QVERIFY(parent.childNodes()[0] == child);
        QVERIFY(child.parent() == parent);
    }

    void testInheritance()
    {
        CountingProcessor p;
        auto parent = makeNode(&p);
        auto child = makeNode(&p);
        parent.appendChild(child);
        const QDateTime parentDt(QDate(2024, 12, 20), QTime(8, 0));
        const QDateTime childDt(QDate(2025, 1, 3), QTime(9, 0));
        // Set after the child was appended, so the child must look its context up through the
        // parent when asked, not copy it on append.
        parent.setContextDateTime(parentDt);
        parent.setLocation(3);
        QCOMPARE(child.contextDateTime(), parentDt);
        QCOMPARE(child.location(), QVariant(3));
        child.setContextDateTime(childDt);
        child.setLocation(QStringLiteral("cid"));
        QCOMPARE(child.contextDateTime(), childDt);
        QCOMPARE(child.location(), QVariant(QStringLiteral("cid")));
        QCOMPARE(parent.contextDateTime(), parentDt);

        // the parent link is weak: once the parent is gone nothing is inherited any more
        auto orphan = makeNode(&p);
        {
            // tmp is the only handle to this parent, so the node dies at the closing brace, while
            // orphan lives on through the outer handle.
            auto tmp = makeNode(&p);
            tmp.setContextDateTime(parentDt);
            tmp.appendChild(orphan);
            QCOMPARE(orphan.contextDateTime(), parentDt);
        }
        QVERIFY(orphan.parent().isNull());
        QVERIFY(!orphan.contextDateTime().isValid());
    }

    void testReleaseOnce_data()
    {
        QTest::addColumn<bool>("copyInside");
        QTest::newRow("plain release") << false;
        // A handle that comes and goes during the release must not count as another last handle
        // and start a second one.
        QTest::newRow("handle copied and dropped inside release") << true;
    }
    void testReleaseOnce()
    {
        QFETCH(bool, copyInside);
        CountingProcessor p;
        p.copyInsideRelease = copyInside;

        { // dropping the second-to-last handle keeps the content
            auto a = makeNode(&p);
            {
                auto b = a;
                Q_UNUSED(b)
            }
            QCOMPARE(p.releaseCount, 0);
        }
        QCOMPARE(p.releaseCount, 1);

        { // assigning over the last handle releases
            auto a = makeNode(&p);
            // The new node is complete before the old one is dropped; only the old one is released
            // here, taking the count from 1 to 2.
            a = makeNode(&p);
            QCOMPARE(p.releaseCount, 2);
            a = ExtractorDocumentNode(); // no processor: no release for the fresh node later
            QCOMPARE(p.releaseCount, 3);
            a = std::move(a); // self-move keeps the node
        }
        QCOMPARE(p.releaseCount, 3);

        { // a tree releases every node once; a moved handle does not release twice
            auto root = makeNode(&p);
            for (int i = 0; i < 3; ++i) {
                auto child = makeNode(&p);
                root.appendChild(child);
            }
            auto moved = std::move(root);
            QCOMPARE(p.releaseCount, 3);
        }
        // 3 releases from before plus the root and its 3 children make 7.
        QCOMPARE(p.releaseCount, 7);
    }

    void testResult()
    {
        const QJsonArray two { QJsonObject { { QStringLiteral("@type"), QStringLiteral("Event") } },
            QJsonObject { { QStringLiteral("@type"), QStringLiteral("Place") } } };
        ExtractorResult r(two);
        QVERIFY(!r.isEmpty());
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.jsonLdResult(), two);

        ExtractorResult empty;
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.size(), 0);
        empty.append(ExtractorResult(two));
        QCOMPARE(empty.jsonLdResult(), two);
        // Appending an empty result changes nothing, so the size stays 2.
        empty.append(ExtractorResult());
        QCOMPARE(empty.size(), 2);
        empty.append(ExtractorResult(QJsonArray { two.at(0) }));
        QCOMPARE(empty.size(), 3);
        QCOMPARE(empty.jsonLdResult().at(2), two.at(0));

        // the value form is made on demand and leaves the JSON-LD form as it was
        const auto values = ExtractorResult(two).result();
        QCOMPARE(values.size(), 2);
        QVERIFY(values.at(0).canConvert<Event>());
        QVERIFY(values.at(1).canConvert<Place>());

        // both forms held: an append extends both
        Event ev;
        ev.setName(QStringLiteral("Concert"));
        ExtractorResult fromValues(QVector<QVariant> { QVariant::fromValue(ev) });
        QCOMPARE(fromValues.jsonLdResult().at(0).toObject().value(QLatin1String("name")).toString(),
            QLatin1String("Concert"));
        fromValues.append(ExtractorResult(two));
        QCOMPARE(fromValues.result().size(), 3);
        QCOMPARE(fromValues.jsonLdResult().size(), 3);
        // One value of its own, then Event and Place from the appended array: index 2 is the
        // Place.
        QVERIFY(fromValues.result().at(2).canConvert<Place>());

        CountingProcessor p;
        auto node = makeNode(&p);
        node.addResult(ExtractorResult(two));
        node.addResult(ExtractorResult(two));
        QCOMPARE(node.jsonLdResult().size(), 4);
        // addResult() accumulates, 2 + 2 = 4, while setResult() discards those four and leaves 2.
        node.setResult(ExtractorResult(two));
        QCOMPARE(node.jsonLdResult(), two);
    }
};

QTEST_GUILESS_MAIN(DocumentNodeTest)
#include "documentnodetest.moc"
