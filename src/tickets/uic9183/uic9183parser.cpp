/*
 * Inflates the payload of a UIC 918.3 message and answers questions about the ticket from the
 * records inside. parse() has to run first; it clears the state and stores the raw message and the
 * payload. Records are then found by walking the blocks, decoded on first use and kept in slots of
 * the private object. A ticket property is looked up in several records in a fixed order, mostly
 * returning at the first usable one. Stations differ: they are built up in layers, where a later
 * record overwrites what an earlier one has set.
 */
#include "uic9183parser.h"
#include "uic9183parser_p.h"

#include "uic9183fcbutil.h"
#include "uic9183head.h"
#include "vendor0080blblock.h"
#include "vendor0080vublock.h"
#include "vendor1154utblock.h"

#include "datamodel/logging.h"
#include "datamodel/text/numericdatetime_p.h"
#include "tickets/fcb/uicrailticketdata.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

using namespace Orvane;

namespace {
// One fixed buffer and one inflate call; longer payloads are cut here.
constexpr int MaximumPayloadSize = 4096;

// Renfe (1071) writes a U_HEAD one byte too long and a U_TLAY with a one-digit version, a layout standard
// off by one byte and a stray byte in its first field.
void repairRenfeLayout(QByteArray &payload)
{
    // The size test comes first and covers the two index reads. The head claims 53 bytes, yet the
    // next record starts at 54, and the extra blank sits at 36, which is content offset 24, where
    // the issuing time should begin.
    if (payload.size() <= 600 || !payload.startsWith("U_HEAD0100531071") || payload[54] != 'U' || payload[36] != ' ') {
        return;
    }
    qCWarning(logCategory) << "Applying Renfe workaround for broken UIC 913.8 content...";
    payload.remove(36, 1);

    // Searched after the removal above, so the position already fits the shortened payload.
    const int e = payload.indexOf("U_TLAY00");
    // The edits below reach up to e + 20 after the insertion: leave a payload too short for them alone.
    if (e < 0 || payload.size() + 1 < e + 21 || payload.mid(e + 12, 4) == "RCT2") {
        // A layout that already has "RCT2" in its place needs no repair.
        return;
    }
    // The three edits depend on this order, since the later offsets count the inserted byte.
    // "U_TLAY00" becomes "U_TLAY01" followed by the old second zero, which now opens the length
    // field. One byte goes in and one comes out, so the payload keeps its size.
    payload.insert(e + 7, '1');
    payload.replace(e + 12, 4, "RCT2");
    payload.remove(e + 20, 1);
    qCDebug(logCategory) << payload;
}
// The first transport document, when it is one of the three kinds the ticket properties look at.
struct FirstDocument
{
    // as() refers into this variant, so its result must not outlive the FirstDocument.
    QVariant ticket;
    bool isReservation() const { return ticket.userType() == qMetaTypeId<Fcb::ReservationData>(); }
    bool isOpenTicket() const { return ticket.userType() == qMetaTypeId<Fcb::OpenTicketData>(); }
    bool isPass() const { return ticket.userType() == qMetaTypeId<Fcb::PassData>(); }
    bool isValid() const { return isReservation() || isOpenTicket() || isPass(); }
    // The document in place, without copying it out of the variant; T is the kind tested for.
    template <typename T> const T &as() const { return *static_cast<const T *>(ticket.constData()); }
    // The members common to the three kinds.
    template <typename F> auto visit(F f) const
    {
        if (isReservation()) {
            return f(as<Fcb::ReservationData>());
        }
        if (isOpenTicket()) {
            return f(as<Fcb::OpenTicketData>());
        }
        // The pass is what remains after the two tests, so isValid() has to hold before visit() is
        // called. The return type is deduced, so f must give the same type for all three kinds.
        return f(as<Fcb::PassData>());
    }
};

FirstDocument firstDocument(const Fcb::UicRailTicketData &fcb)
{
    if (!fcb.isValid() || fcb.transportDocument.isEmpty()) {
        return {};
    }
    FirstDocument doc { fcb.transportDocument.first().ticket };
    // Other kinds of document become an empty value, which lets callers get by with isValid().
    return doc.isValid() ? doc : FirstDocument {};
}

// Through found a caller can tell a missing sub-block from one with empty text; both return an
// empty string.
QString subBlockText(const Vendor0080BLBlock &bl, const char *id, bool *found = nullptr)
{
    const auto sub = bl.findSubBlock(id);
    if (found) {
        *found = !sub.isNull();
    }
    return sub.isNull() ? QString() : sub.toString();
}

// Record "118199": JSON whose members hold two-digit-year times.
QDateTime time118199(const Uic9183Block &block, const char *member)
{
    if (block.isNull()) {
        return {};
    }
    // The content has no terminating NUL, so its length is passed explicitly.
    const auto doc = QJsonDocument::fromJson(QByteArray(block.content(), block.contentSize()));
    auto dt = NumericDateTime::toDateTime(
        doc.object().value(QLatin1String(member)).toString(), QStringLiteral("yyMMddhhmm"));
    if (!dt.isValid()) {
        return {};
    }
    // A two-digit year can be read into the last century: 1923 becomes 2023.
    if (dt.date().year() < 2000) {
        dt = dt.addYears(100);
    }
    // Only relabels the time as UTC; the clock digits stay as they were written.
    dt.setTimeSpec(Qt::UTC);
    return dt;
}

// The last 7 digits of an IBNR template replaced by the sub-block's text.
QString ibnrFromTemplate(const QString &text)
{
    // The text "105" replaces the last three digits and gives "ibnr:8000105". It must have at most
    // 7 characters, or it would run into the "ibnr:" prefix; outboundStation() checks that.
    QString id = QStringLiteral("ibnr:8000000");
    id.replace(id.size() - text.size(), text.size(), text);
    return id;
}
} // namespace

