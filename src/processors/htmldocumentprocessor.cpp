/*
 * Parses HTML into a document node and harvests the data embedded in it. The parsed document
 * travels in the node as an owning pointer inside a QVariant; contentPointer unwraps it for the
 * other steps and releaseContent deletes it. Child creation walks the tree for embedded PNG images
 * and then adds the page text. The step before extraction walks the tree again for JSON-LD scripts
 * and schema.org microdata and gathers both in one JSON array. The HtmlElement values used in
 * these walks point into the document, so none may outlive it.
 */
#include "htmldocumentprocessor.h"

#include "datamodel/logging.h"
#include "datamodel/text/textutil.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "engine/limitnotice_p.h"
#include "processors/html/htmldocument.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>

#include <vector>

using namespace Orvane;

// Gives the owning wrapper a metatype of its own, so that a QVariant holding it can be told apart
// from one holding a plain pointer.
Q_DECLARE_METATYPE(Orvane::Internal::OwnedPtr<Orvane::HtmlDocument>)

HtmlDocumentProcessor::HtmlDocumentProcessor()
{
    qRegisterMetaType<HtmlDocument *>();
    // Registered under the fully qualified name because the Q_PROPERTY declarations of HtmlElement
    // and HtmlDocument spell the type that way.
    qRegisterMetaType<HtmlElement>("Orvane::HtmlElement");
    qRegisterMetaType<Internal::OwnedPtr<HtmlDocument>>();
    Internal::registerOwnedPtrType<HtmlDocument>();
}

// Content may be a plain, borrowed pointer or the owning wrapper; anything else gives null. The
// caller gets no ownership in either case.
static HtmlDocument *contentPointer(const ExtractorDocumentNode &node)
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<HtmlDocument *>()) {
        return content.value<HtmlDocument *>();
    }
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<HtmlDocument>>()) {
        return content.value<Internal::OwnedPtr<HtmlDocument>>().get();
    }
    return nullptr;
}

// Either sign is enough: a leading "<" after optional whitespace, which also matches XML, or an
// HTML file extension in any letter case.
bool HtmlDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    return TextUtil::startsWithSkippingSpace(encodedData, "<")
        || fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// Takes ownership of the document. A null document, or one whose root has no child, gives an empty
// node, and the unique_ptr frees the rejected document; otherwise release() hands it to the node's
// wrapper.
static ExtractorDocumentNode acceptedNode(HtmlDocument *doc)
{
    std::unique_ptr<HtmlDocument> owned(doc);
    if (!owned || owned->root().firstChild().isNull()) {
        return {};
    }
    ExtractorDocumentNode node;
    node.setContent(QVariant::fromValue(Internal::OwnedPtr<HtmlDocument>(owned.release())));
    return node;
}

ExtractorDocumentNode HtmlDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    return acceptedNode(HtmlDocument::fromData(encodedData));
}

// Only strings are parsed here; other content, such as an existing document, is left to the base
// class.
ExtractorDocumentNode HtmlDocumentProcessor::nodeFromContent(const QVariant &decodedData) const
{
    if (decodedData.userType() == QMetaType::QString) {
        return acceptedNode(HtmlDocument::fromString(decodedData.toString()));
    }
    return ExtractorDocumentProcessor::nodeFromContent(decodedData);
}

// Data-URL images are decoded up front and kept with the document: the pixels of all of them together are
// bounded like those of one image, or a page of twenty large images would take gigabytes.
static constexpr qint64 DataUrlPixelBudget = 100'000'000;

