/*
 * Makes wallet passes usable to the extraction engine and builds reservations from them. A node
 * holds its pass either as an owned pointer or as a plain one that belongs to the caller;
 * pkPassFromNode hides the difference. The first barcode becomes a child node, whose result must
 * be ready when beforeExtraction runs, because flights are built on top of it. afterExtraction
 * then stamps the pass's identifiers on the results the node has by that time. The helpers that
 * complete events and flights only fill what is still empty, so values already known win over
 * those of the pass.
 */
#include "pkpassdocumentprocessor.h"

#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/reservation.h"
#include "datamodel/text/nameoptimizer.h"
#include "datamodel/text/timefinder.h"
#include "engine/extractordocumentnode.h"
#include "engine/extractordocumentnodefactory.h"
#include "engine/extractorengine.h"
#include "engine/extractorresult.h"
#include "knowledge/airportdb.h"
#include "platform/zuwallet/pass.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

#include <algorithm>

using namespace Orvane;

namespace {
// Puts the context one day before the relevant date, 2024-03-09 for a pass relevant on 2024-03-10,
// so that a search for the next matching day from there can still land on the relevant day.
// Without a valid relevant date the node's context is left as it was.
void setPassContextDate(const ZuWallet::Pass *pass, ExtractorDocumentNode &node)
{
    if (pass->relevantDate().isValid()) {
        node.setContextDateTime(pass->relevantDate().addDays(-1));
    }
}

QString ticketToken(const ZuWallet::Barcode &barcode)
{
    switch (barcode.format()) {
    case ZuWallet::Barcode::QR:
        return QLatin1String("qrCode:") + barcode.message();
    case ZuWallet::Barcode::Aztec:
        return QLatin1String("aztecCode:") + barcode.message();
    // Other formats get no prefix, so the token then does not tell which kind of barcode it came
    // from.
    default:
        return barcode.message();
    }
}

// Binary ticket data travels as Latin-1 text in a pass; as UTF-8 it would no longer be the ticket.
QByteArray barcodePayload(const ZuWallet::Barcode &barcode)
{
    // Latin-1 turns each character up to U+00FF into one byte: U+00E9 becomes E9, where UTF-8
    // would give C3 A9. The encoding name is compared without regard to case.
    if (barcode.messageEncoding().compare(QLatin1String("iso-8859-1"), Qt::CaseInsensitive) == 0) {
        return barcode.message().toLatin1();
    }
    return barcode.message().toUtf8();
}

bool isPlausibleGate(const QString &s)
{
    // "B 12" passes; "See monitors" is too long, and "10:45" fails below on its colon. The empty
    // text needs its own test, as all_of is true for an empty range.
    if (s.isEmpty() || s.size() > 10 || s.count(QLatin1Char(' ')) > 2) {
        return false;
    }
    return std::all_of(
        s.begin(), s.end(), [](QChar c) { return c.isLetter() || c.isDigit() || c == QLatin1Char(' '); });
}

bool namesAirport(const QString &text, KnowledgeDb::IataCode code)
{
    // Keeps a bare three-letter airport code from being taken for a name.
    if (text.size() < 4) {
        return false;
    }
    const auto codes = KnowledgeDb::iataCodesFromName(text);
    // binary_search needs the codes in ascending order. A name shared by several airports still
    // counts as long as the wanted code is among them.
    return std::binary_search(codes.begin(), codes.end(), code);
}

Event completeEvent(Event event, const ZuWallet::Pass *pass)
{
    if (event.name().isEmpty()) {
        event.setName(pass->description());
    }
    const auto relevant = pass->relevantDate();
    if (relevant.isValid() && !event.startDate().isValid()) {
        event.setStartDate(relevant);
        const auto expiration = pass->expirationDate();
        // The expiration serves as the end only on the day of the start and after it: 19:00 with
        // expiration at 23:00 gives an end, expiration on the next day does not. It is considered
        // only when the start was itself taken from the relevant date.
        if (expiration.isValid() && expiration.date() == relevant.date() && expiration > relevant
            && !event.endDate().isValid()) {
            event.setEndDate(expiration);
        }
    }
    const auto locations = pass->locations();
    // Without a location this is a default Place, which can be filled in the same way as an
    // existing one.
    auto place = event.location().value<Place>();
    if (!locations.isEmpty() && !place.geo().isValid()) {
        // Only the first location is used, and its text names the place only if no name is known
        // yet.
        const auto &loc = locations.first();
        place.setGeo(GeoCoordinates(float(loc.latitude()), float(loc.longitude())));
        if (place.name().isEmpty()) {
            place.setName(loc.relevantText());
        }
        event.setLocation(QVariant::fromValue(place));
    }
    return event;
}

// Boarding passes spread times, gate, terminal and airport names over free-form fields.
Flight completeFlight(Flight flight, const ZuWallet::Pass *pass)
{
    TimeFinder timeFinder;
    QString terminal;
    bool terminalSeen = false;
    // Fields are recognized by their key, and the first usable one wins, since later ones find the
    // value set. The order of the tests matters: a key like "boardingGate" is tried as a boarding
    // time first and reaches the gate test only if no time is found in its text.
    for (const auto &field : pass->fields()) {
        const auto key = field.key();
        const auto text = field.value().toString();
        if (!flight.boardingTime().isValid() && key.contains(QLatin1String("boarding"), Qt::CaseInsensitive)) {
            const auto time = timeFinder.findSingularTime(text);
            if (time.isValid()) {
                // The field gives a time of day only; 0001-01-01 merely fills the date part,
                // without which the QDateTime would be invalid.
                flight.setBoardingTime(QDateTime(QDate(1, 1, 1), time));
                continue;
            }
        }
        if (flight.departureGate().isEmpty() && key.contains(QLatin1String("gate"), Qt::CaseInsensitive)
            && isPlausibleGate(text)) {
            flight.setDepartureGate(text);
            continue;
        }
        if (!flight.departureTime().isValid() && key.contains(QLatin1String("departure"), Qt::CaseInsensitive)) {
            const auto time = timeFinder.findSingularTime(text);
            if (time.isValid()) {
                flight.setDepartureTime(QDateTime(QDate(1, 1, 1), time));
                continue;
            }
        }
        // two terminal fields are ambiguous: which one is the departure's is unknown
        if (key.contains(QLatin1String("terminal"), Qt::CaseInsensitive)) {
            // terminalSeen stays set, so a third terminal field cannot bring a value back either.
            terminal = terminalSeen ? QString() : text;
            terminalSeen = true;
        }
    }
    if (flight.departureTerminal().isEmpty() && !terminal.isEmpty()) {
        flight.setDepartureTerminal(terminal);
    }

    auto departure = flight.departureAirport();
    auto arrival = flight.arrivalAirport();
    const KnowledgeDb::IataCode departureCode(departure.iataCode());
    const KnowledgeDb::IataCode arrivalCode(arrival.iataCode());

    // Must follow the loop over the fields, because a boarding time stated there takes precedence.
    // The conversion keeps the instant and changes the clock: 10:00 UTC reads 12:00 at an airport
    // two hours ahead. If the airport's zone is unknown, the relevant date is used as it is.
    if (pass->relevantDate().isValid() && !flight.boardingTime().isValid()) {
        const auto tz = KnowledgeDb::timezoneForAirport(departureCode);
        flight.setBoardingTime(tz.isValid() ? pass->relevantDate().toTimeZone(tz) : pass->relevantDate());
    }

    const auto nameAirport = [](Airport &airport, KnowledgeDb::IataCode code, const ZuWallet::Field &field) {
        // Without a valid code there is nothing to check a candidate name against.
        if (!airport.name().isEmpty() || !code.isValid()) {
            return;
        }
        const auto value = field.value().toString();
        // The value is tried before the label. With value "OSL" and label "Oslo", the value is too
        // short to be a name, so the label is looked up.
        if (namesAirport(value, code)) {
            airport.setName(value);
        } else if (namesAirport(field.label(), code)) {
            airport.setName(field.label());
        }
    };
    // The order of the groups decides between several candidates, as an airport that has its name
    // is not changed again.
    for (const auto &group :
        { pass->headerFields(), pass->primaryFields(), pass->secondaryFields(), pass->auxiliaryFields() }) {
        for (const auto &field : group) {
            nameAirport(departure, departureCode, field);
            nameAirport(arrival, arrivalCode, field);
        }
    }

    const auto locations = pass->locations();
    // A single location is taken for the departure airport; with several, nothing here tells which
    // one that is.
    if (locations.size() == 1 && !departure.geo().isValid()) {
        departure.setGeo(GeoCoordinates(float(locations[0].latitude()), float(locations[0].longitude())));
    }
    // Both airports are local copies, so the names and coordinates found above reach the flight
    // only through these calls.
    flight.setDepartureAirport(departure);
    flight.setArrivalAirport(arrival);

    auto airline = flight.airline();
    if (airline.name().isEmpty()) {
        airline.setName(pass->organizationName());
        flight.setAirline(airline);
    }
    return flight;
}
} // namespace