Uic9183Parser::Uic9183Parser()
    : d(new Uic9183ParserPrivate)
{ }

// The copy operations and the destructor are defined here because uic9183parser_p.h, which this
// source includes, has the private type.
Uic9183Parser::Uic9183Parser(const Uic9183Parser &) = default;
Uic9183Parser::~Uic9183Parser() = default;
Uic9183Parser &Uic9183Parser::operator=(const Uic9183Parser &) = default;

void Uic9183Parser::parse(const QByteArray &data)
{
    // Done before any check, so a message that fails to parse leaves nothing of the previous one
    // behind.
    d->clear();

    const Uic9183Header header(data);
    if (!header.isValid()) {
        return;
    }
    // Kept even if inflating fails below: rawData() and header() then still answer, while
    // isValid() is false.
    d->data = data;

    const int offset = header.compressedMessageOffset();
    QByteArray payload(MaximumPayloadSize, Qt::Uninitialized);
    z_stream stream {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + offset));
    // All bytes behind the header are offered, as zlib finds the end of the stream itself; the
    // message's own length field is not consulted.
    stream.avail_in = uInt(data.size() - offset);
    stream.next_out = reinterpret_cast<Bytef *>(payload.data());
    stream.avail_out = uInt(payload.size());

    int result = inflateInit(&stream);
    if (result == Z_OK) {
        result = inflate(&stream, Z_NO_FLUSH);
    }
    // Z_OK without the end of the stream is accepted too, so a payload that fills the buffer is
    // kept as far as it was inflated.
    if (result != Z_OK && result != Z_STREAM_END) {
        qCWarning(logCategory) << "UIC 918.3 payload zlib decompression failed"
                               << (stream.msg ? stream.msg : zError(result));
        inflateEnd(&stream);
        return;
    }
    inflateEnd(&stream);
    // Cuts off the uninitialized rest of the buffer: with 596 bytes left unused, 3500 remain.
    payload.truncate(MaximumPayloadSize - int(stream.avail_out));
    // Has to happen before the payload is stored, because blocks refer to it by offset.
    repairRenfeLayout(payload);
    d->payload = payload;
}

void Uic9183Parser::setContextDate(const QDateTime &) { }

bool Uic9183Parser::isValid() const
{
    return !d->payload.isEmpty();
}

QByteArray Uic9183Parser::rawData() const
{
    return d->data;
}

Uic9183Header Uic9183Parser::header() const
{
    return Uic9183Header(d->data);
}

Uic9183Block Uic9183Parser::firstBlock() const
{
    return Uic9183Block(d->payload, 0);
}

