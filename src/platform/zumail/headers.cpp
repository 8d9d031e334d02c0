/*
 * Wraps single mail header fields and reads the structured ones with GMime. Each typed constructor
 * parses the raw value once, copies the results into Qt members and releases the GMime object, so
 * the getters need no GMime calls. When GMime returns null the members keep their empty or invalid
 * defaults, and the raw and decoded values remain available. Parameters travel from readParams()
 * through setParameter() into the list that parameter() searches.
 */
#include "headers.h"
#include "gmimeinit_p.h"

#include <QVector>

#include <mutex>

using namespace ZuMail;
using namespace ZuMail::Headers;

// The first caller runs g_mime_init(), and callers arriving meanwhile wait until it is done.
// Constructors call this themselves because a header can be created without a Content.
void ZuMail::ensureGMimeInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

Base::Base(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue)
    : m_name(name)
    , m_raw(rawValue)
    , m_decoded(decodedValue)
{ }

Base::~Base() = default;

QByteArray Base::type() const
{
    return m_name;
}

bool Base::is(const char *name) const
{
    return qstricmp(m_name.constData(), name) == 0;
}

QByteArray Base::rawValue() const
{
    return m_raw;
}

QString Base::asUnicodeString() const
{
    return m_decoded;
}

// Names are put in lower case here, which parameter() relies on. A null list adds nothing.
static void readParams(GMimeParamList *list, QVector<QPair<QByteArray, QString>> &out)
{
    if (!list) {
        return;
    }
    for (int i = 0; i < g_mime_param_list_length(list); ++i) {
        auto param = g_mime_param_list_get_parameter_at(list, i);
        out.push_back(
            { QByteArray(g_mime_param_get_name(param)).toLower(), QString::fromUtf8(g_mime_param_get_value(param)) });
    }
}

// Lower-cases just the requested name, so "Charset" finds a stored "charset". With duplicates the
// first one wins.
QString Generics::Parametrized::parameter(const QString &name) const
{
    const auto key = name.toUtf8().toLower();
    for (const auto &p : m_params) {
        if (p.first == key) {
            return p.second;
        }
    }
    return {};
}

// Tests for null rather than empty, so a parameter present with an empty value still counts.
bool Generics::Parametrized::hasParameter(const QString &name) const
{
    return !parameter(name).isNull();
}

// The name must already be in lower case, or parameter() will not find it. An existing parameter
// is not replaced; the new one goes behind it.
void Generics::Parametrized::setParameter(const QByteArray &name, const QString &value)
{
    m_params.push_back({ name, value });
}

Generics::SingleIdent::SingleIdent(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue)
    : Base(name, rawValue, decodedValue)
{
    ensureGMimeInitialized();
    // Decodes "<a@b>" to "a@b". A null result leaves the identifier empty.
    if (auto id = g_mime_utils_decode_message_id(rawValue.constData())) {
        m_identifier = takeGString(id);
    }
}

QByteArray Generics::SingleIdent::identifier() const
{
    return m_identifier;
}

ContentType::ContentType(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue)
    : Parametrized(name, rawValue, decodedValue)
{
    ensureGMimeInitialized();
    auto ct = g_mime_content_type_parse(nullptr, rawValue.constData());
    if (!ct) {
        return;
    }
    // Type and subtype are stored in lower case, which lets isMultipart(), isText() and the others
    // compare with plain ==.
    m_type = QByteArray(g_mime_content_type_get_media_type(ct)).toLower();
    m_subType = QByteArray(g_mime_content_type_get_media_subtype(ct)).toLower();
    QVector<QPair<QByteArray, QString>> params;
    readParams(g_mime_content_type_get_parameters(ct), params);
    for (const auto &p : params) {
        setParameter(p.first, p.second);
    }
    // The strings and the parameter list belong to ct, so it is released only after they have been
    // copied.
    g_object_unref(ct);
}

QByteArray ContentType::mimeType() const
{
    return m_type + '/' + m_subType;
}

QByteArray ContentType::mediaType() const
{
    return m_type;
}

QByteArray ContentType::subType() const
{
    return m_subType;
}

bool ContentType::isMediatype(const char *mediaType) const
{
    return qstricmp(m_type.constData(), mediaType) == 0;
}

bool ContentType::isSubtype(const char *subType) const
{
    return qstricmp(m_subType.constData(), subType) == 0;
}

bool ContentType::isMultipart() const
{
    return m_type == "multipart";
}

bool ContentType::isText() const
{
    return m_type == "text";
}

bool ContentType::isPlainText() const
{
    return isText() && m_subType == "plain";
}

bool ContentType::isHTMLText() const
{
    return isText() && m_subType == "html";
}

QString ContentType::name() const
{
    return parameter(QStringLiteral("name"));
}

QByteArray ContentType::charset() const
{
    return parameter(QStringLiteral("charset")).toLatin1();
}

ContentDisposition::ContentDisposition(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue)
    : Parametrized(name, rawValue, decodedValue)
{
    ensureGMimeInitialized();
    auto cd = g_mime_content_disposition_parse(nullptr, rawValue.constData());
    if (!cd) {
        return;
    }
    m_disposition = QByteArray(g_mime_content_disposition_get_disposition(cd)).toLower();
    QVector<QPair<QByteArray, QString>> params;
    readParams(g_mime_content_disposition_get_parameters(cd), params);
    for (const auto &p : params) {
        setParameter(p.first, p.second);
    }
    g_object_unref(cd);
}

QByteArray ContentDisposition::disposition() const
{
    return m_disposition;
}

QString ContentDisposition::filename() const
{
    return parameter(QStringLiteral("filename"));
}

Date::Date(const QByteArray &name, const QByteArray &rawValue, const QString &decodedValue)
    : Base(name, rawValue, decodedValue)
{
    ensureGMimeInitialized();
    auto dt = g_mime_utils_header_decode_date(rawValue.constData());
    if (!dt) {
        return;
    }
    // GLib gives the offset in microseconds and Qt wants seconds: +02:00 is 7200000000 / 1000000 =
    // 7200.
    const auto offsetSecs = static_cast<int>(g_date_time_get_utc_offset(dt) / G_TIME_SPAN_SECOND);
    // The Unix time fixes the instant and the offset just sets how it is shown, so the sender's
    // local time is kept.
    m_dateTime = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(dt), Qt::OffsetFromUTC, offsetSecs);
    g_date_time_unref(dt);
}

QDateTime Date::dateTime() const
{
    return m_dateTime;
}