// Adds one PNG child. The budget is shared by all calls of one page walk and reduced here; sources
// without a comma or of another media type leave it untouched.
static void addDataUrlImage(
    const QString &src, ExtractorDocumentNode &node, const ExtractorEngine *engine, qint64 &pixelBudget)
{
    const auto comma = src.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return;
    }
    // Skips the 5 characters of "data:". For "data:image/png;base64,iVBO" the comma is at 21, so
    // the 16 characters "image/png;base64" split into the type first and the encoding last.
    const auto header = QStringView(src).mid(5, comma - 5).split(QLatin1Char(';'));
    if (header.isEmpty() || header.first() != QLatin1String("image/png")) {
        return;
    }
    if (pixelBudget <= 0) {
        return;
    }
    auto payload = QStringView(src).mid(comma + 1).toUtf8();
    if (header.last() == QLatin1String("base64")) {
        payload = QByteArray::fromBase64(payload.trimmed());
    }
    // The buffer reads the payload in place, so the payload must stay alive and unchanged while
    // the reader is in use.
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const auto size = reader.size();
    // The size is checked before the pixels are decoded, in 64 bits because the product can
    // overflow an int. With three images of 8000x5000, 40 million pixels each, two fit and leave
    // 20 million; the third exceeds that, and zeroing the budget drops all later ones too.
    if (size.isValid() && qint64(size.width()) * qint64(size.height()) > pixelBudget) {
        qCWarning(logCategory) << "Data-URL images of the HTML document exceed the pixel budget, skipping" << size
                               << "and the rest";
        pixelBudget = 0;
        return;
    }
    auto child = engine->documentNodeFactory()->createNode(payload, {}, u"image/png");
    // Charges the decoded size rather than the announced one. A child whose content is no image
    // gives a null QImage of 0x0 and costs nothing.
    const auto image = child.content().value<QImage>();
    pixelBudget -= qint64(image.width()) * qint64(image.height());
    node.appendChild(child);
}