Uic9183Block Uic9183Parser::findBlock(const char *id) const
{
    // A non-null block is at least 12 bytes long, so each step moves forward and the walk ends. Of
    // several records with the same id the first one wins.
    for (auto block = firstBlock(); !block.isNull(); block = block.nextBlock()) {
        if (block.isA(id)) {
            return block;
        }
    }
    return {};
}

bool Uic9183Parser::maybeUic9183(const QByteArray &data)
{
    return Uic9183Header(data).isValid();
}

namespace {
// The record in @p slot, looked up and decoded on the first call after a parse.
template <typename T> const T &cached(std::optional<T> &slot, const Uic9183Parser &parser)
{
    // A missing record is remembered as well: the slot then holds an invalid one built from a null
    // block, and the payload is not searched again. The reference points into the slot and must
    // not be used across another parse().
    if (!slot) {
        slot.emplace(parser.findBlock(T::RecordId));
    }
    return *slot;
}
} // namespace

const Uic9183Head &Uic9183Parser::headRecord() const
{
    return cached(d->head, *this);
}

const Uic9183TicketLayout &Uic9183Parser::layoutRecord() const
{
    return cached(d->layout, *this);
}

const Fcb::UicRailTicketData &Uic9183Parser::fcbRecord() const
{
    return cached(d->fcb, *this);
}

const Vendor0080BLBlock &Uic9183Parser::vendor0080BLRecord() const
{
    return cached(d->vendor0080BL, *this);
}

Fcb::UicRailTicketData Uic9183Parser::flexibleContent() const
{
    return fcbRecord();
}

QString Uic9183Parser::pnr() const
{
    const auto &head = headRecord();
    // A valid head settles the result, even with an empty key; the flexible content is asked only
    // without one.
    if (head.isValid()) {
        const auto key = head.ticketKey().trimmed();
        switch (head.issuerCompanyCodeNumeric()) {
        case 80:
            // DB appends a dash and a digit to the six-character booking code, or "0101" to a nine-character one.
            if ((key.size() == 8 || key.size() == 9) && key[6] == QLatin1Char('-') && key[7].isDigit()) {
                // "ABC123-1" gives "ABC123".
                return key.left(6);
            }
            // Nine characters of booking code and the four of "0101" make 13.
            if (key.size() == 13 && key.endsWith(QLatin1String("0101"))) {
                return key.left(9);
            }
            return key;
        case 1088:
        case 1184:
            // These two issuers append an underscore and a digit to seven characters: "ABCDEFG_1"
            // gives "ABCDEFG".
            if (key.size() == 9 && key[7] == QLatin1Char('_') && key[8].isDigit()) {
                return key.left(7);
            }
            return key;
        default:
            return key;
        }
    }
    const auto &fcb = fcbRecord();
    if (fcb.isValid()) {
        // The issuer's booking code comes before the reference of the first document, and there
        // the text form comes before the number.
        if (!fcb.issuingDetail.issuerPNR.isEmpty()) {
            return Uic9183FcbUtil::ia5ToString(fcb.issuingDetail.issuerPNR);
        }
        const auto doc = firstDocument(fcb);
        if (doc.isValid()) {
            const auto reference = doc.visit([](const auto &t) {
                if (!t.referenceIA5.isEmpty()) {
                    return Uic9183FcbUtil::ia5ToString(t.referenceIA5);
                }
                return t.referenceNumIsSet() ? QString::number(t.referenceNum) : QString();
            });
            if (!reference.isEmpty()) {
                return reference;
            }
        }
    }
    return {};
}

QString Uic9183Parser::name() const
{
    const auto doc = firstDocument(fcbRecord());
    if (doc.isValid()) {
        const auto name
            = doc.visit([](const auto &t) { return t.tariffs.isEmpty() ? QString() : t.tariffs.first().tariffDesc; });
        // An empty description does not count, so the search goes on with the vendor record.
        if (!name.isEmpty()) {
            return name;
        }
    }
    const auto &bl = vendor0080BLRecord();
    if (bl.isValid()) {
        bool found = false;
        const auto text = subBlockText(bl, "001", &found);
        // Presence decides here, not content: an empty "001" sub-block still ends the search.
        if (found) {
            return text;
        }
    }
    const auto rct2 = rct2Ticket();
    if (rct2.isValid()) {
        return rct2.title();
    }
    return {};
}

