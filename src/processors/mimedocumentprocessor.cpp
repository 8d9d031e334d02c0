/*
 * Turns an e-mail into a tree of document nodes. Raw bytes are parsed into a message that the node
 * owns, while content decoded elsewhere is only borrowed; the type of the stored variant tells the
 * two apart and decides whether releasing the node deletes anything. Expansion walks the MIME
 * structure recursively and hands decoded bodies to the node factory. Lookups of the context date
 * and of filtered headers climb from a part towards the root until a header turns up.
 */
#include "mimedocumentprocessor.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorfilter.h"
#include "platform/zumail/content.h"
#include "platform/zumail/headers.h"

using namespace Orvane;

Q_DECLARE_METATYPE(Orvane::Internal::OwnedPtr<ZuMail::Content>)

MimeDocumentProcessor::MimeDocumentProcessor()
{
    qRegisterMetaType<ZuMail::Content *>();
    qRegisterMetaType<ZuMail::Message *>();
    qRegisterMetaType<Internal::OwnedPtr<ZuMail::Content>>();
    Internal::registerOwnedPtrType<ZuMail::Content>();
}

// Accepts both forms a node can carry: the plain pointer set by nodeFromContent and the owning
// wrapper set by nodeFromData. Ownership does not change.
static ZuMail::Content *contentPointer(const ExtractorDocumentNode &node)
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<ZuMail::Content *>()) {
        return content.value<ZuMail::Content *>();
    }
    return content.value<Internal::OwnedPtr<ZuMail::Content>>().get();
}

// The nearest date wins: the part's own header is tried first, then its parents' up to the root.
// Null means that no level has one.
static const ZuMail::Headers::Date *findDateHeader(const ZuMail::Content *part)
{
    for (; part; part = part->parent()) {
        if (auto date
            = dynamic_cast<const ZuMail::Headers::Date *>(part->headerByType(ZuMail::Headers::Date::staticType()))) {
            return date;
        }
    }
    return nullptr;
}

static void setContextDate(ExtractorDocumentNode &node, const ZuMail::Content *part)
{
    if (auto date = findDateHeader(part)) {
        node.setContextDateTime(date->dateTime());
    }
}

// Tests the start of the data, then the file name. "Subject: x" passes at its colon; "From " ends
// the loop at its space and is matched after it.
bool MimeDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    // a header field name (letters and "-") followed by its colon
    for (const auto c : encodedData) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-') {
            continue;
        }
        if (c == ':') {
            return true;
        }
        break;
    }
    if (encodedData.startsWith("From ")) {
        return true;
    }
    return fileName.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".mbox"), Qt::CaseInsensitive);
}

ExtractorDocumentNode MimeDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    // Line ends are not converted over the whole message here: that would corrupt parts sent as
    // "binary". The MIME layer gives LF line ends in the text of line-based transfer encodings.
    auto msg = std::make_unique<ZuMail::Message>();
    msg->setContent(encodedData);
    // Data lacking a header block or a body gives an empty node, and the unique_ptr frees the
    // message.
    if (msg->head().isEmpty() || msg->body().isEmpty()) {
        return {};
    }
    msg->parse();
    ExtractorDocumentNode node;
    setContextDate(node, msg.get());
    node.setContent(QVariant::fromValue(Internal::OwnedPtr<ZuMail::Content>(msg.release())));
    return node;
}

// A Message pointer is stored as a Content pointer, the only raw type contentPointer looks for.
// The node does not own it, so the caller must keep it alive while the node is used.
ExtractorDocumentNode MimeDocumentProcessor::nodeFromContent(const QVariant &decodedData) const
{
    ZuMail::Content *content = nullptr;
    if (decodedData.userType() == qMetaTypeId<ZuMail::Content *>()) {
        content = decodedData.value<ZuMail::Content *>();
    } else if (decodedData.userType() == qMetaTypeId<ZuMail::Message *>()) {
        content = decodedData.value<ZuMail::Message *>();
    }
    if (!content) {
        return {};
    }
    ExtractorDocumentNode node;
    node.setContent(QVariant::fromValue(content));
    setContextDate(node, content);
    return node;
}

