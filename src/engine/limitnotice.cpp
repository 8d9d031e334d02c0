/*
 * Logs a warning when input exceeds a limit and, while a scope is active on the current thread,
 * also collects the text in that scope's list.
 */
#include "limitnotice_p.h"

#include "datamodel/logging.h"

#include <QLocale>

using namespace Orvane;

static thread_local QStringList *currentNotices = nullptr;

void Internal::noteLimit(const QString &text)
{
    if (currentNotices) {
        // Within a scope, a repeated text is neither listed nor logged again.
        if (currentNotices->contains(text)) {
            return;
        }
        currentNotices->push_back(text);
    }
    qCWarning(logCategory).noquote() << text;
}

Internal::LimitNoticeScope::LimitNoticeScope(QStringList *notices)
    : m_previous(currentNotices)
{
    // Scopes nest, so they must end in reverse order of creation, and the list must outlive its
    // scope.
    currentNotices = notices;
}

Internal::LimitNoticeScope::~LimitNoticeScope()
{
    currentNotices = m_previous;
}

void Internal::noteJsonLimit(const QJsonParseError &error)
{
    // Qt's parser refuses a document nested deeper than this, and it cannot be told otherwise.
    constexpr int MaxJsonNesting = 1024;
    if (error.error == QJsonParseError::DeepNesting) {
        noteLimit(QStringLiteral("JSON-LD nested deeper than %1 levels is not read").arg(limitNumber(MaxJsonNesting)));
    }
}

QString Internal::limitNumber(qint64 n)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The fixed locale gives "1,024" on each system.
    return english.toString(n);
}
