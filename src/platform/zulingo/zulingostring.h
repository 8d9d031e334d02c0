#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// A translatable text: message, optional context and the arguments for its placeholders %1, %2, ...
///
/// The text is looked up when toString() is called, in the language of the application's default QLocale.
/// Without a translation the source text is used; toString() never fails.
class ORVANE_EXPORT ZuLingoString
{
public:
    /// An empty string.
    ZuLingoString();
    ZuLingoString(const char *domain, const char *context, const char *text);

    /// A copy with @p argument filling the next placeholder.
    ZuLingoString subs(const QString &argument) const;
    /// A copy with @p number, written in @p base and padded with @p fillChar to @p fieldWidth, filling the next
    /// placeholder; a negative width pads on the right.
    ZuLingoString subs(int number, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;

    /// The translated text with all placeholders filled.
    QString toString() const;
    bool isEmpty() const;

private:
    QByteArray m_domain;
    QByteArray m_context;
    QByteArray m_text;
    QStringList m_arguments;
};

/// @p text in the text domain @p domain.
ORVANE_EXPORT ZuLingoString zutrd(const char *domain, const char *text);
/// @p text in the text domain @p domain, told apart from other uses of the same text by @p context.
ORVANE_EXPORT ZuLingoString zutrdc(const char *domain, const char *context, const char *text);
