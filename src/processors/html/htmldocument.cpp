/*
 * Wraps a libxml2 HTML tree for reading. HtmlDocument parses the bytes and owns the tree;
 * HtmlElement is a bare pointer into it, handed out by root(), the navigation methods and eval(),
 * and must not be used after its document is gone. Text comes out either from the direct children,
 * by content(), or from the whole subtree, by recursiveContent(), and both pass it through
 * appendTextPiece() so that whitespace is treated alike. Methods on a null element return empty or
 * invalid values, so chained navigation needs no checks in between.
 */
#include "htmldocument.h"

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

using namespace Orvane;

namespace Orvane {
// Sole owner of the tree: freeing it here invalidates the node pointers held by elements.
class HtmlDocumentPrivate
{
public:
    ~HtmlDocumentPrivate()
    {
        if (doc) {
            xmlFreeDoc(doc);
        }
    }
    xmlDocPtr doc = nullptr;
    QByteArray rawData;
};
} // namespace Orvane

static QString fromXmlChar(const xmlChar *s)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(s));
}

static QByteArray xmlString(const QString &s)
{
    return s.toUtf8();
}

// The pointer borrows the array's buffer, so callers keep the array in a named variable for as
// long as libxml2 uses it.
static const xmlChar *toXmlChar(const QByteArray &s)
{
    return reinterpret_cast<const xmlChar *>(s.constData());
}

HtmlElement::HtmlElement() = default;

HtmlElement::HtmlElement(xmlNode *node)
    : d(node)
{ }

bool HtmlElement::isNull() const
{
    return d == nullptr;
}

QString HtmlElement::name() const
{
    return d ? fromXmlChar(d->name) : QString();
}

QString HtmlElement::attribute(const QString &attr) const
{
    if (!d) {
        return {};
    }
    const auto name = xmlString(attr);
    // Returns a copy that has to be released with xmlFree(), or null when the attribute is absent.
    auto value = xmlGetProp(d, toXmlChar(name));
    if (!value) {
        return {};
    }
    QString result = fromXmlChar(value);
    // Keeps a present but empty attribute apart from an absent one, which yields a null string.
    if (result.isNull()) {
        result = QLatin1String("");
    }
    xmlFree(value);
    return result;
}

bool HtmlElement::hasAttribute(const QString &attr) const
{
    // eval() can also wrap attribute nodes, whose structure has no properties list to walk.
    if (!d || d->type != XML_ELEMENT_NODE) {
        return false;
    }
    const auto name = xmlString(attr);
    for (auto a = d->properties; a; a = a->next) {
        if (qstricmp(reinterpret_cast<const char *>(a->name), name.constData()) == 0) {
            return true;
        }
    }
    return false;
}

QStringList HtmlElement::attributes() const
{
    QStringList result;
    if (!d || d->type != XML_ELEMENT_NODE) {
        return result;
    }
    for (auto a = d->properties; a; a = a->next) {
        result.push_back(fromXmlChar(a->name));
    }
    return result;
}

HtmlElement HtmlElement::parent() const
{
    // The parent of the root element is the document node, which is no element, so climbing ends
    // there with a null element.
    if (!d || !d->parent || d->parent->type != XML_ELEMENT_NODE) {
        return {};
    }
    return HtmlElement(d->parent);
}

HtmlElement HtmlElement::firstChild() const
{
    // Steps over text and comments between the tags; nextSibling() does the same.
    return d ? HtmlElement(xmlFirstElementChild(d)) : HtmlElement();
}

HtmlElement HtmlElement::nextSibling() const
{
    return d ? HtmlElement(xmlNextElementSibling(d)) : HtmlElement();
}

