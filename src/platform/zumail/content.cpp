/*
 * Parses a raw mail entity with GMime and presents it as a tree of Content objects. setContent()
 * stores the bytes; parse() runs GMime over them and hands the result to initFromObject(), which
 * collects headers and recurses into multiparts and attached messages. The entity given the bytes
 * keeps answering head() and body() from them, while entities below it read both back from the
 * GMime object they reference. Headers, sub-parts and transfer decoding are available only after
 * parse(). Setting or parsing new bytes destroys the old tree, and with it the pointers handed out
 * earlier.
 */
#include "content.h"
#include "gmimeinit_p.h"
#include "headers.h"

#include <QLoggingCategory>

#include <vector>

using namespace ZuMail;

Q_LOGGING_CATEGORY(zuMailLog, "org.yelk.zumail", QtInfoMsg)

namespace ZuMail {

// GMime recurses into nested multiparts itself; our tree stops wrapping at a sane depth.
static constexpr int MaxNesting = 64;
// Parts read at most from one message. GMime keeps about a kilobyte per part, so a message of a million tiny
// parts (a few megabytes) would take gigabytes; no booking mail comes near this.
static constexpr int MaxParts = 1000;

// Raw bytes and GMime objects are two separate sources: setContent() fills raw, initFromObject()
// fills object and bodyObject, and an entity that was set and then parsed has both.
class ContentPrivate
{
public:
    ~ContentPrivate();
    void clear();
    void initFromObject(Content *q, GMimeObject *headerSource, GMimeObject *bodyObject, int depth);
    void addHeaders(GMimeObject *obj);
    template <typename T> T *findTyped() const;

    Content *parent = nullptr;
    bool isMessage = false;
    // Tells an entity that was set to empty data from one that never got bytes, which raw alone
    // cannot.
    bool hasRaw = false;
    QByteArray raw;
    GMimeObject *object = nullptr; // the entity (message or part), referenced
    // Borrowed, without a reference of its own: object keeps it alive, so clear() just forgets it.
    GMimeObject *bodyObject = nullptr; // what holds the body: a message's MIME part, else the entity
    std::vector<std::unique_ptr<Content>> children;
    std::unique_ptr<Message> embedded;
    std::vector<std::unique_ptr<Headers::Base>> headers;
    // The defaults are made on first request by the const getters and kept apart from headers, so
    // headerByType() does not report a field the message lacks. clear() leaves them alone, as
    // their values do not depend on the message.
    mutable std::unique_ptr<Headers::ContentType> defaultContentType;
    mutable std::unique_ptr<Headers::ContentDisposition> defaultContentDisposition;
    mutable std::unique_ptr<Headers::ContentID> defaultContentID;
};
} // namespace ZuMail

ContentPrivate::~ContentPrivate()
{
    clear();
}

// Drops what parsing produced but leaves raw and hasRaw as they are. parse() depends on that,
// because it clears first and reads raw afterwards.
void ContentPrivate::clear()
{
    children.clear();
    embedded.reset();
    headers.clear();
    if (object) {
        g_object_unref(object);
    }
    object = nullptr;
    bodyObject = nullptr;
}

// Picks the class by field name, ignoring ASCII case. findTyped() matches the same names and then
// casts, so a new header class needs a branch here too, or that cast gives null.
static std::unique_ptr<Headers::Base> makeHeader(const QByteArray &name, const QByteArray &raw, const QString &value)
{
    if (qstricmp(name.constData(), Headers::ContentType::staticType()) == 0) {
        return std::make_unique<Headers::ContentType>(name, raw, value);
    }
    if (qstricmp(name.constData(), Headers::ContentDisposition::staticType()) == 0) {
        return std::make_unique<Headers::ContentDisposition>(name, raw, value);
    }
    if (qstricmp(name.constData(), Headers::ContentID::staticType()) == 0) {
        return std::make_unique<Headers::ContentID>(name, raw, value);
    }
    if (qstricmp(name.constData(), Headers::Date::staticType()) == 0) {
        return std::make_unique<Headers::Date>(name, raw, value);
    }
    return std::make_unique<Headers::Base>(name, raw, value);
}

