// UIC 918.3 containers: the outer header, inflation, the record chain, and every record type read on its own
// (header, ticket layout, the vendor records), as the document processor and scripts reach them.
#include "fuzzsupport.h"

#include "tickets/uic9183/uic9183head.h"
#include "tickets/uic9183/uic9183parser.h"
#include "tickets/uic9183/vendor0080blblock.h"
#include "tickets/uic9183/vendor0080vublock.h"
#include "tickets/uic9183/vendor1154utblock.h"

using namespace Orvane;

// Screens the input, parses the container and walks its record chain. The id of each record
// selects the matching typed view, whose properties and nested blocks or fields are then read.
// Fixed caps limit the loops over records, fields, orders, tickets and sub-blocks, whatever counts
// the input claims.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    // Registered once, before the first input, so that Qt's meta-type system knows both value
    // types when properties are read.
    qRegisterMetaType<Uic9183TicketLayoutField>();
    qRegisterMetaType<Vendor0080BLOrderBlock>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    if (!Uic9183Parser::maybeUic9183(input)) {
        return 0;
    }
    Uic9183Parser parser;
    // Set before parsing and before any property is read, so both see the same reference date.
    parser.setContextDate(Fuzz::contextDate());
    parser.parse(input);
    // Read ahead of the validity check, so that the header getters also run on containers that
    // turn out invalid.
    const auto header = parser.header();
    (void)header.messageType();
    (void)header.signerCompanyCode();
    (void)header.signatureKeyId();
    if (!parser.isValid()) {
        return 0;
    }
    Fuzz::readProperties(&Uic9183Parser::staticMetaObject, &parser);

    // A record chain is bounded by the inflated payload; the count only keeps a hostile one cheap.
    int count = 0;
    // A null block ends the chain; otherwise the walk stops after 64 records.
    for (auto block = parser.firstBlock(); !block.isNull() && count < 64; block = block.nextBlock(), ++count) {
        (void)block.version();
        (void)block.contentText();
        (void)parser.block(QString::fromLatin1(block.name(), 6));
        // At most one branch runs for a record. One that matches no id has still had its version,
        // its text and the lookup by name exercised above.
        if (block.isA(Uic9183Head::RecordId)) {
            const Uic9183Head head(block);
            Fuzz::readProperties(&Uic9183Head::staticMetaObject, &head);
        } else if (block.isA(Uic9183TicketLayout::RecordId)) {
            const Uic9183TicketLayout layout(block);
            Fuzz::readProperties(&Uic9183TicketLayout::staticMetaObject, &layout);
            (void)layout.text(0, 0, 80, 24);
            (void)layout.containedFields(1, 1, 40, 10);
            int fields = 0;
            // Fields are followed one to the next until a null one, or until 256 have been read.
            for (auto field = layout.firstField(); !field.isNull() && fields < 256; field = field.next(), ++fields) {
                Fuzz::readProperties(&Uic9183TicketLayoutField::staticMetaObject, &field);
            }
        } else if (block.isA(Vendor0080BLBlock::RecordId)) {
            const Vendor0080BLBlock bl(block);
            Fuzz::readProperties(&Vendor0080BLBlock::staticMetaObject, &bl);
            // Both arguments are int, so a count of zero or less skips the loop; a count of 40
            // reads orders 0 to 15.
            for (int i = 0; i < std::min(bl.orderBlockCount(), 16); ++i) {
                const auto order = bl.orderBlock(i);
                Fuzz::readProperties(&Vendor0080BLOrderBlock::staticMetaObject, &order);
            }
            int subs = 0;
            for (auto sub = bl.firstBlock(); !sub.isNull() && subs < 256; sub = sub.nextBlock(), ++subs) {
                (void)sub.toString();
            }
            (void)bl.findSubBlock(QStringLiteral("009"));
        } else if (block.isA(Vendor0080VUBlock::RecordId)) {
            const Vendor0080VUBlock vu(block);
            // The common data and the ticket data come as pointers that are tested for null before
            // use, and nothing here frees them.
            if (const auto common = vu.commonData()) {
                Fuzz::readProperties(&Vendor0080VUCommonData::staticMetaObject, common);
                // The count is unsigned, hence 16u, and the cap is applied before the cast: a huge
                // count becomes 16 and never a negative int.
                for (int i = 0; i < int(std::min(common->numberOfTickets(), 16u)); ++i) {
                    if (const auto ticket = vu.ticketData(i)) {
                        Fuzz::readProperties(&Vendor0080VUTicketData::staticMetaObject, ticket);
                    }
                }
            }
        } else if (block.isA(Vendor1154UTBlock::RecordId)) {
            const Vendor1154UTBlock ut(block);
            int subs = 0;
            // Same pattern as the sub-block loop above: a null block or 256 rounds end it.
            for (auto sub = ut.firstBlock(); !sub.isNull() && subs < 256; sub = sub.nextBlock(), ++subs) {
                (void)sub.toString();
            }
            (void)ut.findSubBlock(QStringLiteral("KJ"));
        }
    }
    return 0;
}
