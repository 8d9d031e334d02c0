/*
 * Reads a record that is nothing but a chain of sub-blocks starting at content offset 0. Each
 * sub-block checks its header and declared length on construction and stays null if either does
 * not fit, which also ends the walk through nextBlock(). Lookup by id runs that walk through the
 * shared VendorSubBlock helpers.
 */
#include "vendor1154utblock.h"

#include "uic9183utils.h"
#include "vendorsubblock_p.h"

#include "datamodel/logging.h"

using namespace Orvane;

namespace {
// Two id characters and three length digits: "012" announces 12 bytes of text, so size() is 17.
constexpr int SubBlockHeaderSize = 5;
}

Vendor1154UTSubBlock::Vendor1154UTSubBlock(const Uic9183Block &block, int offset)
{
    if (block.isNull()) {
        return;
    }
    if (offset < 0 || block.contentSize() < offset + SubBlockHeaderSize) {
        qCWarning(logCategory) << "1154UT sub-block too small";
        return;
    }
    // A negative length ("00+") would make the walk stand still.
    const int length = Uic9183Utils::readAsciiEncodedNumber(block, offset + 2, 3);
    if (length < 0 || block.contentSize() < offset + SubBlockHeaderSize + length) {
        qCWarning(logCategory) << "1154UT sub-block size exceeds 1154UT block size";
        return;
    }
    // Stored only once the length has passed, so the accessors can rely on a non-null sub-block
    // lying inside the content.
    m_block = block;
    m_offset = offset;
}

const char *Vendor1154UTSubBlock::id() const
{
    return isNull() ? nullptr : m_block.content() + m_offset;
}

const char *Vendor1154UTSubBlock::content() const
{
    return isNull() ? nullptr : m_block.content() + m_offset + SubBlockHeaderSize;
}

int Vendor1154UTSubBlock::contentSize() const
{
    return isNull() ? 0 : Uic9183Utils::readAsciiEncodedNumber(m_block, m_offset + 2, 3);
}

int Vendor1154UTSubBlock::size() const
{
    return contentSize() + SubBlockHeaderSize;
}

QString Vendor1154UTSubBlock::toString() const
{
    return isNull() ? QString() : QString::fromUtf8(content(), contentSize());
}

Vendor1154UTSubBlock Vendor1154UTSubBlock::nextBlock() const
{
    return VendorSubBlock::next(*this, m_block, m_offset);
}

Vendor1154UTBlock::Vendor1154UTBlock(const Uic9183Block &block)
    : m_block(block)
{ }

Vendor1154UTSubBlock Vendor1154UTBlock::firstBlock() const
{
    // A null record gives a null sub-block silently; one with empty content also logs the "too
    // small" warning.
    return Vendor1154UTSubBlock(m_block, 0);
}

Vendor1154UTSubBlock Vendor1154UTBlock::findSubBlock(const char *id) const
{
    return VendorSubBlock::find(firstBlock(), id, 2);
}

QVariant Vendor1154UTBlock::findSubBlock(const QString &str) const
{
    return VendorSubBlock::findVariant(*this, str, 2);
}
