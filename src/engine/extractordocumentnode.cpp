/*
 * Implements handles to shared tree nodes: copying a handle shares the node and never copies
 * content. Parents hold their children strongly and children point back weakly, so there is no
 * ownership cycle, and a child's handle does not keep its ancestors alive. Each handle checks on
 * destruction or reassignment whether it is the last, and then lets the processor free the
 * content. Context date, location and script engine are found by climbing towards the root.
 */
#include "extractordocumentnode.h"
#include "extractordocumentnode_p.h"
#include "extractordocumentprocessor.h"
#include "extractorfilter.h"

#include <QJSEngine>

using namespace Orvane;

ExtractorDocumentNode::ExtractorDocumentNode()
    : d(std::make_shared<ExtractorDocumentNodePrivate>())
{ }

ExtractorDocumentNode::ExtractorDocumentNode(const std::shared_ptr<ExtractorDocumentNodePrivate> &dd)
    : d(dd ? dd : std::make_shared<ExtractorDocumentNodePrivate>())
{ }

ExtractorDocumentNode::ExtractorDocumentNode(const ExtractorDocumentNode &other) = default;
ExtractorDocumentNode::ExtractorDocumentNode(ExtractorDocumentNode &&other) noexcept = default;

ExtractorDocumentNode::~ExtractorDocumentNode()
{
    // Runs while d is still intact. The child handles go later, when d itself is destroyed, so a
    // node's content is released before that of its children.
    releaseIfLast();
}

ExtractorDocumentNode &ExtractorDocumentNode::operator=(const ExtractorDocumentNode &other)
{
    // Without this check, assigning a sole handle to itself would see a use count of 1 and release
    // content that the node goes on using.
    if (d != other.d) {
        releaseIfLast();
        d = other.d;
    }
    return *this;
}

ExtractorDocumentNode &ExtractorDocumentNode::operator=(ExtractorDocumentNode &&other) noexcept
{
    if (d != other.d) {
        releaseIfLast();
        d = std::move(other.d);
    }
    return *this;
}

void ExtractorDocumentNode::releaseIfLast()
{
    // A moved-from handle holds nothing.
    if (!d || d.use_count() != 1 || !d->processor || d->released) {
        return;
    }
    // The content is not checked here. The factory also sets a processor on nodes whose decoding
    // failed, so releaseContent must cope with a null QVariant.
    d->released = true;
    d->processor->releaseContent(*this);
}

bool ExtractorDocumentNode::operator==(const ExtractorDocumentNode &other) const
{
    return d == other.d;
}

bool ExtractorDocumentNode::isNull() const
{
    return d->content.isNull() || !d->processor || d->mimeType.isEmpty();
}

ExtractorDocumentNode ExtractorDocumentNode::parent() const
{
    // An expired parent locks to a null pointer, which the constructor turns into a fresh null
    // node, so callers can use the result unchecked.
    return ExtractorDocumentNode(d->parent.lock());
}

void ExtractorDocumentNode::setParent(const ExtractorDocumentNode &parent)
{
    d->parent = parent.d;
}

QString ExtractorDocumentNode::mimeType() const
{
    return d->mimeType;
}

void ExtractorDocumentNode::setMimeType(const QString &mimeType)
{
    d->mimeType = mimeType;
}

QVariant ExtractorDocumentNode::content() const
{
    return d->content;
}

void ExtractorDocumentNode::setContent(const QVariant &content)
{
    // Overwriting does not call releaseContent; the processor gets to release just the content
    // that is present when the last handle goes.
    d->content = content;
}

const ExtractorDocumentProcessor *ExtractorDocumentNode::processor() const
{
    return d->processor;
}

void ExtractorDocumentNode::setProcessor(const ExtractorDocumentProcessor *processor)
{
    // The pointer is not owned and is used once more when the last handle goes, so the processor
    // must live longer than the node.
    d->processor = processor;
    d->sharedProcessor.reset();
}