void ContentPrivate::addHeaders(GMimeObject *obj)
{
    auto list = g_mime_object_get_header_list(obj);
    if (!list) {
        return;
    }
    const auto count = g_mime_header_list_get_count(list);
    for (int i = 0; i < count; ++i) {
        auto h = g_mime_header_list_get_header_at(list, i);
        const QByteArray name(g_mime_header_get_name(h));
        QByteArray raw;
        if (auto rawValue = g_mime_header_get_raw_value(h)) {
            // The unfolded string is newly allocated, so takeGString() copies and frees it.
            // Trimming removes the space after the colon and the final line end.
            raw = takeGString(g_mime_utils_header_unfold(rawValue)).trimmed();
        }
        headers.push_back(makeHeader(name, raw, QString::fromUtf8(g_mime_header_get_value(h))));
    }
}

// Fills this entity and builds the tree below it. The root has depth 0 and each multipart or
// attached message adds 1; an entity at depth 64 still gets its object and headers, but no
// children. A null body, from a message without a MIME part, also stops after the headers.
void ContentPrivate::initFromObject(Content *q, GMimeObject *headerSource, GMimeObject *body, int depth)
{
    object = headerSource;
    // A reference of our own, since parse() gives up its one as soon as this returns.
    g_object_ref(object);
    bodyObject = body;
    addHeaders(headerSource);
    // GMime keeps a message's Content-* fields on its MIME part, we present them on the message
    if (body && body != headerSource) {
        // Appended after the message's own fields, so for a name present in both the message's
        // field is found first.
        addHeaders(body);
    }
    if (!body || depth >= MaxNesting) {
        return;
    }
    if (GMIME_IS_MULTIPART(body)) {
        auto mp = GMIME_MULTIPART(body);
        for (int i = 0; i < g_mime_multipart_get_count(mp); ++i) {
            auto part = g_mime_multipart_get_part(mp, i);
            auto child = std::make_unique<Content>(q);
            child->d->initFromObject(child.get(), part, part, depth + 1);
            children.push_back(std::move(child));
        }
    } else if (GMIME_IS_MESSAGE_PART(body)) {
        if (auto msg = g_mime_message_part_get_message(GMIME_MESSAGE_PART(body))) {
            // Stored apart from children: contents() does not list an attached message,
            // bodyAsMessage() returns it.
            embedded = std::make_unique<Message>(q);
            embedded->d->initFromObject(
                embedded.get(), GMIME_OBJECT(msg), g_mime_message_get_mime_part(msg), depth + 1);
        }
    }
}

template <typename T> T *ContentPrivate::findTyped() const
{
    for (const auto &h : headers) {
        if (h->is(T::staticType())) {
            return dynamic_cast<T *>(h.get());
        }
    }
    return nullptr;
}

// Data without any CR is returned as it is, sharing its bytes. A CR not followed by LF stays:
// "a\r\nb\rc" becomes "a\nb\rc".
QByteArray ZuMail::CRLFtoLF(const QByteArray &data)
{
    if (!data.contains('\r')) {
        return data;
    }
    QByteArray out = data;
    out.replace("\r\n", "\n");
    return out;
}

// Index just past the empty line ending the head, and where the head itself ends.
static void splitHead(const QByteArray &raw, int &headEnd, int &bodyBegin)
{
    // Goes line by line to the first line that is empty or holds a single CR. For "A: b\n\nhi" the
    // first line ends at 4 and the empty one is at 5, so headEnd is 5 and bodyBegin is 6: the head
    // keeps its last line end and the body is "hi".
    int pos = 0;
    while (pos < raw.size()) {
        int lineEnd = raw.indexOf('\n', pos);
        if (lineEnd < 0) {
            break;
        }
        const int lineLength = lineEnd - pos;
        if (lineLength == 0 || (lineLength == 1 && raw[pos] == '\r')) {
            headEnd = pos;
            bodyBegin = lineEnd + 1;
            return;
        }
        pos = lineEnd + 1;
    }
    // Without an empty line everything is head and the body is empty.
    headEnd = raw.size();
    bodyBegin = raw.size();
}