static void appendTextPiece(QString &text, const QString &piece)
{
    if (piece.isEmpty()) {
        return;
    }
    // Separates adjacent pieces by a space unless one is already there, and the loop below drops
    // the new piece's leading whitespace: "Total:" followed by a piece of a line feed, a space and
    // "12" gives "Total: 12".
    if (!text.isEmpty() && !text.at(text.size() - 1).isSpace()) {
        text.append(QLatin1Char(' '));
    }
    int i = 0;
    while (i < piece.size() && piece.at(i).isSpace()) {
        ++i;
    }
    // A CR is held back until the next character shows whether it belongs to a CR LF pair. The
    // pair thus gives one line feed, while two CRs between "a" and "b" give two.
    bool pendingCR = false;
    for (; i < piece.size(); ++i) {
        const auto c = piece.at(i);
        if (c == QLatin1Char('\r')) {
            // each lone CR is a line end of its own, also when another CR follows
            if (pendingCR) {
                text.append(QLatin1Char('\n'));
            }
            pendingCR = true;
            continue;
        }
        if (pendingCR && c != QLatin1Char('\n')) {
            text.append(QLatin1Char('\n'));
        }
        pendingCR = false;
        text.append(c == QChar(0xA0) ? QChar(QLatin1Char(' ')) : c);
    }
}

static void appendNodeContent(QString &text, xmlNode *node)
{
    // The returned string is allocated for the caller; it is freed once its text has been copied.
    auto content = xmlNodeGetContent(node);
    appendTextPiece(text, fromXmlChar(content));
    xmlFree(content);
}

static bool isElement(const xmlNode *node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && qstricmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

QString HtmlElement::content() const
{
    if (!d) {
        return {};
    }
    QString text;
    // Looks at direct children only: a paragraph with "a", a br, "b" and an i element holding "c"
    // gives "a" and "b" on two lines, without the "c".
    for (auto node = d->children; node; node = node->next) {
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            appendTextPiece(text, fromXmlChar(node->content));
            break;
        case XML_ENTITY_REF_NODE:
            appendNodeContent(text, node);
            break;
        case XML_ELEMENT_NODE:
            if (isElement(node, "br")) {
                text.append(QLatin1Char('\n'));
            }
            break;
        default:
            break;
        }
    }
    return text.trimmed();
}

// Trims in place: a trimmed copy at every line end made long pages quadratic.
static void endTextLine(QString &text)
{
    // Whitespace at the end includes earlier line feeds, so repeated calls collapse: a br that
    // closes a p ends the line twice but leaves one line feed. Hence the result has no blank lines
    // from nested blocks.
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    text.truncate(end);
    int begin = 0;
    while (begin < text.size() && text.at(begin).isSpace()) {
        ++begin;
    }
    text.remove(0, begin);
    text.append(QLatin1Char('\n'));
}

// Iterative, so that deeply nested markup cannot exhaust the stack.
static void collectRecursiveContent(xmlNode *root, QString &text)
{
    // An opened node together with the child to visit next; the stack of these replaces the call
    // stack.
    struct Frame
    {
        xmlNode *node;
        xmlNode *nextChild;
    };
    std::vector<Frame> stack;
    // Does the work due when a node is reached. Text is appended at once, style elements,
    // attributes and comments are dropped with all they contain, and what remains is pushed so
    // that its children follow.
    auto enter = [&](xmlNode *node) {
        switch (node->type) {
        case XML_ELEMENT_NODE:
            if (isElement(node, "style")) {
                return;
            }
            if (isElement(node, "table")) {
                // A table starts on a fresh line, unlike the elements below that only end one.
                endTextLine(text);
            }
            break;
        case XML_ATTRIBUTE_NODE:
        case XML_COMMENT_NODE:
            return;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            appendTextPiece(text, fromXmlChar(node->content));
            return;
        case XML_ENTITY_REF_NODE:
            appendNodeContent(text, node);
            break;
        default:
            break;
        }
        stack.push_back({ node, node->children });
    };
    enter(root);
    while (!stack.empty()) {
        auto &top = stack.back();
        if (top.nextChild) {
            auto child = top.nextChild;
            // Must happen before enter(), which may push onto the vector and move its frames,
            // leaving the reference top dangling.
            top.nextChild = child->next;
            enter(child);
            continue;
        }
        auto node = top.node;
        stack.pop_back();
        // Runs after all children are done, so the line feed follows their text: a row with cells
        // "a" and "b" gives "a b" and then a line end.
        if (isElement(node, "br") || isElement(node, "p") || isElement(node, "tr")) {
            endTextLine(text);
        }
    }
}

QString HtmlElement::recursiveContent() const
{
    if (!d) {
        return {};
    }
    QString text;
    collectRecursiveContent(d, text);
    return text.trimmed();
}

