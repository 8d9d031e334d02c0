#include "uicrailticketdata.h"
#include "fcbdecode_p.h"

#include "datamodel/logging.h"

using namespace Orvane;
using namespace Orvane::Fcb;

namespace {
const bool typesRegistered = registerMetaTypes<UicRailTicketData>();

// The types here are those of the format's version 1.3. Other versions lay the same components out differently
// and would decode without error into wrong values, so they are not decoded at all.
constexpr int SupportedRecordVersion = 13;
} // namespace

UicRailTicketData::UicRailTicketData(const Uic9183Block &block)
    : m_block(block)
{
    if (block.isNull()) {
        return;
    }
    if (block.version() != SupportedRecordVersion) {
        qCWarning(logCategory).noquote() << "Unsupported U_FLEX record version:" << QByteArray(block.name() + 6, 2);
        m_block = {};
        return;
    }
    UPERDecoder decoder(BitArrayView(block.content(), uint64_t(block.contentSize())));
    decode(decoder);
    if (decoder.hasError()) {
        qCWarning(logCategory).noquote() << decoder.errorMessage();
        m_block = {};
    }
}

void UicRailTicketData::decode(UPERDecoder &decoder)
{
    readPresence(decoder);
    FCB_READ_NESTED(issuingDetail);
    FCB_READ_NESTED(travelerDetail);
    FCB_READ_LIST(transportDocument);
    FCB_READ_NESTED(controlDetail);
    FCB_READ_LIST(extension);
}
