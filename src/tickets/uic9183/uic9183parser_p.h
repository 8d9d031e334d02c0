#pragma once

#include "uic9183head.h"
#include "uic9183ticketlayout.h"
#include "vendor0080blblock.h"
#include "vendor0080vublock.h"
#include "vendor1154utblock.h"

#include "datamodel/place.h"
#include "tickets/fcb/uicrailticketdata.h"

#include <QByteArray>
#include <QSharedData>

#include <optional>

namespace Orvane {

class Uic9183ParserPrivate : public QSharedData
{
public:
    /// The message that passed the last header check.
    QByteArray data;
    /// The inflated record blocks.
    QByteArray payload;

    // Each record is looked up and decoded on first use and kept until the next parse, so that reading every
    // property decodes the flexible content once and a broken record is reported once.
    std::optional<Uic9183Head> head;
    std::optional<Uic9183TicketLayout> layout;
    std::optional<Fcb::UicRailTicketData> fcb;
    std::optional<Vendor0080BLBlock> vendor0080BL;
    std::optional<Vendor0080VUBlock> vendor0080VU;
    std::optional<Vendor1154UTBlock> vendor1154UT;
    // The stations are drawn from up to three records each time: kept as well, read once by the processor and
    // again by scripts.
    std::optional<TrainStation> outboundDeparture;
    std::optional<TrainStation> outboundArrival;
    std::optional<TrainStation> returnDeparture;
    std::optional<TrainStation> returnArrival;

    void clear()
    {
        data.clear();
        payload.clear();
        head.reset();
        layout.reset();
        fcb.reset();
        vendor0080BL.reset();
        vendor0080VU.reset();
        vendor1154UT.reset();
        outboundDeparture.reset();
        outboundArrival.reset();
        returnDeparture.reset();
        returnArrival.reset();
    }
};

} // namespace Orvane
