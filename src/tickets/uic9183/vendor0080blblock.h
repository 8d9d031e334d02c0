#pragma once

#include "uic9183block.h"

#include <QDate>
#include <QVariant>

namespace Orvane {

/// One order block of a DB "0080BL" record: validity and serial number.
class ORVANE_EXPORT Vendor0080BLOrderBlock
{
    Q_GADGET
    Q_PROPERTY(QDate validFrom READ validFrom)
    Q_PROPERTY(QDate validTo READ validTo)
    Q_PROPERTY(QString serialNumber READ serialNumber)
public:
    Vendor0080BLOrderBlock() = default;
    /// The order block at content offset @p offset of the record @p block; not checked.
    Vendor0080BLOrderBlock(const Uic9183Block &block, int offset);

    bool isNull() const { return m_block.isNull(); }

    QDate validFrom() const;
    QDate validTo() const;
    QString serialNumber() const;

private:
    Uic9183Block m_block;
    int m_offset = 0;
};

/// An "S" sub-block of a 0080BL record: a three-character id and a text.
class ORVANE_EXPORT Vendor0080BLSubBlock
{
    Q_GADGET
    Q_PROPERTY(QString content READ toString)
public:
    Vendor0080BLSubBlock() = default;
    /// The sub-block at content offset @p offset of the record @p block; null unless it lies inside the record.
    Vendor0080BLSubBlock(const Uic9183Block &block, int offset);

    bool isNull() const { return m_block.isNull(); }

    /// The 3 id characters (not NUL-terminated), nullptr for a null sub-block.
    const char *id() const;
    const char *content() const;
    int contentSize() const;
    /// Including the 8-byte sub-block header.
    int size() const;
    QString toString() const;

    /// The sub-block behind this one, null at the end of the record.
    Vendor0080BLSubBlock nextBlock() const;

private:
    Uic9183Block m_block;
    int m_offset = 0;
};

/// The DB vendor record "0080BL", versions 2 and 3: order blocks followed by S sub-blocks.
class ORVANE_EXPORT Vendor0080BLBlock
{
    Q_GADGET
    Q_PROPERTY(int orderBlockCount READ orderBlockCount)
public:
    static constexpr const char RecordId[] = "0080BL";

    Vendor0080BLBlock() = default;
    /// Valid for a record of version 2 or 3 long enough for its order blocks.
    explicit Vendor0080BLBlock(const Uic9183Block &block);

    bool isValid() const { return !m_block.isNull(); }

    int orderBlockCount() const;
    /// Null for @p i outside 0 to orderBlockCount() - 1.
    Q_INVOKABLE Orvane::Vendor0080BLOrderBlock orderBlock(int i) const;

    Vendor0080BLSubBlock firstBlock() const;
    /// The first sub-block whose id is the first 3 characters of @p id.
    Vendor0080BLSubBlock findSubBlock(const char *id) const;
    /// For scripts: the sub-block of a three-character id, or an invalid QVariant.
    Q_INVOKABLE QVariant findSubBlock(const QString &str) const;

    /// Where the sub-blocks start in the content: behind the order blocks and two unread bytes.
    static int subblockOffset(const Uic9183Block &block);

private:
    Uic9183Block m_block;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Vendor0080BLOrderBlock)
Q_DECLARE_METATYPE(Orvane::Vendor0080BLSubBlock)
Q_DECLARE_METATYPE(Orvane::Vendor0080BLBlock)
