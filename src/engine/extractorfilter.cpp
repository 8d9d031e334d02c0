/*
 * Tests document nodes against a filter of MIME type, field, pattern and scope, and collects the
 * nodes that pass. matches() and allMatches() turn the scope into a starting node and a kind of
 * walk, and matchesInScope() does the walking for both. Each node visited goes through nodeTest(),
 * which leaves fields and patterns to the node's processor; JSON-LD filters may also look into the
 * elements of a node's result. Text ends up in the string form of matches(), which remembers the
 * last text it checked per thread, so releaseCheckedFilterText() has to run once an extraction is
 * over.
 */
#include "extractorfilter.h"
#include "extractordocumentnode.h"
#include "extractordocumentprocessor.h"
#include "extractorfilter_p.h"
#include "extractorresult.h"

#include "datamodel/logging.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QRegularExpression>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Orvane;

namespace Orvane {
// Copies of a filter share one instance of this data. The pointer to it is explicitly shared and
// does not detach on writing by itself.
class ExtractorFilterPrivate : public QSharedData
{
public:
    QString mimeType;
    QString fieldName;
    QRegularExpression pattern;
    ExtractorFilter::Scope scope = ExtractorFilter::Current;
};
} // namespace Orvane

static const auto textPlain = QLatin1String("text/plain");
static const auto octetStream = QLatin1String("application/octet-stream");
static const auto jsonLd = QLatin1String("application/ld+json");

// Types whose filters are usable without a field: load() accepts them with an empty one and
// toJson() writes none.
static bool needsNoField(const QString &mimeType)
{
    return mimeType == textPlain || mimeType == octetStream;
}

// Falls back to Current for anything but an exact key: "Parent" gives Parent, while "parent" is
// unknown and gives Current.
static ExtractorFilter::Scope scopeFromName(const QString &name)
{
    const auto me = QMetaEnum::fromType<ExtractorFilter::Scope>();
    bool ok = false;
    const auto value = me.keyToValue(name.toUtf8().constData(), &ok);
    // keyToValue also takes "A|B" combinations and qualified names; only exact key names count
    if (!ok || !me.valueToKey(value) || name != QLatin1String(me.valueToKey(value))) {
        return ExtractorFilter::Current;
    }
    return static_cast<ExtractorFilter::Scope>(value);
}

ExtractorFilter::ExtractorFilter()
    : d(new ExtractorFilterPrivate)
{ }

ExtractorFilter::~ExtractorFilter() = default;
ExtractorFilter::ExtractorFilter(const ExtractorFilter &) = default;
ExtractorFilter::ExtractorFilter(ExtractorFilter &&) noexcept = default;
ExtractorFilter &ExtractorFilter::operator=(const ExtractorFilter &) = default;
ExtractorFilter &ExtractorFilter::operator=(ExtractorFilter &&) noexcept = default;

QString ExtractorFilter::mimeType() const
{
    return d->mimeType;
}

void ExtractorFilter::setMimeType(const QString &mimeType)
{
    // Without this, the change would show in every copy that shares the data; the other setters
    // and load() detach for the same reason.
    d.detach();
    d->mimeType = mimeType;
}

QString ExtractorFilter::fieldName() const
{
    return d->fieldName;
}

void ExtractorFilter::setFieldName(const QString &fieldName)
{
    d.detach();
    d->fieldName = fieldName;
}

QString ExtractorFilter::pattern() const
{
    return d->pattern.pattern();
}

void ExtractorFilter::setPattern(const QString &pattern)
{
    d.detach();
    d->pattern.setPattern(pattern);
}

ExtractorFilter::Scope ExtractorFilter::scope() const
{
    return d->scope;
}

void ExtractorFilter::setScope(Scope scope)
{
    d.detach();
    d->scope = scope;
}

// Overwrites all four values even when it returns false, so a failed load does not keep the
// earlier filter. Missing keys read as empty text: "text/plain" alone loads, "application/ld+json"
// without a field does not.
bool ExtractorFilter::load(const QJsonObject &obj)
{
    d.detach();
    d->mimeType = obj.value(QLatin1String("mimeType")).toString();
    if (d->mimeType.isEmpty()) {
        qCDebug(logCategory) << "unspecified filter MIME type";
    }
    d->fieldName = obj.value(QLatin1String("field")).toString();
    d->pattern.setPattern(obj.value(QLatin1String("match")).toString());
    const auto scopeValue = obj.value(QLatin1String("scope"));
    d->scope = scopeValue.isString() ? scopeFromName(scopeValue.toString()) : Current;

    if (d->mimeType.isEmpty()) {
        return false;
    }
    // The pattern is compiled when it is first matched: most filters of a collection never see a node of their
    // type. One that does not compile matches nothing (see matches()); the collection's test checks them all.
    return !d->fieldName.isEmpty() || needsNoField(d->mimeType);
}

