/*
 * Reads a record made of a version-dependent run of order blocks followed by a chain of S
 * sub-blocks. Vendor0080BLBlock keeps the record only if its version and size pass, so a non-null
 * m_block there implies version 2 or 3. Order blocks are located by index, whereas sub-blocks are
 * reached by walking from firstBlock() through nextBlock(), with each constructor checking header
 * and length. The views hold a record and an offset and decode their fields at each call.
 */
#include "vendor0080blblock.h"

#include "uic9183utils.h"
#include "vendorsubblock_p.h"

#include "datamodel/logging.h"
#include "datamodel/text/numericdatetime_p.h"

using namespace Orvane;

namespace {
// One 'S', three id characters and four length digits.
constexpr int SubBlockHeaderSize = 8;

int orderBlockSize(int version)
{
    // Anything but version 2 counts as 26 bytes; the constructor of Vendor0080BLBlock rules out
    // other versions before it relies on this.
    return version == 2 ? 46 : 26;
}

QDate readDate(const Uic9183Block &block, int offset)
{
    return NumericDateTime::toDate(Uic9183Utils::readUtf8String(block, offset, 8), QStringLiteral("ddMMyyyy"));
}
} // namespace

Vendor0080BLOrderBlock::Vendor0080BLOrderBlock(const Uic9183Block &block, int offset)
    : m_block(block)
    , m_offset(offset)
{ }

QDate Vendor0080BLOrderBlock::validFrom() const
{
    // Version 2 has 22 unread bytes ahead of the dates, version 3 starts with them: 22 + 8 + 8 + 8
    // = 46 and 8 + 8 + 10 = 26, the sizes in orderBlockSize().
    switch (m_block.version()) {
    case 2:
        return readDate(m_block, m_offset + 22);
    case 3:
        return readDate(m_block, m_offset);
    }
    return {};
}

QDate Vendor0080BLOrderBlock::validTo() const
{
    switch (m_block.version()) {
    case 2:
        return readDate(m_block, m_offset + 30);
    case 3:
        return readDate(m_block, m_offset + 8);
    }
    return {};
}

QString Vendor0080BLOrderBlock::serialNumber() const
{
    switch (m_block.version()) {
    case 2:
        return Uic9183Utils::readUtf8String(m_block, m_offset + 38, 8);
    case 3:
        return Uic9183Utils::readUtf8String(m_block, m_offset + 16, 10);
    }
    return {};
}

Vendor0080BLSubBlock::Vendor0080BLSubBlock(const Uic9183Block &block, int offset)
{
    if (block.isNull()) {
        return;
    }
    // A blank count digit makes the offset negative.
    if (offset < 0 || block.contentSize() < offset + SubBlockHeaderSize) {
        qCWarning(logCategory) << "0080BL S-block too small";
        return;
    }
    if (block.content()[offset] != 'S') {
        qCWarning(logCategory) << "0080BL invalid S-block header";
        return;
    }
    // A negative length ("000(") would make the walk stand still.
    const int length = Uic9183Utils::readAsciiEncodedNumber(block, offset + 4, 4);
    if (length < 0 || block.contentSize() < offset + SubBlockHeaderSize + length) {
        qCWarning(logCategory) << "0080BL S-block size exceeds 0080BL block size";
        return;
    }
    // Set only after all checks, so a sub-block that fails one stays null and ends the walk.
    m_block = block;
    m_offset = offset;
}

const char *Vendor0080BLSubBlock::id() const
{
    return isNull() ? nullptr : m_block.content() + m_offset + 1;
}

const char *Vendor0080BLSubBlock::content() const
{
    return isNull() ? nullptr : m_block.content() + m_offset + SubBlockHeaderSize;
}

int Vendor0080BLSubBlock::contentSize() const
{
    return isNull() ? 0 : Uic9183Utils::readAsciiEncodedNumber(m_block, m_offset + 4, 4);
}

int Vendor0080BLSubBlock::size() const
{
    // This is 8, not 0, for a null sub-block, so test isNull() before stepping by it.
    return contentSize() + SubBlockHeaderSize;
}

QString Vendor0080BLSubBlock::toString() const
{
    return isNull() ? QString() : QString::fromUtf8(content(), contentSize());
}

Vendor0080BLSubBlock Vendor0080BLSubBlock::nextBlock() const
{
    return VendorSubBlock::next(*this, m_block, m_offset);
}

Vendor0080BLBlock::Vendor0080BLBlock(const Uic9183Block &block)
{
    if (block.isNull()) {
        return;
    }
    if (block.version() != 2 && block.version() != 3) {
        qCWarning(logCategory) << "Unsupported version of 0080BL vendor block." << block.version();
        return;
    }
    if (block.size() < 15 || block.size() < subblockOffset(block)) {
        return;
    }
    m_block = block;
}

int Vendor0080BLBlock::orderBlockCount() const
{
    // A byte below '0' gives a negative count, for which orderBlock() refuses every index.
    return isValid() ? Uic9183Utils::readAsciiEncodedNumber(m_block, 2, 1) : 0;
}

Vendor0080BLOrderBlock Vendor0080BLBlock::orderBlock(int i) const
{
    // The count is 0 for an invalid record, and a valid one is of version 2 or 3.
    if (i < 0 || i >= orderBlockCount()) {
        return {};
    }
    // Three content bytes precede the order blocks: in version 3, block 1 starts at 3 + 26 = 29.
    return Vendor0080BLOrderBlock(m_block, 3 + i * orderBlockSize(m_block.version()));
}

Vendor0080BLSubBlock Vendor0080BLBlock::firstBlock() const
{
    return Vendor0080BLSubBlock(m_block, subblockOffset(m_block));
}

Vendor0080BLSubBlock Vendor0080BLBlock::findSubBlock(const char *id) const
{
    if (!isValid()) {
        return {};
    }
    return VendorSubBlock::find(firstBlock(), id, 3);
}

QVariant Vendor0080BLBlock::findSubBlock(const QString &str) const
{
    return VendorSubBlock::findVariant(*this, str, 3);
}

int Vendor0080BLBlock::subblockOffset(const Uic9183Block &block)
{
    // The count digit is taken as it stands; the sub-block checks catch where a junk digit points.
    const auto count = block.contentSize() > 2 ? uint8_t(block.content()[2]) : uint8_t('0');
    // The 5 is the three bytes before the order blocks plus the two behind them: two blocks of
    // version 3 put the sub-blocks at 26 * 2 + 5 = 57.
    return orderBlockSize(block.version()) * (int(count) - 48) + 5;
}
