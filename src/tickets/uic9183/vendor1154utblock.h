#pragma once

#include "uic9183block.h"

#include <QVariant>

namespace Orvane {

/// A sub-block of a "1154UT" vendor record: a two-character id and a text.
class ORVANE_EXPORT Vendor1154UTSubBlock
{
    Q_GADGET
    Q_PROPERTY(QString content READ toString)
public:
    Vendor1154UTSubBlock() = default;
    /// The sub-block at content offset @p offset of the record @p block; null unless it lies inside the record.
    Vendor1154UTSubBlock(const Uic9183Block &block, int offset);

    bool isNull() const { return m_block.isNull(); }

    /// The 2 id characters (not NUL-terminated), nullptr for a null sub-block.
    const char *id() const;
    const char *content() const;
    int contentSize() const;
    /// Including the 5-byte sub-block header.
    int size() const;
    QString toString() const;

    /// The sub-block behind this one, null at the end of the record.
    Vendor1154UTSubBlock nextBlock() const;

private:
    Uic9183Block m_block;
    int m_offset = 0;
};

/// The vendor record "1154UT": sub-blocks under two-character ids, back to back.
class ORVANE_EXPORT Vendor1154UTBlock
{
    Q_GADGET
public:
    static constexpr const char RecordId[] = "1154UT";

    Vendor1154UTBlock() = default;
    /// Any version and length.
    explicit Vendor1154UTBlock(const Uic9183Block &block);

    bool isValid() const { return !m_block.isNull(); }

    Vendor1154UTSubBlock firstBlock() const;
    /// The first sub-block whose id is the first 2 characters of @p id.
    Vendor1154UTSubBlock findSubBlock(const char *id) const;
    /// For scripts: the sub-block of a two-character id, or an invalid QVariant.
    Q_INVOKABLE QVariant findSubBlock(const QString &str) const;

private:
    Uic9183Block m_block;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Vendor1154UTSubBlock)
Q_DECLARE_METATYPE(Orvane::Vendor1154UTBlock)
