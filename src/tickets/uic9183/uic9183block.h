#pragma once

#include "orvane_export.h"
#include "uic9183utils.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <algorithm>

namespace Orvane {

/// One record block of a UIC 918.3 payload: a 12-byte header (id, version, length) and its content.
///
/// An offset view into the payload, which it keeps alive by sharing; copies no bytes.
class ORVANE_EXPORT Uic9183Block
{
    Q_GADGET
    Q_PROPERTY(QString contentText READ contentText)
public:
    /// A null block.
    Uic9183Block() = default;
    /// The block at @p offset of @p payload; null unless its header and its whole length lie inside the payload
    /// and its length field reads 12 or more.
    Uic9183Block(const QByteArray &payload, int offset);

    bool isNull() const { return m_data.isEmpty(); }

    /// The 6 id characters (not NUL-terminated), or nullptr for a null block.
    const char *name() const { return isNull() ? nullptr : m_data.constData() + m_offset; }
    /// Whether the id is the first 6 characters of @p id.
    bool isA(const char *id) const;
    /// The record version, 0 for a null block.
    int version() const;
    /// The record length including the header, 0 for a null block.
    int size() const { return isNull() ? 0 : lengthField(); }

    /// The content behind the header, or nullptr for a null block.
    const char *content() const { return isNull() ? nullptr : m_data.constData() + m_offset + HeaderSize; }
    int contentSize() const { return isNull() ? 0 : std::max(lengthField() - HeaderSize, 0); }
    /// The content as UTF-8 text, up to its first NUL byte.
    QString contentText() const;

    /// The block right behind this one in the same payload; null past the end.
    Uic9183Block nextBlock() const;

    /// The same length and the same bytes, header and content. Two null blocks are equal.
    bool operator==(const Uic9183Block &other) const;
    bool operator!=(const Uic9183Block &other) const { return !(*this == other); }

private:
    static constexpr int HeaderSize = 12;

    // Inline: every walk and every field read asks for it. For a non-null block the field lies inside the
    // payload, so the bounded reader's check is left out.
    int lengthField() const { return Uic9183Utils::decodeAsciiEncodedNumber(m_data.constData() + m_offset + 8, 4); }

    QByteArray m_data;
    int m_offset = 0;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183Block)