static ExtractorDocumentNode addMimePartNode(
    ExtractorDocumentNode &parent, ZuMail::Content *part, const ExtractorEngine *engine)
{
    const auto factory = engine->documentNodeFactory();
    const auto ct = part->contentType(false);
    QString fileName;
    if (ct) {
        fileName = ct->name();
    }
    if (fileName.isEmpty()) {
        if (const auto cd = part->contentDisposition(false)) {
            fileName = cd->filename();
        }
    }

    ExtractorDocumentNode node;
    // A text/plain part with a file name is treated as an attachment: it falls through to the last
    // branch, where the factory gets bytes and name instead of a fixed type. A message without
    // Content-Type counts as plain text, the MIME default.
    if ((ct && ct->isPlainText() && fileName.isEmpty()) || (!ct && part->isTopLevel())) {
        node = factory->createNode(part->decodedText(), u"text/plain");
    } else if (ct && ct->isHTMLText()) {
        node = factory->createNode(part->decodedText(), u"text/html");
    } else if (part->bodyIsMessage()) {
        node = factory->createNode(QVariant::fromValue(part->bodyAsMessage()), u"message/rfc822");
    } else {
        node = factory->createNode(part->decodedContent(), fileName);
    }
    parent.appendChild(node);
    return node;
}

// Outside the related case below, multipart containers get no node: their leaves go directly under
// node, in order. A multipart/mixed of a multipart/alternative (plain, HTML) and a PDF gives three
// siblings.
static void addMimeChildren(ExtractorDocumentNode &node, ZuMail::Content *part, const ExtractorEngine *engine)
{
    const auto ct = part->contentType(false);
    const auto subParts = part->contents();
    if (!ct || subParts.isEmpty()) {
        addMimePartNode(node, part, engine);
        return;
    }
    // multipart/related HTML: the related parts (inline images) go below the HTML node, findable
    // by the Content-ID the HTML refers to them with
    if (ct->isMultipart() && ct->isSubtype("related")
        && ct->parameter(QStringLiteral("type")) == QLatin1String("text/html") && subParts.size() >= 2
        && subParts.at(0)->contentType(false) && subParts.at(0)->contentType(false)->isHTMLText()) {
        auto htmlNode = addMimePartNode(node, subParts.at(0), engine);
        for (int i = 1; i < subParts.size(); ++i) {
            const auto p = subParts.at(i);
            auto c = addMimePartNode(htmlNode, p, engine);
            if (const auto cid = p->contentID(false)) {
                c.setLocation(cid->identifier());
            }
        }
        return;
    }
    for (const auto p : subParts) {
        // An attached message stays one node, so its parts do not mix with those of the outer
        // message.
        if (p->bodyIsMessage()) {
            addMimePartNode(node, p, engine);
        } else {
            addMimeChildren(node, p, engine);
        }
    }
}

void MimeDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    if (auto part = contentPointer(node)) {
        addMimeChildren(node, part, engine);
    }
}

// The innermost part that has the header decides: outer parts are not consulted even when its
// value does not match. Without such a header up to the root, nothing matches.
bool MimeDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    const auto name = filter.fieldName().toUtf8();
    for (auto part = contentPointer(node); part; part = part->parent()) {
        if (const auto header = part->headerByType(name.constData())) {
            return filter.matches(header->asUnicodeString());
        }
    }
    return false;
}

// Deletes only what nodeFromData wrapped; a plain pointer belongs to someone else.
void MimeDocumentProcessor::releaseContent(ExtractorDocumentNode &node) const
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<ZuMail::Content>>()) {
        delete content.value<Internal::OwnedPtr<ZuMail::Content>>().get();
    }
}
