#pragma once

#include "orvane_export.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace Orvane {
namespace KnowledgeDb {

namespace Internal {
/// Packed value of a text of exactly @p n letters 'A'..'Z', 0 for anything else.
ORVANE_EXPORT uint32_t alphaIdFromString(QStringView s, int n);
/// The @p n letters of a packed value; a null string for 0, '@' for a zero group.
ORVANE_EXPORT QString alphaIdToString(uint32_t id, int n);
} // namespace Internal

/// Code of @p N upper-case letters, packed 5 bits each into @p T with the first letter most
/// significant ('A' = 1 ... 'Z' = 26). 0 is the invalid code. Codes order by their numeric value,
/// which is the order of every table keyed by them.
template <typename T, int N> class AlphaId
{
    static_assert(N > 0 && N * 5 <= 32, "too many letters");

public:
    constexpr AlphaId() = default;
    /// From raw packed bits, as stored in the tables.
    explicit constexpr AlphaId(T value)
        : m_id(value)
    { }
    /// From a literal; anything but N letters 'A'..'Z' gives the invalid code.
    explicit constexpr AlphaId(const char (&s)[N + 1])
        : m_id(T(packLiteral(s)))
    { }
    /// From text; anything but N letters 'A'..'Z' gives the invalid code.
    explicit AlphaId(QStringView s)
        : m_id(T(Internal::alphaIdFromString(s, N)))
    { }
    explicit AlphaId(const QString &s)
        : AlphaId(QStringView(s))
    { }

    constexpr bool isValid() const { return m_id != T(0); }
    constexpr T value() const { return m_id; }
    /// The letters; a null string for the invalid code.
    QString toString() const { return Internal::alphaIdToString(static_cast<uint32_t>(m_id), N); }

    constexpr bool operator==(AlphaId other) const { return m_id == other.m_id; }
    constexpr bool operator!=(AlphaId other) const { return m_id != other.m_id; }
    constexpr bool operator<(AlphaId other) const { return m_id < other.m_id; }
    constexpr bool operator>(AlphaId other) const { return m_id > other.m_id; }
    constexpr bool operator<=(AlphaId other) const { return m_id <= other.m_id; }
    constexpr bool operator>=(AlphaId other) const { return m_id >= other.m_id; }

private:
    static constexpr uint32_t packLiteral(const char (&s)[N + 1])
    {
        uint32_t id = 0;
        for (int i = 0; i < N; ++i) {
            if (s[i] < 'A' || s[i] > 'Z') {
                return 0;
            }
            id = (id << 5) | uint32_t(s[i] - '@');
        }
        return s[N] == 0 ? id : 0;
    }

    T m_id = T(0);
};

} // namespace KnowledgeDb
} // namespace Orvane
