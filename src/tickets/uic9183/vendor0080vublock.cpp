/*
 * Gives typed views onto packed binary ticket data without copying it. Both structs hold only
 * uint8_t fields, so they fit at any address, and their numbers are assembled from bytes at each
 * call. Vendor0080VUBlock accepts a record only if the common part fits; ticketData() then walks
 * the variable-length tickets from the first one, checking each against the content size.
 */
#include "vendor0080vublock.h"

#include "tickets/vdv/vdvdatetime.h"

using namespace Orvane;

// Padding or a resized member would shift the fields behind it, so the build stops instead.
static_assert(sizeof(Vendor0080VUCommonData) == 7, "laid over the raw bytes");
static_assert(sizeof(Vendor0080VUTicketData) == 26, "laid over the raw bytes");

namespace {
template <std::size_t N> uint readBigEndian(const uint8_t (&bytes)[N])
{
    uint value = 0;
    for (const auto b : bytes) {
        // Most significant byte first: 0x01 0x02 gives 258. A uint has room for the longest fields
        // here, which take 4 bytes.
        value = (value << 8) | b;
    }
    return value;
}
} // namespace

uint Vendor0080VUCommonData::terminalNumber() const
{
    return readBigEndian(m_terminalNumber);
}

uint Vendor0080VUCommonData::samNumber() const
{
    return readBigEndian(m_samNumber);
}

uint Vendor0080VUTicketData::authorizationNumber() const
{
    return readBigEndian(m_authorizationNumber);
}

uint Vendor0080VUTicketData::kvpOrgId() const
{
    return readBigEndian(m_kvpOrgId);
}

uint Vendor0080VUTicketData::productNumber() const
{
    return readBigEndian(m_productNumber);
}

uint Vendor0080VUTicketData::pvOrgId() const
{
    return readBigEndian(m_pvOrgId);
}

QDateTime Vendor0080VUTicketData::validFrom() const
{
    return decodeVdvDateTime(m_validFrom);
}

QDateTime Vendor0080VUTicketData::validUntil() const
{
    return decodeVdvDateTime(m_validUntil);
}

uint Vendor0080VUTicketData::price() const
{
    return readBigEndian(m_price);
}

uint Vendor0080VUTicketData::samSequnceNumber() const
{
    return readBigEndian(m_samSequenceNumber);
}

namespace {
constexpr int CommonDataSize = int(sizeof(Vendor0080VUCommonData));
}

Vendor0080VUBlock::Vendor0080VUBlock(const Uic9183Block &block)
{
    if (block.contentSize() >= CommonDataSize) {
        m_block = block;
    }
}

const Vendor0080VUCommonData *Vendor0080VUBlock::commonData() const
{
    return isValid() ? reinterpret_cast<const Vendor0080VUCommonData *>(m_block.content()) : nullptr;
}

const Vendor0080VUTicketData *Vendor0080VUBlock::ticketData(int i) const
{
    if (!isValid() || i < 0 || uint(i) >= commonData()->numberOfTickets()) {
        return nullptr;
    }
    const char *content = m_block.content();
    const int contentSize = m_block.contentSize();
    int offset = CommonDataSize;
    // The loop ends at ticket i or where the content runs out, as the offset grows by at least 26
    // each round.
    for (int k = 0;; ++k) {
        // The fixed part first: only then can its area list length be read.
        if (offset + int(sizeof(Vendor0080VUTicketData)) > contentSize) {
            return nullptr;
        }
        const auto ticket = reinterpret_cast<const Vendor0080VUTicketData *>(content + offset);
        if (offset + ticket->size() > contentSize) {
            return nullptr;
        }
        if (k == i) {
            return ticket;
        }
        // With 5 area bytes, ticket 0 takes 26 + 5 = 31 bytes and ticket 1 starts at 7 + 31 = 38.
        offset += ticket->size();
    }
}
