/*
 * Packs upper-case letters into an integer and unpacks them again.
 */
#include "knowledge/alphaid.h"

using namespace Orvane;

uint32_t KnowledgeDb::Internal::alphaIdFromString(QStringView s, int n)
{
    // Six letters of 5 bits take 30 of the 32 bits; a seventh would not fit.
    if (n <= 0 || n > 6 || s.size() != n) {
        return 0;
    }
    uint32_t id = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return 0;
        }
        // '@' comes just before 'A', so "DE" gives 4 * 32 + 5 = 133.
        id = (id << 5) | uint32_t(c.unicode() - '@');
    }
    return id;
}

QString KnowledgeDb::Internal::alphaIdToString(uint32_t id, int n)
{
    if (id == 0 || n <= 0 || n > 6) {
        return {};
    }
    QString s(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        s[i] = QLatin1Char(char(((id >> (5 * (n - 1 - i))) & 31) + '@'));
    }
    return s;
}
