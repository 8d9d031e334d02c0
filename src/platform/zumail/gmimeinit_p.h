#pragma once

// glib uses "signals" as an identifier, Qt defines it as a keyword
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <QByteArray>

namespace ZuMail {
/// GMime needs one global initialisation before any call; safe from any thread.
void ensureGMimeInitialized();

/// Takes ownership of a g_malloc'ed string.
inline QByteArray takeGString(char *s)
{
    QByteArray r(s);
    g_free(s);
    return r;
}
} // namespace ZuMail
