#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbdocumentdata.h"
#include "tickets/uic9183/uic9183block.h"

namespace Orvane {
namespace Fcb {

/// The flexible-content record "U_FLEX": the root of the decoded tree.
///
/// Valid only for a record of version "13" whose whole payload decoded without error; a record of another version
/// is not decoded.
class ORVANE_EXPORT UicRailTicketData : public ExtensibleSequence<4>
{
    Q_GADGET
    FCB_MANDATORY(Orvane::Fcb::IssuingData, issuingDetail)
    FCB_OPTIONAL(Orvane::Fcb::TravelerData, travelerDetail, 3)
    FCB_OPTIONAL(QList<Orvane::Fcb::DocumentData>, transportDocument, 2)
    FCB_OPTIONAL(Orvane::Fcb::ControlData, controlDetail, 1)
    FCB_OPTIONAL(QList<Orvane::Fcb::ExtensionData>, extension, 0)
public:
    static constexpr const char RecordId[] = "U_FLEX";

    /// Invalid, with every member at its default.
    UicRailTicketData() = default;
    /// Decodes the content of @p block; logs a version other than "13" or the last decoding error, either of which
    /// makes the root invalid.
    explicit UicRailTicketData(const Uic9183Block &block);

    void decode(UPERDecoder &decoder);
    bool isValid() const { return !m_block.isNull(); }

private:
    Uic9183Block m_block;
};

} // namespace Fcb
} // namespace Orvane