PkPassDocumentProcessor::PkPassDocumentProcessor()
{
    Internal::registerOwnedPtrType<ZuWallet::Pass>();
    // Scripts read barcodes, locations and fields as gadgets, which needs their types known by id.
    qRegisterMetaType<ZuWallet::Barcode>();
    qRegisterMetaType<ZuWallet::Location>();
    qRegisterMetaType<ZuWallet::Field>();
}

bool PkPassDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    // These four bytes start a ZIP archive's first entry, so other ZIP files are accepted here
    // too; nodeFromData sorts them out by trying to load a pass. The file name alone is also
    // enough.
    return encodedData.startsWith("PK\x03\x04") || fileName.endsWith(QLatin1String(".pkpass"), Qt::CaseInsensitive);
}

ExtractorDocumentNode PkPassDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    const auto pass = ZuWallet::Pass::fromData(encodedData, nullptr);
    if (!pass) {
        return {};
    }
    ExtractorDocumentNode node;
    // The OwnedPtr type marks the pass as the node's own, and releaseContent deletes only content
    // of this type.
    node.setContent(QVariant::fromValue(Internal::OwnedPtr<ZuWallet::Pass>(pass)));
    setPassContextDate(pass, node);
    return node;
}

ExtractorDocumentNode PkPassDocumentProcessor::nodeFromContent(const QVariant &decodedData) const
{
    // Gives null for an object of another class as well as for a value that holds no object.
    const auto pass = qobject_cast<ZuWallet::Pass *>(decodedData.value<QObject *>());
    if (!pass) {
        return {};
    }
    ExtractorDocumentNode node;
    // Stored as a plain pointer: the caller keeps ownership and must keep the pass alive for as
    // long as the node is used.
    node.setContent(QVariant::fromValue(pass));
    setPassContextDate(pass, node);
    return node;
}