QVariant HtmlElement::eval(const QString &xpath) const
{
    if (!d) {
        return {};
    }
    auto ctx = xmlXPathNewContext(d->doc);
    if (!ctx) {
        return {};
    }
    // a malformed expression is an invalid result, not a message on stderr
    ctx->error = [](void *, xmlErrorPtr) {};
    // Relative expressions start at this element; those beginning with a slash still search from
    // the document's top.
    xmlXPathSetContextNode(d, ctx);
    const auto expr = xmlString(xpath);
    auto result = xmlXPathEvalExpression(toXmlChar(expr), ctx);
    QVariant value;
    if (result) {
        switch (result->type) {
        case XPATH_NODESET: {
            // An expression that matches nothing gives an empty list, which differs from the
            // invalid variant of a failed evaluation.
            QVariantList list;
            if (result->nodesetval) {
                list.reserve(result->nodesetval->nodeNr);
                for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
                    auto node = result->nodesetval->nodeTab[i];
                    // namespace nodes are copies freed with the result: they would dangle
                    if (!node || node->type == XML_NAMESPACE_DECL) {
                        continue;
                    }
                    list.push_back(QVariant::fromValue(HtmlElement(node)));
                }
            }
            value = list;
            break;
        }
        case XPATH_BOOLEAN:
            value = result->boolval != 0;
            break;
        case XPATH_NUMBER:
            value = result->floatval;
            break;
        case XPATH_STRING:
            value = fromXmlChar(result->stringval);
            break;
        default:
            break;
        }
        // Frees the set but not the tree nodes it refers to, so the elements in the list stay
        // usable. Strings were copied above.
        xmlXPathFreeObject(result);
    }
    xmlXPathFreeContext(ctx);
    return value;
}

bool HtmlElement::operator==(const HtmlElement &other) const
{
    // Compares identity: two elements with equal markup at different places are unequal.
    return d == other.d;
}

bool HtmlElement::operator!=(const HtmlElement &other) const
{
    return d != other.d;
}

HtmlDocument::HtmlDocument(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<HtmlDocumentPrivate>())
{ }

HtmlDocument::~HtmlDocument() = default;

HtmlDocument *HtmlDocument::fromData(const QByteArray &data, QObject *parent)
{
    // The static makes the registration run once, on the first document.
    static const int registered = qRegisterMetaType<HtmlElement>("Orvane::HtmlElement");
    Q_UNUSED(registered);
    // RECOVER | NOERROR | NOWARNING | NOBLANKS | NONET | COMPACT, and HUGE: without it libxml2 stops reading at a
    // nesting of 256 elements and drops the rest of the document. HTML expands no entities of its own, so the
    // tree stays in proportion to the bytes, which the engine's input limit bounds; libxml2 builds and frees
    // deep trees without recursion, and so do our walks.
    constexpr int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOBLANKS
        | HTML_PARSE_NONET | HTML_PARSE_COMPACT | XML_PARSE_HUGE;
    static_assert(options == 0x90961, "parse options");
    // Naming the encoding makes libxml2 read UTF-8 whatever charset the markup declares, which
    // fromString() relies on after its conversion.
    auto doc = htmlReadMemory(data.constData(), data.size(), nullptr, "utf-8", options);
    if (!doc) {
        return nullptr;
    }
    auto result = new HtmlDocument(parent);
    // From here on the document's destructor frees the tree.
    result->d->doc = doc;
    result->d->rawData = data;
    return result;
}

HtmlDocument *HtmlDocument::fromString(const QString &data, QObject *parent)
{
    return fromData(data.toUtf8(), parent);
}

HtmlElement HtmlDocument::root() const
{
    // A tree without a root element yields a null element, on which eval() returns an invalid
    // variant.
    return d->doc ? HtmlElement(xmlDocGetRootElement(d->doc)) : HtmlElement();
}

QString HtmlDocument::rawData() const
{
    if (d->rawData.isNull()) {
        return {};
    }
    // The text stops at the first NUL byte: "ab", NUL, "cd" comes back as "ab".
    const auto nul = d->rawData.indexOf('\0');
    return QString::fromUtf8(d->rawData.constData(), nul < 0 ? d->rawData.size() : nul);
}

QVariant HtmlDocument::eval(const QString &xpath) const
{
    // The context is the root element, so a relative path such as "body" is looked up among its
    // children.
    return root().eval(xpath);
}