QJsonObject ExtractorFilter::toJson() const
{
    QJsonObject obj;
    obj.insert(QLatin1String("mimeType"), d->mimeType);
    // load() reads the missing key as an empty field, which it accepts for these types.
    if (!needsNoField(d->mimeType)) {
        obj.insert(QLatin1String("field"), d->fieldName);
    }
    obj.insert(QLatin1String("match"), pattern());
    obj.insert(QLatin1String("scope"), QLatin1String(QMetaEnum::fromType<Scope>().valueToKey(d->scope)));
    return obj;
}

// Unlike load(), does not report whether the filter is usable. It writes without detaching because
// the new filter is the sole owner of its data.
ExtractorFilter ExtractorFilter::fromJSValue(const QJSValue &js)
{
    ExtractorFilter f;
    f.d->mimeType = js.property(QStringLiteral("mimeType")).toString();
    const auto field = js.property(QStringLiteral("field"));
    // An absent property would convert to the text "undefined"; the check leaves the field empty
    // instead. The pattern below is guarded the same way.
    if (field.isString()) {
        f.d->fieldName = field.toString();
    }
    const auto match = js.property(QStringLiteral("match"));
    if (match.isString()) {
        f.d->pattern.setPattern(match.toString());
    }
    const auto scope = js.property(QStringLiteral("scope"));
    if (!scope.isUndefined()) {
        f.d->scope = scopeFromName(scope.toString());
    }
    return f;
}

// The text whose UTF-16 validity was checked last on this thread, with the answer (see matches()).
static thread_local QString checkedText;
// Belongs to the text held in checkedText and means nothing without it; both have to be updated
// together.
static thread_local bool checkedTextValid = false;

// The flag may stay as it is: the null string left here shares its buffer with no allocated
// string, so the next such text is checked anew.
void Orvane::releaseCheckedFilterText()
{
    checkedText = QString();
}

// True when each high surrogate is directly followed by a low one and no low one stands alone.
// D83D DE00 passes as a pair; DE00 by itself fails.
static bool isValidUtf16(const QString &text)
{
    const auto *begin = reinterpret_cast<const char16_t *>(text.constData());
    const auto *end = begin + text.size();
    // Surrogates are rare: a run of characters none of which is in D800-DFFF needs no closer look.
    const auto *p = begin;
#if defined(__SSE2__)
    // The top five bits are 11011 for D800-DFFF and for nothing else, so one mask and one
    // comparison find both kinds of surrogate.
    const __m128i mask = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800));
    // Stops at the first block of eight with a surrogate, or with fewer than eight units left. The
    // loop below goes on from p, so neither the block nor the rest is skipped.
    for (; end - p >= 8; p += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, mask), surrogate)) != 0) {
            break;
        }
    }
#endif
    for (; p != end; ++p) {
        // The pair has to be tested first, as the second condition is true for its high half too.
        // The end check keeps p[1] inside the text; a high surrogate in last place thus falls
        // through and fails.
        if ((*p & 0xFC00) == 0xD800 && p + 1 != end && (p[1] & 0xFC00) == 0xDC00) {
            ++p;
        } else if ((*p & 0xF800) == 0xD800) {
            return false;
        }
    }
    return true;
}

bool ExtractorFilter::matches(const QString &data) const
{
    // Only logs: matching with an invalid expression yields no match, so the result is still
    // false.
    if (!d->pattern.isValid()) {
        qCDebug(logCategory) << d->pattern.errorString() << d->pattern.pattern();
    }
    // The regular expression library checks the whole subject for valid UTF-16 on every match, which for a long
    // text costs far more than an anchored pattern's match. The filters of a node see its text one after another,
    // so the text checked last is kept with its answer: a buffer of its own (not raw data) that we hold a
    // reference to cannot be freed or written to (a write detaches from it), so the same buffer and size mean the
    // same text.
    bool valid = false;
    // No allocation means the string does not own its buffer, as with fromRawData(). The owner
    // could put other text at the same address, so the answer is not kept.
    if (const_cast<QString &>(data).data_ptr()->alloc == 0) { // data_ptr() only reads
        valid = isValidUtf16(data);
    } else {
        if (checkedText.constData() != data.constData() || checkedText.size() != data.size()) {
            checkedTextValid = isValidUtf16(data);
            checkedText = data;
        }
        valid = checkedTextValid;
    }
    // Skipping the library's check is allowed for valid text only; on malformed UTF-16 the
    // behaviour would be undefined. Otherwise the check stays on and the match fails.
    const auto options
        = valid ? QRegularExpression::DontCheckSubjectStringMatchOption : QRegularExpression::NoMatchOption;
    return d->pattern.match(data, 0, QRegularExpression::NormalMatch, options).hasMatch();
}

// The MIME type has to be equal, without wildcards or inheritance. With neither field nor pattern
// the type alone decides.
bool ExtractorFilter::nodeTest(const ExtractorDocumentNode &node) const
{
    if (node.isNull() || node.mimeType() != d->mimeType) {
        return false;
    }
    if (d->fieldName.isEmpty() && d->pattern.pattern().isEmpty()) {
        return true;
    }
    return node.processor()->matchesFilter(*this, node);
}

