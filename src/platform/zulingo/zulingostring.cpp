/*
 * Holds a translatable text with its domain, context and arguments, and translates it through
 * gettext only when toString is called, so the language is that of the default QLocale at that
 * moment. translate switches the calling thread to a cached message locale for the lookup and then
 * back. Arguments are filled in after translation, so a translation may reorder the placeholders.
 */
#include "zulingostring.h"

#include <QLocale>
#include <QMutex>

#include <clocale>
#include <libintl.h>
#include <set>

#ifndef ZULINGO_CATALOGUE_DIRECTORY
#define ZULINGO_CATALOGUE_DIRECTORY "/usr/share/locale"
#endif

namespace {

// Binds each domain once per process. The lock is held during the binding too, so no other thread
// gets past here and looks up a domain that is only half bound. The codeset is fixed to UTF-8
// because translate decodes the result as such.
void bindDomain(const QByteArray &domain)
{
    static QMutex mutex;
    static std::set<QByteArray> bound;
    QMutexLocker lock(&mutex);
    if (bound.insert(domain).second) {
        bindtextdomain(domain.constData(), ZULINGO_CATALOGUE_DIRECTORY);
        bind_textdomain_codeset(domain.constData(), "UTF-8");
    }
}

// The message locale of one language, made once per thread and language; gettext takes the language from the
// thread's LC_MESSAGES, so no process-wide locale or environment changes.
class MessageLocale
{
public:
    ~MessageLocale()
    {
        if (m_locale) {
            freelocale(m_locale);
        }
    }
    // The object owns the returned handle, which lasts until a call with another name or the end
    // of the thread. The old one may be freed here because translate has already switched the
    // thread back.
    locale_t forName(const QString &name)
    {
        if (name != m_name) {
            if (m_locale) {
                freelocale(m_locale);
            }
            m_name = name;
            // Tries "de_DE.UTF-8" before plain "de_DE". If both fail, the null result is kept as
            // well, and no new attempt is made until the name changes.
            m_locale = newlocale(LC_MESSAGES_MASK, (name + QLatin1String(".UTF-8")).toLatin1().constData(), nullptr);
            if (!m_locale) {
                m_locale = newlocale(LC_MESSAGES_MASK, name.toLatin1().constData(), nullptr);
            }
        }
        return m_locale;
    }

private:
    QString m_name;
    locale_t m_locale = nullptr;
};

QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text)
{
    const QLocale locale;
    // The C locale, or a text without a domain, means the source text itself.
    if (domain.isEmpty() || locale.language() == QLocale::C) {
        return QString::fromUtf8(text);
    }
    thread_local MessageLocale messageLocale;
    const auto loc = messageLocale.forName(locale.name());
    if (!loc) {
        return QString::fromUtf8(text);
    }
    bindDomain(domain);

    // Contexts as gettext writes them: the context, EOT, the text.
    const auto key = context.isEmpty() ? text : context + '\x04' + text;
    const auto previous = uselocale(loc);
    const char *result = dgettext(domain.constData(), key.constData());
    // dgettext returns the very pointer it was given when it finds no translation. Comparing
    // pointers catches this, so a key with its context and EOT never reaches the user.
    const auto translated = result != key.constData() ? QString::fromUtf8(result) : QString();
    // Restored on the only path after the switch, so the caller's thread locale stays as it was.
    uselocale(previous);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

} // namespace

ZuLingoString::ZuLingoString() = default;

ZuLingoString::ZuLingoString(const char *domain, const char *context, const char *text)
    : m_domain(domain)
    , m_context(context)
    , m_text(text)
{ }

// Returns a changed copy and leaves this string alone, so calls can be chained; the first argument
// fills %1, the second %2.
ZuLingoString ZuLingoString::subs(const QString &argument) const
{
    auto copy = *this;
    copy.m_arguments.push_back(argument);
    return copy;
}

ZuLingoString ZuLingoString::subs(int number, int fieldWidth, int base, QChar fillChar) const
{
    // Formats the number at once, so later it is an argument like any other: 7 with width 3, base
    // 10 and fill '0' becomes "007".
    return subs(QStringLiteral("%1").arg(number, fieldWidth, base, fillChar));
}

QString ZuLingoString::toString() const
{
    const auto text = translate(m_domain, m_context, m_text);
    // One pass, so that an argument holding "%2" is not filled in again.
    QString result;
    result.reserve(text.size());
    const auto isDigit = [&text](int i) {
        return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    };
    for (int i = 0; i < text.size(); ++i) {
        // Placeholders run from %1 to %99. Excluding a leading 0 keeps index at 1 or more, so
        // index - 1 below is a valid position.
        if (text.at(i) == QLatin1Char('%') && isDigit(i + 1) && text.at(i + 1) != QLatin1Char('0')) {
            int end = i + 1;
            int index = 0;
            while (end < i + 3 && isDigit(end)) {
                index = index * 10 + (text.at(end).unicode() - '0');
                ++end;
            }
            // A placeholder without an argument is copied as it stands, beginning with its '%'.
            if (index <= m_arguments.size()) {
                result += m_arguments.at(index - 1);
                // The loop's own ++i then moves to the first character after the placeholder.
                i = end - 1;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

bool ZuLingoString::isEmpty() const
{
    // Looks at the source text only; neither the arguments nor the translation count.
    return m_text.isEmpty();
}

ZuLingoString zutrd(const char *domain, const char *text)
{
    return ZuLingoString(domain, nullptr, text);
}

ZuLingoString zutrdc(const char *domain, const char *context, const char *text)
{
    return ZuLingoString(domain, context, text);
}
