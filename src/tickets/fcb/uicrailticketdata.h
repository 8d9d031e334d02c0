#pragma once

#include "orvane_export.h"
#include "tickets/fcb/fcbdocumentdata.h"
#include "tickets/uic9183/uic9183block.h"

// Last: the FCB headers above undefine the component macros at their end.
#include "tickets/fcb/fcbcomponents.h"

namespace Orvane {
namespace Fcb {

/// The flexible-content record "U_FLEX": the root of the decoded tree.
///
/// Valid only for a record of version "13" whose whole payload decoded without error; a record of another version
/// is not decoded.
class ORVANE_EXPORT UicRailTicketData : public ExtensibleSequence<4>
{
    Q_GADGET
public:
    ORVANE_FCB_MANDATORY(Orvane::Fcb::IssuingData, issuingDetail)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::TravelerData, travelerDetail, 3)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::DocumentData>, transportDocument, 2)
    ORVANE_FCB_OPTIONAL(Orvane::Fcb::ControlData, controlDetail, 1)
    ORVANE_FCB_OPTIONAL(QList<Orvane::Fcb::ExtensionData>, extension, 0)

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

// moc reads an included file only once per header, so it keeps the macros for the classes that follow.
#ifndef Q_MOC_RUN
#undef ORVANE_FCB_MANDATORY
#undef ORVANE_FCB_OPTIONAL
#undef ORVANE_FCB_DEFAULT
#undef ORVANE_FCB_PRESENCE_BIT
#endif

} // namespace Fcb
} // namespace Orvane