void ExtractorDocumentNode::setProcessor(const std::shared_ptr<const ExtractorDocumentProcessor> &processor)
{
    d->processor = processor.get();
    d->sharedProcessor = processor;
}

const std::vector<ExtractorDocumentNode> &ExtractorDocumentNode::childNodes() const
{
    return d->childNodes;
}

void ExtractorDocumentNode::appendChild(ExtractorDocumentNode &child)
{
    // Processor, MIME type and content must be set before this call, otherwise the child is
    // dropped without a message and its parent stays unset.
    if (child.isNull()) {
        return;
    }
    child.setParent(*this);
    d->childNodes.push_back(child);
}

ExtractorResult ExtractorDocumentNode::result() const
{
    return d->result;
}

void ExtractorDocumentNode::addResult(ExtractorResult &&result)
{
    d->result.append(std::move(result));
}

void ExtractorDocumentNode::setResult(ExtractorResult &&result)
{
    d->result = std::move(result);
}

QDateTime ExtractorDocumentNode::contextDateTime() const
{
    if (!d->contextDateTime.isValid()) {
        // p stays locked during the recursive call, so the temporary handle is not the last one
        // and releases nothing. If no ancestor has a valid date, the root's invalid one is
        // returned.
        if (const auto p = d->parent.lock()) {
            return ExtractorDocumentNode(p).contextDateTime();
        }
    }
    return d->contextDateTime;
}

void ExtractorDocumentNode::setContextDateTime(const QDateTime &contextDateTime)
{
    d->contextDateTime = contextDateTime;
}

QVariant ExtractorDocumentNode::location() const
{
    if (d->location.isNull()) {
        if (const auto p = d->parent.lock()) {
            return ExtractorDocumentNode(p).location();
        }
    }
    return d->location;
}

void ExtractorDocumentNode::setLocation(const QVariant &location)
{
    d->location = location;
}

QString ExtractorDocumentNode::usedExtractor() const
{
    return d->usedExtractor;
}

void ExtractorDocumentNode::setUsedExtractor(const QString &usedExtractor)
{
    d->usedExtractor = usedExtractor;
}

QJsonArray ExtractorDocumentNode::jsonLdResult() const
{
    return d->result.jsonLdResult();
}

QVariantList ExtractorDocumentNode::childNodesVariant() const
{
    QVariantList l;
    l.reserve(int(d->childNodes.size()));
    for (const auto &c : d->childNodes) {
        l.push_back(QVariant::fromValue(c));
    }
    return l;
}

QJSEngine *ExtractorDocumentNode::scriptEngine() const
{
    // Starts at the node itself and takes the nearest engine set. It is normally found on the top
    // node, where setScriptEngine puts it.
    for (auto p = d; p; p = p->parent.lock()) {
        if (p->scriptEngine) {
            return p->scriptEngine;
        }
    }
    return nullptr;
}

QJSValue ExtractorDocumentNode::contentJsValue() const
{
    auto engine = scriptEngine();
    if (!d->processor || !engine) {
        // A default QJSValue is undefined, which is what scripts get without a processor or
        // engine.
        return QJSValue();
    }
    return d->processor->contentToJs(*this, engine);
}

void ExtractorDocumentNode::setScriptEngine(QJSEngine *engine) const
{
    // Climbs to the node that has no parent at this moment, so link the nodes before setting the
    // engine. The engine is not owned; passing null clears the entry.
    auto top = d;
    while (auto p = top->parent.lock()) {
        top = p;
    }
    top->scriptEngine = engine;
}

QVariantList ExtractorDocumentNode::findChildNodes(const QJSValue &jsFilter) const
{
    const auto filter = ExtractorFilter::fromJSValue(jsFilter);
    std::vector<ExtractorDocumentNode> matches;
    filter.allMatches(*this, matches);
    QVariantList l;
    l.reserve(int(matches.size()));
    for (const auto &m : matches) {
        l.push_back(QVariant::fromValue(m));
    }
    return l;
}

#include "moc_extractordocumentnode.cpp"