QString Uic9183Parser::carrierId() const
{
    const auto &head = headRecord();
    if (head.isValid()) {
        return head.issuerCompanyCodeString();
    }
    const auto &fcb = fcbRecord();
    if (fcb.isValid()) {
        // The numeric issuer is preferred; the text form is read only when no number is set.
        if (fcb.issuingDetail.issuerNumIsSet()) {
            return QString::number(fcb.issuingDetail.issuerNum);
        }
        if (fcb.issuingDetail.issuerIA5IsSet()) {
            return Uic9183FcbUtil::ia5ToString(fcb.issuingDetail.issuerIA5);
        }
    }
    // Last resort: the signer named in the outer header, which can be read without any record.
    return header().signerCompanyCode();
}

Organization Uic9183Parser::issuer() const
{
    Organization org;
    org.setIdentifier(QLatin1String("uic:") + carrierId());
    const auto &fcb = fcbRecord();
    if (fcb.isValid() && fcb.issuingDetail.issuerNameIsSet()) {
        org.setName(fcb.issuingDetail.issuerName);
    }
    return org;
}

QDateTime Uic9183Parser::validFrom() const
{
    const auto &fcb = fcbRecord();
    const auto doc = firstDocument(fcb);
    if (doc.isValid()) {
        // The flexible content counts its dates from the issuing time, so the getters below need
        // it.
        const auto issued = fcb.issuingDetail.issueingDateTime();
        // A reservation has its departure as the start of validity, while open tickets and passes
        // carry a period of their own.
        if (doc.isReservation()) {
            return doc.as<Fcb::ReservationData>().departureDateTime(issued);
        }
        if (doc.isOpenTicket()) {
            return doc.as<Fcb::OpenTicketData>().validFrom(issued);
        }
        return doc.as<Fcb::PassData>().validFrom(issued);
    }
    const auto &bl = vendor0080BLRecord();
    // With several order blocks there is no single period, so the search moves on to the other
    // records.
    if (bl.isValid() && bl.orderBlockCount() == 1) {
        return QDateTime(bl.orderBlock(0).validFrom(), QTime(0, 0));
    }
    const auto dt = time118199(findBlock("118199"), "V");
    if (dt.isValid()) {
        return dt;
    }
    const auto &ut = cached(d->vendor1154UT, *this);
    if (ut.isValid()) {
        const auto sub = ut.findSubBlock("OD");
        // Once the sub-block exists its text is final: if it does not parse, the later sources are
        // not tried.
        if (!sub.isNull()) {
            return NumericDateTime::toDateTime(sub.toString(), QStringLiteral("dd.MM.yyyy hh:mm"));
        }
    }
    const auto rct2 = rct2Ticket();
    if (rct2.isValid()) {
        const auto day = rct2.firstDayOfValidity();
        // Both signs are needed, since a ticket may really start on 1 January; one that also names
        // a departure station keeps that day.
        if (day.month() == 1 && day.day() == 1 && rct2.outboundDepartureStation().isEmpty()) {
            // Some railways print only the year as the first day of validity and the real start as the departure.
            const auto departure = rct2.outboundDepartureTime();
            if (departure.isValid()) {
                return departure;
            }
        }
        // A day without a time counts from its first minute; validUntil() uses 23:59:59 in the
        // same way.
        return QDateTime(day, QTime(0, 0));
    }
    return {};
}

