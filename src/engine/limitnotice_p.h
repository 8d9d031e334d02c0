#pragma once

#include <QJsonParseError>
#include <QString>
#include <QStringList>

namespace Orvane::Internal {

/// Says that a limit of the library left content out: on the library's category, once for each input that an
/// engine works on, and to that engine, which hands it to its caller (ExtractorEngine::limitNotices).
/// Processors are shared and learn nothing of the engine that calls them, so the engine at work is the one
/// that collects on the calling thread.
void noteLimit(const QString &text);

/// Collects the notices made on this thread while it lives; scopes nest, the innermost collects.
class LimitNoticeScope
{
public:
    explicit LimitNoticeScope(QStringList *notices);
    ~LimitNoticeScope();
    LimitNoticeScope(const LimitNoticeScope &) = delete;
    LimitNoticeScope &operator=(const LimitNoticeScope &) = delete;

private:
    QStringList *m_previous;
};

/// Notes Qt's nesting limit when it is what made a JSON-LD text fail to parse.
void noteJsonLimit(const QJsonParseError &error);

/// @p n with thousands separators, the way the notices write numbers ("10,000").
QString limitNumber(qint64 n);

} // namespace Orvane::Internal