void PkPassDocumentProcessor::addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    const auto pass = pkPassFromNode(node);
    if (!pass || !engine) {
        return;
    }
    const auto barcodes = pass->barcodes();
    if (barcodes.isEmpty()) {
        return;
    }
    // The payload goes through the factory like any other raw data, so its bytes must match what
    // the barcode encodes for another processor to recognize them.
    auto child = engine->documentNodeFactory()->createNode(barcodePayload(barcodes.first()));
    node.appendChild(child);
}

// Builds a small JSON object with the reservation type and the ticket, converts it to a typed
// reservation and then completes that from the pass. Passes that are neither boarding passes nor
// event tickets return early, with the node's result untouched.
void PkPassDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto pass = pkPassFromNode(node);
    if (!pass) {
        return;
    }

    QJsonObject obj;
    const auto boardingPass = qobject_cast<const ZuWallet::BoardingPass *>(pass);
    if (boardingPass) {
        switch (boardingPass->transitType()) {
        case ZuWallet::BoardingPass::Air:
            obj.insert(QStringLiteral("@type"), QStringLiteral("FlightReservation"));
            break;
        case ZuWallet::BoardingPass::Bus:
            obj.insert(QStringLiteral("@type"), QStringLiteral("BusReservation"));
            break;
        case ZuWallet::BoardingPass::Train:
            obj.insert(QStringLiteral("@type"), QStringLiteral("TrainReservation"));
            break;
        default:
            break;
        }
    } else if (pass->type() == ZuWallet::Pass::EventTicket) {
        obj.insert(QStringLiteral("@type"), QStringLiteral("EventReservation"));
    } else {
        return;
    }

    const auto barcodes = pass->barcodes();
    if (!barcodes.isEmpty()) {
        QJsonObject ticket;
        ticket.insert(QStringLiteral("@type"), QStringLiteral("Ticket"));
        // Only the first barcode is used, the same one addChildNodes decodes, so ticket and child
        // result belong together.
        ticket.insert(QStringLiteral("ticketToken"), ticketToken(barcodes.first()));
        obj.insert(QStringLiteral("reservedTicket"), ticket);
    }

    auto res = JsonLdDocument::fromJsonSingular(obj);

    // The barcode knows the flight; the pass adds its ticket and fills the gaps. Without exactly one
    // decoded leg there is nothing to lay the pass over, and the children's results stay.
    if (res.userType() == qMetaTypeId<FlightReservation>()) {
        const auto &children = node.childNodes();
        // A pass without a barcode has no child and ends here, as does one whose barcode yields
        // two legs. The first test also guards the access to children[0].
        if (children.size() != 1 || children[0].result().size() != 1) {
            return;
        }
        // The argument order matters: the child's reservation is the base, and the pass's, which
        // so far holds only type and ticket, is laid over it.
        res = QVariant::fromValue(
            JsonLdDocument::apply(children[0].result().result().at(0), res).value<FlightReservation>());
    }

    if (pass->type() == ZuWallet::Pass::EventTicket) {
        // The JSON above sets no reservationFor, so the event starts out empty here and takes its
        // name, times and place from the pass.
        const auto event = completeEvent(JsonLdDocument::readProperty(res, "reservationFor").value<Event>(), pass);
        JsonLdDocument::writeProperty(res, "reservationFor", QVariant::fromValue(event));
    }

    if (pass->type() == ZuWallet::Pass::BoardingPass && boardingPass
        && boardingPass->transitType() == ZuWallet::BoardingPass::Air) {
        const auto flight = completeFlight(JsonLdDocument::readProperty(res, "reservationFor").value<Flight>(), pass);
        auto person = JsonLdDocument::readProperty(res, "underName").value<Person>();
        // Any field may carry the passenger's name, so each is offered in turn, and every call
        // starts from the person the previous one returned.
        for (const auto &field : pass->fields()) {
            person = NameOptimizer::optimizeName(field.valueDisplayString(), person);
        }
        JsonLdDocument::writeProperty(res, "underName", QVariant::fromValue(person));
        JsonLdDocument::writeProperty(res, "reservationFor", QVariant::fromValue(flight));
    }

    // Set, not added: for a flight, res already contains what the barcode's child found.
    node.setResult(ExtractorResult(QVector<QVariant>({ res })));
}