QDateTime Uic9183Parser::validUntil() const
{
    const auto &fcb = fcbRecord();
    const auto doc = firstDocument(fcb);
    if (doc.isValid()) {
        const auto issued = fcb.issuingDetail.issueingDateTime();
        // Mirrors validFrom(): the arrival ends a reservation.
        if (doc.isReservation()) {
            return doc.as<Fcb::ReservationData>().arrivalDateTime(issued);
        }
        if (doc.isOpenTicket()) {
            return doc.as<Fcb::OpenTicketData>().validUntil(issued);
        }
        return doc.as<Fcb::PassData>().validUntil(issued);
    }
    const auto &bl = vendor0080BLRecord();
    if (bl.isValid() && bl.orderBlockCount() == 1) {
        // The last day is still valid, so the time is set to its final second.
        return QDateTime(bl.orderBlock(0).validTo(), QTime(23, 59, 59));
    }
    const auto dt = time118199(findBlock("118199"), "B");
    if (dt.isValid()) {
        return dt;
    }
    const auto &ut = cached(d->vendor1154UT, *this);
    if (ut.isValid()) {
        const auto sub = ut.findSubBlock("DO");
        if (!sub.isNull()) {
            return NumericDateTime::toDateTime(sub.toString(), QStringLiteral("dd.MM.yyyy hh:mm"));
        }
    }
    const auto rct2 = rct2Ticket();
    if (rct2.isValid()) {
        const auto text = ticketLayout().text(3, 1, 36, 1).trimmed();
        // The end date is what follows the last blank or dash: "dd.MM.yyyy - dd.MM.yyyy" yields
        // the second date, with or without blanks around the dash.
        const int e = std::max(text.lastIndexOf(QLatin1Char(' ')), text.lastIndexOf(QLatin1Char('-')));
        // No separator gives -1, so the field holds no period and the arrival time is used
        // instead.
        if (e <= 0) {
            return rct2.outboundArrivalTime();
        }
        return QDateTime(NumericDateTime::toDate(text.mid(e + 1), QStringLiteral("dd.MM.yyyy")), QTime(23, 59, 59));
    }
    return {};
}

Person Uic9183Parser::person() const
{
    const auto &fcb = fcbRecord();
    // With several travelers no single one can stand for the ticket, so the other records are
    // tried.
    if (fcb.isValid() && fcb.travelerDetailIsSet() && fcb.travelerDetail.traveler.size() == 1) {
        const auto &traveler = fcb.travelerDetail.traveler.first();
        if (traveler.firstNameIsSet() || traveler.lastNameIsSet()) {
            Person p;
            // trimmed() removes the joining blank when either of the two names is empty.
            p.setGivenName((traveler.firstName + QLatin1Char(' ') + traveler.secondName).trimmed());
            p.setFamilyName(traveler.lastName);
            return p;
        }
    }
    const auto &bl = vendor0080BLRecord();
    if (bl.isValid()) {
        bool found = false;
        const auto names = subBlockText(bl, "028", &found);
        const int hash = names.indexOf(QLatin1Char('#'));
        // The "028" text holds given and family name around a '#'. Without that sign it cannot be
        // split, and the undivided name in "023" is used.
        if (found && hash >= 0) {
            Person p;
            p.setGivenName(names.left(hash));
            p.setFamilyName(names.mid(hash + 1));
            return p;
        }
        const auto name = subBlockText(bl, "023", &found);
        if (found) {
            Person p;
            p.setName(name);
            return p;
        }
    }
    const auto &ut = cached(d->vendor1154UT, *this);
    if (ut.isValid()) {
        const auto sub = ut.findSubBlock("KJ");
        if (!sub.isNull()) {
            Person p;
            p.setName(sub.toString());
            return p;
        }
    }
    const auto rct2 = rct2Ticket();
    if (rct2.isValid() && !rct2.passengerName().isEmpty()) {
        Person p;
        p.setName(rct2.passengerName());
        return p;
    }
    return {};
}