static void addDataUrlImages(const HtmlElement &root, ExtractorDocumentNode &node, const ExtractorEngine *engine)
{
    // iterative depth-first walk: deeply nested markup must not exhaust the stack
    std::vector<HtmlElement> stack { root };
    qint64 pixelBudget = DataUrlPixelBudget;
    while (!stack.empty()) {
        const auto elem = stack.back();
        stack.pop_back();
        if (elem.name() == QLatin1String("img")) {
            const auto src = elem.attribute(QStringLiteral("src"));
            if (src.startsWith(QLatin1String("data:"))) {
                addDataUrlImage(src, node, engine, pixelBudget);
            }
        }
        std::vector<HtmlElement> children;
        for (auto child = elem.firstChild(); !child.isNull(); child = child.nextSibling()) {
            children.push_back(child);
        }
        // Pushed in reverse so that the first child is popped first: children A, B, C go on as C,
        // B, A. This keeps the image children in document order.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

// The images come first in document order, and the text of the whole page is the last child.
void HtmlDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto doc = contentPointer(node);
    if (!doc) {
        return;
    }
    const auto root = doc->root();
    addDataUrlImages(root, node, engine);
    auto text = engine->documentNodeFactory()->createNode(root.recursiveContent(), u"text/plain");
    node.appendChild(text);
}

// Repairs of common mistakes in hand-written JSON-LD blocks.
static QByteArray repairJsonLd(QByteArray text)
{
    // Turns objects written back to back into list members: {"a":1}{"b":2} becomes
    // {"a":1},{"b":2}, which the brackets added next make a valid array.
    text.replace("}{", "},{");
    if (!text.startsWith('[') && !text.endsWith(']')) {
        text.prepend('[');
        text.append(']');
    }
    // a trailing comma after the last member: '",' line feed, then only whitespace before '}'
    int from = 0;
    while (true) {
        const auto idx = text.indexOf("\",\n", from);
        if (idx < 0) {
            break;
        }
        from = idx + 3;
        if (idx == 0) {
            continue;
        }
        int i = from;
        while (i < text.size()
            && (text[i] == '\t' || text[i] == '\n' || text[i] == '\v' || text[i] == '\f' || text[i] == '\r'
                || text[i] == ' ')) {
            ++i;
        }
        // Overwriting the comma with a blank, instead of removing it, keeps the length and thus
        // the search positions valid.
        if (i < text.size() && text[i] == '}') {
            text[idx + 1] = ' ';
        }
        if (from >= text.size()) {
            break;
        }
    }
    text.replace("&quot;", "\"");
    return text;
}

// Tries the text as it stands first and repairs it only on failure, because the repairs are plain
// text replacements that would also alter string values in valid JSON. The members of an array are
// appended one by one, so the result stays a flat list.
static void parseJsonLdScript(const QByteArray &data, QJsonArray &result)
{
    QJsonParseError error;
    auto doc = QJsonDocument::fromJson(data, &error);
    if (doc.isNull() && !data.isEmpty()) {
        doc = QJsonDocument::fromJson(repairJsonLd(data));
    }
    if (doc.isNull()) {
        // The second attempt does not receive the error variable, so the error and its offset
        // still refer to the text as written, which is also what gets logged.
        Internal::noteJsonLimit(error);
        qCDebug(logCategory).noquote() << data;
        qCDebug(logCategory) << error.errorString() << "at offset" << error.offset;
        return;
    }
    if (doc.isArray()) {
        for (const auto &v : doc.array()) {
            result.push_back(v);
        }
    } else if (doc.isObject()) {
        result.push_back(doc.object());
    }
}

static bool isJsonLdScript(const HtmlElement &elem)
{
    return elem.name() == QLatin1String("script")
        && elem.attribute(QStringLiteral("type")) == QLatin1String("application/ld+json");
}

static const QLatin1String SchemaOrgVocabulary("http://schema.org/");

static bool isSchemaOrgItem(const HtmlElement &elem)
{
    return elem.attribute(QStringLiteral("itemtype")).startsWith(SchemaOrgVocabulary);
}

static QString itemType(const HtmlElement &elem)
{
    return QUrl(elem.attribute(QStringLiteral("itemtype"))).fileName(QUrl::FullyDecoded);
}

// One itemprop may list several names separated by spaces, and each gets the same value: "name
// title" sets both keys. A name that is already present is overwritten.
static void insertItemProperty(QJsonObject &obj, const QString &names, const QJsonValue &value)
{
    for (const auto &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        obj.insert(name, value);
    }
}

// Picks the value by element: metadata, times and links carry it in an attribute, all others in
// their text.
static QString microdataValue(const HtmlElement &elem)
{
    const auto name = elem.name();
    if (name == QLatin1String("meta")) {
        return elem.attribute(QStringLiteral("content"));
    }
    if (name == QLatin1String("time")) {
        return elem.attribute(QStringLiteral("datetime"));
    }
    if (name == QLatin1String("link") || name == QLatin1String("a") || name == QLatin1String("img")) {
        // The order is the priority: an element with both href and content gives href. An
        // attribute that is present wins even when it is empty.
        for (const auto &attr : { QStringLiteral("href"), QStringLiteral("content"), QStringLiteral("src") }) {
            if (elem.hasAttribute(attr)) {
                return elem.attribute(attr);
            }
        }
    }
    return elem.recursiveContent();
}

// The properties of an item follow its element nesting by recursion, bounded so that hostile markup cannot
// exhaust the stack. Real items are a few levels deep.
static constexpr int MaxMicrodataDepth = 256;

// Collects the properties below parent into obj. Nested items without a property name and JSON-LD
// scripts go to result instead, as entries of their own. The depth counts every element level
// inside the item, not just nested items.
static void parseMicrodataProperties(const HtmlElement &parent, QJsonObject &obj, QJsonArray &result, int depth)
{
    if (depth > MaxMicrodataDepth) {
        Internal::noteLimit(
            QStringLiteral("microdata nested deeper than %1 elements in an item is not read").arg(MaxMicrodataDepth));
        return;
    }
    for (auto elem = parent.firstChild(); !elem.isNull(); elem = elem.nextSibling()) {
        const auto prop = elem.attribute(QStringLiteral("itemprop"));
        // Checked before itemprop alone, since an element with both is a nested object; the other
        // way round it would be flattened to its text.
        if (isSchemaOrgItem(elem)) {
            QJsonObject nested;
            parseMicrodataProperties(elem, nested, result, depth + 1);
            // Inserted after the properties, so the type from itemtype wins over a property of the
            // same name.
            nested.insert(QStringLiteral("@type"), itemType(elem));
            if (!prop.isEmpty()) {
                insertItemProperty(obj, prop, nested);
            } else {
                result.push_back(nested);
            }
        } else if (!prop.isEmpty()) {
            insertItemProperty(obj, prop, microdataValue(elem));
        } else if (isJsonLdScript(elem)) {
            parseJsonLdScript(elem.content().toUtf8(), result);
        } else {
            // An element without a role of its own is transparent: the properties below a wrapping
            // div still land in the same object.
            parseMicrodataProperties(elem, obj, result, depth + 1);
        }
    }
}

// Reads an item found outside any other item. An item without properties adds nothing itself,
// though entries found inside it may already have been appended to result.
static void parseMicrodataItem(const HtmlElement &elem, QJsonArray &result)
{
    QJsonObject obj;
    parseMicrodataProperties(elem, obj, result, 0);
    if (obj.isEmpty()) {
        return;
    }
    obj.insert(QStringLiteral("@type"), itemType(elem));
    const auto prop = elem.attribute(QStringLiteral("itemprop"));
    // A property name outside an enclosing item attaches the object to the latest result. Without
    // a name, or with nothing to attach to, it becomes an entry of its own and therefore needs a
    // context.
    if (prop.isEmpty() || result.isEmpty()) {
        obj.insert(QStringLiteral("@context"), QStringLiteral("http://schema.org"));
        result.push_back(obj);
    } else {
        // toObject() returns a copy, so the changed object must be written back into the array.
        auto last = result.at(result.size() - 1).toObject();
        last.insert(prop, obj);
        result[result.size() - 1] = last;
    }
}

// Scripts and items may sit at any depth of the markup: an iterative walk in document order finds them without
// a bound on the nesting.
static void parseMicrodata(const HtmlElement &root, QJsonArray &result)
{
    std::vector<HtmlElement> stack { root };
    while (!stack.empty()) {
        const auto elem = stack.back();
        stack.pop_back();
        if (isJsonLdScript(elem)) {
            parseJsonLdScript(elem.content().toUtf8(), result);
            continue;
        }
        if (isSchemaOrgItem(elem)) {
            parseMicrodataItem(elem, result);
            // The subtree was already read by parseMicrodataItem; walking into it again would
            // report nested items twice.
            continue;
        }
        std::vector<HtmlElement> children;
        for (auto child = elem.firstChild(); !child.isNull(); child = child.nextSibling()) {
            children.push_back(child);
        }
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

void HtmlDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto doc = contentPointer(node);
    if (!doc || doc->root().isNull()) {
        return;
    }
    QJsonArray result;
    parseMicrodata(doc->root(), result);
    node.addResult(ExtractorResult(result));
}

QJSValue HtmlDocumentProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    const auto doc = contentPointer(node);
    if (!doc) {
        return QJSValue();
    }
    // the node owns the document; without this the script engine's collector would free it
    QQmlEngine::setObjectOwnership(doc, QQmlEngine::CppOwnership);
    return engine->newQObject(doc);
}

// Deletes the document only when the node holds the owning wrapper; a plain pointer belongs to
// someone else. The wrapper stays in the node, so its content must not be used after this.
void HtmlDocumentProcessor::releaseContent(ExtractorDocumentNode &node) const
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<HtmlDocument>>()) {
        delete content.value<Internal::OwnedPtr<HtmlDocument>>().get();
    }
}