void PkPassDocumentProcessor::afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto pass = pkPassFromNode(node);
    // A pass is identified by the two values together, so with either one missing the results stay
    // as they are.
    if (!pass || pass->passTypeIdentifier().isEmpty() || pass->serialNumber().isEmpty()) {
        return;
    }
    // the date of the document the pass came with, not the one derived from the pass itself
    const auto modified = node.parent().contextDateTime();

    auto results = node.result().jsonLdResult();
    for (auto it = results.begin(); it != results.end(); ++it) {
        // toObject() returns a copy, so the extended object has to be written back through the
        // iterator.
        auto obj = (*it).toObject();
        obj.insert(QStringLiteral("pkpassPassTypeIdentifier"), pass->passTypeIdentifier());
        obj.insert(QStringLiteral("pkpassSerialNumber"), pass->serialNumber());
        if (modified.isValid()) {
            obj.insert(QStringLiteral("modifiedTime"), modified.toString(Qt::ISODate));
        }
        *it = obj;
    }
    node.setResult(ExtractorResult(results));
}

QJSValue PkPassDocumentProcessor::contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const
{
    const auto pass = pkPassFromNode(node);
    if (!pass || !engine) {
        return {};
    }
    // The node frees the pass (or its caller does): the script engine's collector must never.
    QQmlEngine::setObjectOwnership(pass, QQmlEngine::CppOwnership);
    // newQObject takes over an object without a parent unless its ownership was set explicitly
    // before, so the call above has to come first.
    return engine->newQObject(pass);
}

void PkPassDocumentProcessor::releaseContent(ExtractorDocumentNode &node) const
{
    const auto content = node.content();
    // Plain pointers belong to whoever gave them to nodeFromContent and are left alone. Once an
    // owned pass is deleted, pointers obtained from pkPassFromNode and script objects made from it
    // must no longer be used.
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<ZuWallet::Pass>>()) {
        delete content.value<Internal::OwnedPtr<ZuWallet::Pass>>().get();
    }
}

// The returned pointer is borrowed in both cases and must not be deleted by the caller. Content of
// any other type gives null, which the callers check for.
ZuWallet::Pass *PkPassDocumentProcessor::pkPassFromNode(const ExtractorDocumentNode &node)
{
    const auto content = node.content();
    if (content.userType() == qMetaTypeId<ZuWallet::Pass *>()) {
        return content.value<ZuWallet::Pass *>();
    }
    if (content.userType() == qMetaTypeId<Internal::OwnedPtr<ZuWallet::Pass>>()) {
        return content.value<Internal::OwnedPtr<ZuWallet::Pass>>().get();
    }
    return nullptr;
}