namespace {
enum class End { Departure, Arrival };

// The records a station is read from.
struct StationSources
{
    Rct2Ticket rct2;
    // Refers to the parser's cached record, so a StationSources is meant for the duration of one
    // call.
    const Vendor0080BLBlock &bl;
    FirstDocument doc;
};

// Builds the station in layers: the printed layout first, then the vendor record, then the
// flexible content. A later layer replaces what it has, so a name can remain from one record while
// the identifier comes from another.
TrainStation outboundStation(const StationSources &sources, End end)
{
    const bool departure = end == End::Departure;
    TrainStation station;
    const auto &rct2 = sources.rct2;
    if (rct2.isValid()) {
        station.setName(departure ? rct2.outboundDepartureStation() : rct2.outboundArrivalStation());
    }
    const auto &bl = sources.bl;
    if (bl.isValid()) {
        bool found = false;
        const auto name = subBlockText(bl, departure ? "015" : "016", &found);
        if (found) {
            station.setName(name);
        }
        const auto sub = bl.findSubBlock(departure ? "035" : "036");
        // Longer content would not fit into the seven digits that ibnrFromTemplate() replaces.
        if (!sub.isNull() && sub.contentSize() <= 7) {
            station.setIdentifier(ibnrFromTemplate(sub.toString()));
        }
    }
    const auto &doc = sources.doc;
    if (doc.isValid()) {
        // A generic lambda, because reservation and open ticket are different types with the same
        // station members. A pass is not handled, so it leaves the result of the earlier layers.
        const auto set = [&](const auto &t) {
            station.setName(departure ? t.fromStationNameUTF8 : t.toStationNameUTF8);
            station.setIdentifier(departure ? Uic9183FcbUtil::stationFromFcb(
                                      t.stationCodeTable, t.fromStationNum, t.fromStationIA5, t.fromStationNumIsSet())
                                            : Uic9183FcbUtil::stationFromFcb(t.stationCodeTable, t.toStationNum,
                                                t.toStationIA5, t.toStationNumIsSet()));
        };
        if (doc.isReservation()) {
            set(doc.as<Fcb::ReservationData>());
        } else if (doc.isOpenTicket()) {
            set(doc.as<Fcb::OpenTicketData>());
        }
        // Has to come after the identifier is set. An "ibnr:" identifier from the vendor record
        // does not match its prefix and stays.
        Uic9183FcbUtil::applyUic80Country(station);
    }
    return station;
}

// Works in the same layers as outboundStation(), but often has just a name to go by. It then
// borrows the identifier of the opposite outbound station, provided that both names are equal.
TrainStation returnStation(const StationSources &sources, End end)
{
    const bool departure = end == End::Departure;
    TrainStation station;
    const auto &rct2 = sources.rct2;
    if (rct2.isValid()) {
        station.setName(departure ? rct2.returnDepartureStation() : rct2.returnArrivalStation());
    }
    // The return leaves from where the outbound journey arrived.
    const auto opposite = outboundStation(sources, departure ? End::Arrival : End::Departure);
    const auto &bl = sources.bl;
    if (bl.isValid()) {
        bool found = false;
        const auto name = subBlockText(bl, departure ? "017" : "018", &found);
        if (found) {
            station.setName(name);
        }
        // The two sub-blocks read here give a name only; the equal name is what justifies taking
        // over the identifier.
        if (opposite.name() == station.name()) {
            station.setIdentifier(opposite.identifier());
        }
    }
    const auto &doc = sources.doc;
    if (doc.isValid()) {
        if (doc.isOpenTicket()) {
            const auto &open = doc.as<Fcb::OpenTicketData>();
            // Without an included return the names from the earlier layers stay as they are.
            if (open.returnIncluded) {
                if (open.returnDescriptionIsSet()) {
                    const auto &r = open.returnDescription;
                    station.setName(departure ? r.fromStationNameUTF8 : r.toStationNameUTF8);
                    // The return description is read with the code table of the open ticket
                    // itself.
                    station.setIdentifier(departure ? Uic9183FcbUtil::stationFromFcb(open.stationCodeTable,
                                              r.fromStationNum, r.fromStationIA5, r.fromStationNumIsSet())
                                                    : Uic9183FcbUtil::stationFromFcb(open.stationCodeTable,
                                                        r.toStationNum, r.toStationIA5, r.toStationNumIsSet()));
                } else if (opposite.name() == station.name()) {
                    station.setIdentifier(opposite.identifier());
                }
            }
        }
        Uic9183FcbUtil::applyUic80Country(station);
    }
    return station;
}
} // namespace

namespace {
// A station kept from its first read after a parse.
template <typename F> const TrainStation &cachedStation(std::optional<TrainStation> &slot, F compute)
{
    // The function runs only while the slot is empty, so later reads skip collecting the sources
    // as well as combining them.
    if (!slot) {
        slot.emplace(compute());
    }
    return *slot;
}
} // namespace

TrainStation Uic9183Parser::outboundDepartureStation() const
{
    return cachedStation(d->outboundDeparture, [this] {
        return outboundStation({ rct2Ticket(), vendor0080BLRecord(), firstDocument(fcbRecord()) }, End::Departure);
    });
}

