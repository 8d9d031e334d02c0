#pragma once

#include <QString>
#include <QVariant>

#include <cstring>

// The walk over the sub-blocks of a vendor record, shared by the record types whose sub-blocks carry an id and
// a length: SubBlock has isNull(), id(), size() and a (record, offset) constructor that gives a null sub-block
// where none fits.
namespace Orvane::VendorSubBlock {

/// The sub-block behind @p sub in @p record; null at the end of the record.
template <typename SubBlock, typename Record> SubBlock next(const SubBlock &sub, const Record &record, int offset)
{
    if (sub.isNull() || offset + sub.size() >= record.contentSize()) {
        return {};
    }
    return SubBlock(record, offset + sub.size());
}

/// The first sub-block from @p first on whose id is the first @p idSize characters of @p id.
template <typename SubBlock> SubBlock find(const SubBlock &first, const char *id, std::size_t idSize)
{
    for (auto sub = first; !sub.isNull(); sub = sub.nextBlock()) {
        if (std::strncmp(sub.id(), id, idSize) == 0) {
            return sub;
        }
    }
    return {};
}

/// For scripts: the sub-block of @p block whose id is @p id of exactly @p idSize characters, or an invalid
/// QVariant.
template <typename Block> QVariant findVariant(const Block &block, const QString &id, int idSize)
{
    if (id.size() != idSize || !block.isValid()) {
        return {};
    }
    const auto sub = block.findSubBlock(id.toUtf8().constData());
    return sub.isNull() ? QVariant() : QVariant::fromValue(sub);
}

} // namespace Orvane::VendorSubBlock