static QByteArray streamContent(GMimeObject *obj, bool headers)
{
    auto stream = g_mime_stream_mem_new();
    if (headers) {
        auto list = g_mime_object_get_header_list(obj);
        if (list) {
            g_mime_header_list_write_to_stream(list, nullptr, stream);
        }
    } else {
        g_mime_object_write_content_to_stream(obj, nullptr, stream);
    }
    auto array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    // The array belongs to the stream, so the bytes must be copied before the stream is released.
    QByteArray result(reinterpret_cast<const char *>(array->data), static_cast<int>(array->len));
    g_object_unref(stream);
    return result;
}

Content::Content(Content *parent)
    : Content(false, parent)
{ }

Content::Content(bool isMessage, Content *parent)
    : d(std::make_unique<ContentPrivate>())
{
    d->parent = parent;
    d->isMessage = isMessage;
    ensureGMimeInitialized();
}

// Defined here because ContentPrivate must be a complete type where the unique_ptr deletes it.
Content::~Content() = default;

void Content::setContent(const QByteArray &data)
{
    d->clear();
    d->raw = data;
    d->hasRaw = true;
}

// Stored bytes come back as written, while a head written out by GMime is changed to LF line ends
// and trimmed.
QByteArray Content::head() const
{
    if (d->hasRaw) {
        int headEnd, bodyBegin;
        splitHead(d->raw, headEnd, bodyBegin);
        return d->raw.left(headEnd);
    }
    return d->object ? CRLFtoLF(streamContent(d->object, true)).trimmed() : QByteArray();
}

QByteArray Content::body() const
{
    if (d->hasRaw) {
        int headEnd, bodyBegin;
        splitHead(d->raw, headEnd, bodyBegin);
        return d->raw.mid(bodyBegin);
    }
    return d->bodyObject ? streamContent(d->bodyObject, false) : QByteArray();
}

// Where the part after the first MaxParts ones would begin: each part starts at a line beginning with "--",
// so the data is cut before the line that would start one part too many. The whole size when there are fewer.
static int partLimitOffset(const QByteArray &raw)
{
    // Counts each line beginning with "--", closing boundaries included, so the count is an upper
    // bound for the parts started. The 1001st such line ends the search, and the data is cut at
    // the line end before it.
    int lines = 0;
    for (int pos = raw.startsWith("--") ? 0 : raw.indexOf("\n--"); pos >= 0; pos = raw.indexOf("\n--", pos + 1)) {
        if (++lines > MaxParts) {
            return pos;
        }
    }
    return raw.size();
}

// Entities built by initFromObject() hold no raw bytes, so calling this on them does nothing. If
// GMime constructs nothing, the entity is left without headers and children, but head() and body()
// still work from raw.
void Content::parse()
{
    if (!d->hasRaw) {
        return;
    }
    d->clear();
    const int size = partLimitOffset(d->raw);
    if (size < d->raw.size()) {
        qCWarning(zuMailLog) << "MIME message with more than" << MaxParts << "parts, ignoring the rest";
    }
    auto stream = g_mime_stream_mem_new_with_buffer(d->raw.constData(), size);
    auto parser = g_mime_parser_new_with_stream(stream);
    if (d->isMessage) {
        if (auto msg = g_mime_parser_construct_message(parser, nullptr)) {
            d->initFromObject(this, GMIME_OBJECT(msg), g_mime_message_get_mime_part(msg), 0);
            g_object_unref(msg);
        }
    } else if (auto part = g_mime_parser_construct_part(parser, nullptr)) {
        d->initFromObject(this, part, part, 0);
        g_object_unref(part);
    }
    g_object_unref(parser);
    g_object_unref(stream);
}

Content *Content::parent() const
{
    return d->parent;
}

bool Content::isTopLevel() const
{
    return d->isMessage;
}

QVector<Content *> Content::contents() const
{
    QVector<Content *> result;
    result.reserve(static_cast<int>(d->children.size()));
    for (const auto &c : d->children) {
        result.push_back(c.get());
    }
    return result;
}

Headers::Base *Content::headerByType(const char *name) const
{
    for (const auto &h : d->headers) {
        if (h->is(name)) {
            return h.get();
        }
    }
    return nullptr;
}