TrainStation Uic9183Parser::outboundArrivalStation() const
{
    return cachedStation(d->outboundArrival, [this] {
        return outboundStation({ rct2Ticket(), vendor0080BLRecord(), firstDocument(fcbRecord()) }, End::Arrival);
    });
}

TrainStation Uic9183Parser::returnDepartureStation() const
{
    return cachedStation(d->returnDeparture, [this] {
        return returnStation({ rct2Ticket(), vendor0080BLRecord(), firstDocument(fcbRecord()) }, End::Departure);
    });
}

TrainStation Uic9183Parser::returnArrivalStation() const
{
    return cachedStation(d->returnArrival, [this] {
        return returnStation({ rct2Ticket(), vendor0080BLRecord(), firstDocument(fcbRecord()) }, End::Arrival);
    });
}

QString Uic9183Parser::seatingType() const
{
    const auto &fcb = fcbRecord();
    // Several documents may differ in class, so the first one speaks for the ticket only when it
    // is alone.
    if (fcb.isValid() && fcb.transportDocument.size() == 1) {
        const auto doc = firstDocument(fcb);
        if (doc.isValid()) {
            return doc.visit([](const auto &t) { return Uic9183FcbUtil::fcbClassCodeToString(t.classCode); });
        }
    }
    const auto &bl = vendor0080BLRecord();
    if (bl.isValid()) {
        bool found = false;
        const auto text = subBlockText(bl, "014", &found);
        if (found) {
            // "S2" gives "2"; text without the leading S is passed on whole.
            return text.startsWith(QLatin1Char('S')) ? text.right(1) : text;
        }
    }
    const auto rct2 = rct2Ticket();
    if (rct2.isValid()) {
        return rct2.outboundClass();
    }
    return {};
}

Uic9183TicketLayout Uic9183Parser::ticketLayout() const
{
    return layoutRecord();
}

QVariant Uic9183Parser::ticketLayoutVariant() const
{
    const auto layout = ticketLayout();
    // An invalid layout becomes an empty variant, so a caller can test the variant alone.
    return layout.isValid() ? QVariant::fromValue(layout) : QVariant();
}

Rct2Ticket Uic9183Parser::rct2Ticket() const
{
    // A new one for each caller: a context date set on it must not reach the next reader.
    Rct2Ticket rct2(layoutRecord());
    rct2.setContextHead(findBlock(Uic9183Head::RecordId));
    return rct2;
}

QVariant Uic9183Parser::rct2TicketVariant() const
{
    const auto rct2 = rct2Ticket();
    return rct2.isValid() ? QVariant::fromValue(rct2) : QVariant();
}

namespace {
template <typename T> QVariant typedBlock(const T &record)
{
    return record.isValid() ? QVariant::fromValue(record) : QVariant();
}
} // namespace

QVariant Uic9183Parser::block(const QString &name) const
{
    // Record ids have six characters, and isA() compares just that many, so a longer name could
    // otherwise match by its beginning.
    if (name.size() != 6 || d->payload.isEmpty()) {
        return {};
    }
    // Known ids return their decoded record from the cache, or an empty variant if it is missing
    // or malformed.
    if (name == QLatin1String(Uic9183Head::RecordId)) {
        return typedBlock(headRecord());
    }
    if (name == QLatin1String(Uic9183TicketLayout::RecordId)) {
        return typedBlock(layoutRecord());
    }
    if (name == QLatin1String(Fcb::UicRailTicketData::RecordId)) {
        return typedBlock(fcbRecord());
    }
    if (name == QLatin1String(Vendor0080BLBlock::RecordId)) {
        return typedBlock(vendor0080BLRecord());
    }
    if (name == QLatin1String(Vendor0080VUBlock::RecordId)) {
        return typedBlock(cached(d->vendor0080VU, *this));
    }
    if (name == QLatin1String(Vendor1154UTBlock::RecordId)) {
        return typedBlock(cached(d->vendor1154UT, *this));
    }
    // For other ids the variant holds the raw block, and a null block if there is none, so callers
    // have to check isNull() here.
    return QVariant::fromValue(findBlock(name.toUtf8().constData()));
}