// Follows the field as a dotted path: "reservationFor.name" takes the object under
// "reservationFor", then its "name". A missing step, an array on the way or a final value that is
// not a string counts as empty text, so a pattern such as "^$" accepts it.
bool ExtractorFilter::jsonLdElementMatches(const QJsonValue &element) const
{
    QJsonValue current = element.isObject() ? element : QJsonValue(QJsonObject());
    const auto parts = d->fieldName.splitRef(QLatin1Char('.'));
    for (const auto &part : parts) {
        if (!current.isObject()) {
            return matches(QString());
        }
        current = current.toObject().value(part);
    }
    return matches(current.isString() ? current.toString() : QString());
}

// With collect, appends the matching nodes and returns whether this call found some; without it,
// stops at the first match and leaves the vector alone. A null node, such as the parent of the
// root, ends the walk with false.
bool ExtractorFilter::matchesInScope(
    Walk walk, const ExtractorDocumentNode &node, std::vector<ExtractorDocumentNode> &matches, bool collect) const
{
    if (node.isNull()) {
        return false;
    }
    // A node that passes ends its branch of the walk: nothing below it, or above it for Ancestors,
    // is visited.
    if (nodeTest(node)) {
        if (collect) {
            matches.push_back(node);
        }
        return true;
    }
    // Going up, only nodeTest() counts; results of ancestors are not looked into.
    if (walk == Walk::Ancestors) {
        return matchesInScope(walk, node.parent(), matches, collect);
    }

    // The vector may already hold matches of siblings or of the caller, so only growth beyond this
    // size counts as found here.
    const auto sizeBefore = matches.size();
    bool childrenSearched = false;
    // The result is copied only for the filters that look into it.
    const auto result = d->mimeType == jsonLd ? node.result() : ExtractorResult();
    if (!result.isEmpty()) {
        bool found = false;
        // When collecting, matches further down take precedence: the node's own elements are tried
        // only if its subtree gave none. Without collect the order does not affect the answer, and
        // the elements at hand come first.
        if (walk == Walk::Descendants && collect) {
            for (const auto &child : node.childNodes()) {
                matchesInScope(walk, child, matches, collect);
            }
            childrenSearched = true;
            found = matches.size() > sizeBefore;
        }
        if (!found) {
            const auto elements = result.jsonLdResult();
            for (const auto &element : elements) {
                if (jsonLdElementMatches(element)) {
                    if (!collect) {
                        return true;
                    }
                    matches.push_back(node);
                }
            }
        }
        if (found) {
            return true;
        }
    }

    if (walk == Walk::Descendants && !childrenSearched) {
        for (const auto &child : node.childNodes()) {
            // When collecting, a match must not end the loop, or the remaining siblings would be
            // missed.
            if (matchesInScope(walk, child, matches, collect) && !collect) {
                return true;
            }
        }
    }
    return collect && matches.size() > sizeBefore;
}

// The walk starts at the parent or the children for every scope but Current, so the node itself is
// not tested there.
bool ExtractorFilter::matches(const ExtractorDocumentNode &node) const
{
    std::vector<ExtractorDocumentNode> unused;
    switch (d->scope) {
    case Current:
        return matchesInScope(Walk::NodeOnly, node, unused, false);
    case Parent:
        return matchesInScope(Walk::NodeOnly, node.parent(), unused, false);
    case Children:
        for (const auto &child : node.childNodes()) {
            if (matchesInScope(Walk::NodeOnly, child, unused, false)) {
                return true;
            }
        }
        return false;
    case Ancestors:
        return matchesInScope(Walk::Ancestors, node.parent(), unused, false);
    case Descendants:
        for (const auto &child : node.childNodes()) {
            if (matchesInScope(Walk::Descendants, child, unused, false)) {
                return true;
            }
        }
        return false;
    }
    return false;
}

// Appends without clearing what the vector holds. Ancestors adds at most one node, the nearest
// that matches; Descendants searches each child's subtree on its own.
void ExtractorFilter::allMatches(const ExtractorDocumentNode &node, std::vector<ExtractorDocumentNode> &matches) const
{
    switch (d->scope) {
    case Current:
        matchesInScope(Walk::NodeOnly, node, matches, true);
        return;
    case Parent:
        matchesInScope(Walk::NodeOnly, node.parent(), matches, true);
        return;
    case Children:
        for (const auto &child : node.childNodes()) {
            matchesInScope(Walk::NodeOnly, child, matches, true);
        }
        return;
    case Ancestors:
        matchesInScope(Walk::Ancestors, node.parent(), matches, true);
        return;
    case Descendants:
        for (const auto &child : node.childNodes()) {
            matchesInScope(Walk::Descendants, child, matches, true);
        }
        return;
    }
}

#include "moc_extractorfilter.cpp"