// The default is created once and returned again on later calls. It stays owned by this content,
// like the headers that were read.
Headers::ContentType *Content::contentType(bool create) const
{
    if (auto h = d->findTyped<Headers::ContentType>()) {
        return h;
    }
    if (!create) {
        return nullptr;
    }
    if (!d->defaultContentType) {
        d->defaultContentType = std::make_unique<Headers::ContentType>(
            Headers::ContentType::staticType(), "text/plain", QStringLiteral("text/plain"));
    }
    return d->defaultContentType.get();
}

Headers::ContentDisposition *Content::contentDisposition(bool create) const
{
    if (auto h = d->findTyped<Headers::ContentDisposition>()) {
        return h;
    }
    if (!create) {
        return nullptr;
    }
    if (!d->defaultContentDisposition) {
        d->defaultContentDisposition = std::make_unique<Headers::ContentDisposition>(
            Headers::ContentDisposition::staticType(), QByteArray(), QString());
    }
    return d->defaultContentDisposition.get();
}

Headers::ContentID *Content::contentID(bool create) const
{
    if (auto h = d->findTyped<Headers::ContentID>()) {
        return h;
    }
    if (!create) {
        return nullptr;
    }
    if (!d->defaultContentID) {
        d->defaultContentID
            = std::make_unique<Headers::ContentID>(Headers::ContentID::staticType(), QByteArray(), QString());
    }
    return d->defaultContentID.get();
}

// Line ends are normalised only where the transfer encoding carries text lines: a binary body
// keeps its bytes, and base64 already protects whatever line ends the sender encoded.
static bool normalizesLineEnds(GMimeContentEncoding encoding)
{
    // For example, "a\r\nb" from a quoted-printable or 7bit body becomes "a\nb", while the same
    // bytes out of base64 keep their CR.
    switch (encoding) {
    case GMIME_CONTENT_ENCODING_BINARY:
    case GMIME_CONTENT_ENCODING_BASE64:
    case GMIME_CONTENT_ENCODING_UUENCODE:
        return false;
    default:
        return true;
    }
}

QByteArray Content::decodedContent() const
{
    // Without a parsed body the stored one is returned with LF line ends, its transfer encoding
    // still in place.
    if (!d->bodyObject) {
        return d->hasRaw ? CRLFtoLF(body()) : QByteArray();
    }
    // Multiparts and attached messages have no single content to decode, so their body is returned
    // as GMime writes it.
    if (!GMIME_IS_PART(d->bodyObject)) {
        return body();
    }
    auto part = GMIME_PART(d->bodyObject);
    auto wrapper = g_mime_part_get_content(part);
    if (!wrapper) {
        return {};
    }
    auto stream = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(wrapper, stream);
    auto array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    QByteArray result(reinterpret_cast<const char *>(array->data), static_cast<int>(array->len));
    g_object_unref(stream);
    return normalizesLineEnds(g_mime_part_get_content_encoding(part)) ? CRLFtoLF(result) : result;
}

QString Content::decodedText(bool trimText, bool removeTrailingNewlines) const
{
    QString text;
    if (d->bodyObject && GMIME_IS_TEXT_PART(d->bodyObject)) {
        auto part = GMIME_TEXT_PART(d->bodyObject);
        // GMime converts from the declared character set to UTF-8 and returns a string the caller
        // must free.
        if (auto t = g_mime_text_part_get_text(part)) {
            text = QString::fromUtf8(t);
            g_free(t);
            if (normalizesLineEnds(g_mime_part_get_content_encoding(GMIME_PART(part)))) {
                text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            }
        }
    } else {
        // A body that is not a text part, or was not parsed, is read as UTF-8 whatever character
        // set it declares.
        text = QString::fromUtf8(decodedContent());
    }
    // Trimming strips white space at both ends, newlines included, so it takes precedence over
    // removeTrailingNewlines. The latter alone turns "a \n\n" into "a ", keeping the space.
    if (trimText) {
        return text.trimmed();
    }
    if (removeTrailingNewlines) {
        while (text.endsWith(QLatin1Char('\n'))) {
            text.chop(1);
        }
    }
    return text;
}

bool Content::bodyIsMessage() const
{
    return d->embedded != nullptr;
}

Message *Content::bodyAsMessage() const
{
    return d->embedded.get();
}

Message::Message(Content *parent)
    : Content(true, parent)
{ }

Message::~Message() = default;
