/*
 * Turns one incoming JSON-LD object into objects with the type names, member names and value
 * shapes that reading expects. filterObject() makes a copy per type, runs the table-driven engine
 * over it, then merges the page entity, repairs reservations and simplifies actions and image. The
 * order matters, because later steps work on what earlier ones left. The engine reaches nested
 * objects too, while the steps after it edit the top-level object alone.
 */
#include "jsonldimportfilter.h"
#include "jsonld_p.h"
#include "jsonldimportfilter_p.h"

#include <QUrl>

#include <iterator>

using namespace Orvane;

namespace Orvane {
namespace JsonLdImportFilter {
namespace {

// An array under the key becomes its first element.
void takeFirstArrayElement(QJsonObject &obj, const QString &key)
{
    const auto array = obj.value(key).toArray();
    if (!array.isEmpty()) {
        obj.insert(key, array.at(0));
    }
}

QJsonArray asArray(const QJsonValue &value)
{
    if (value.isArray()) {
        return value.toArray();
    }
    if (value.isObject()) {
        return QJsonArray { value };
    }
    // Text, numbers and null give an empty array; filterActions() relies on this to leave a plain
    // text target alone.
    return {};
}

// Older markup gives URLs where schema.org now has actions. An action of the
// type that is already there wins, and the URL is then kept as it was.
void migrateUrlToAction(QJsonObject &obj, const QString &key, const QString &actionType, bool removeSource)
{
    const QJsonValue value = obj.value(key);
    if (value.isUndefined() || value.isNull()) {
        return;
    }
    QJsonArray actions = asArray(obj.value(QLatin1String("potentialAction")));
    for (const auto &action : std::as_const(actions)) {
        if (jsonLdTypeName(action.toObject()) == actionType) {
            return;
        }
    }
    actions.push_back(QJsonObject { { QStringLiteral("@type"), actionType }, { QStringLiteral("target"), value } });
    obj.insert(QStringLiteral("potentialAction"), actions);
    if (removeSource) {
        obj.remove(key);
    }
}

void filterEventLocation(QJsonObject &obj)
{
    takeFirstArrayElement(obj, QStringLiteral("location"));
}

// A bare date is what the departure day holds; a full date-time stays.
void filterFlightDepartureTime(QJsonObject &obj)
{
    // Ten characters is the length of a date such as 2024-05-01, while 2024-05-01T10:30 has 16. A
    // missing value reads as empty text and is not moved.
    if (obj.value(QLatin1String("departureTime")).toString().size() == 10) {
        renameJsonProperty(obj, "departureTime", "departureDay");
    }
}

// Text can hold an answer or a link: "Yes" and "No" become booleans, other text becomes the target
// of a ReserveAction unless the object already has one. The engine selects by the mapped type, so
// a Restaurant comes through here as well.
void filterFoodEstablishment(QJsonObject &obj)
{
    const QJsonValue accepts = obj.value(QLatin1String("acceptsReservations"));
    if (!accepts.isString()) {
        return;
    }
    const QString text = accepts.toString();
    if (text == QLatin1String("Yes")) {
        obj.insert(QStringLiteral("acceptsReservations"), true);
    } else if (text == QLatin1String("No")) {
        obj.insert(QStringLiteral("acceptsReservations"), false);
    } else {
        migrateUrlToAction(obj, QStringLiteral("acceptsReservations"), QStringLiteral("ReserveAction"), true);
    }
}

void filterPostalAddressCountry(QJsonObject &obj)
{
    const QJsonValue country = obj.value(QLatin1String("addressCountry"));
    if (!country.isObject()) {
        return;
    }
    const QJsonValue name = country.toObject().value(QLatin1String("name"));
    if (name.isUndefined()) {
        obj.remove(QStringLiteral("addressCountry"));
    } else {
        obj.insert(QStringLiteral("addressCountry"), name);
    }
}

void fixupReservation(QJsonObject &obj)
{
    const QString token = obj.value(QLatin1String("ticketToken")).toString();
    if (!token.isEmpty()) {
        QJsonObject ticket = obj.value(QLatin1String("reservedTicket")).toObject();
        if (ticket.isEmpty()) {
            ticket.insert(QStringLiteral("@type"), QStringLiteral("Ticket"));
        }
        // A token already in the ticket wins, and the one on the reservation then stays where it
        // was.
        if (!ticket.contains(QLatin1String("ticketToken"))) {
            ticket.insert(QStringLiteral("ticketToken"), token);
            obj.insert(QStringLiteral("reservedTicket"), ticket);
            obj.remove(QStringLiteral("ticketToken"));
        }
    }

    // Producers write the status keys without their "Reservation" part.
    QString status = obj.value(QLatin1String("reservationStatus")).toString();
    // Behind the vocabulary prefix, Confirmed becomes ReservationConfirmed; the check keeps a
    // complete key from gaining the part twice. A key without the prefix passes through unchanged.
    if (!status.isEmpty() && !status.contains(QLatin1String("/Reservation"))) {
        status.replace(JsonLd::vocabularyPrefix, JsonLd::vocabularyPrefix + QLatin1String("Reservation"));
        obj.insert(QStringLiteral("reservationStatus"), status);
    }

    renameJsonProperty(obj, "programMembership", "programMembershipUsed");
    // Has to come before the URL migrations: they may create potentialAction, and the rename does
    // nothing once that member exists.
    renameJsonProperty(obj, "action", "potentialAction");

    // The link becomes the target of an action appended to potentialAction; checkinUrl, for one,
    // turns into a CheckInAction.
    migrateUrlToAction(obj, QStringLiteral("cancelReservationUrl"), QStringLiteral("CancelAction"), true);
    migrateUrlToAction(obj, QStringLiteral("checkinUrl"), QStringLiteral("CheckInAction"), true);
    migrateUrlToAction(obj, QStringLiteral("modifyReservationUrl"), QStringLiteral("UpdateAction"), true);
    migrateUrlToAction(obj, QStringLiteral("ticketDownloadUrl"), QStringLiteral("DownloadAction"), true);
    migrateUrlToAction(obj, QStringLiteral("url"), QStringLiteral("ViewAction"), false);

    renameJsonProperty(obj, "reservationId", "reservationNumber");
    renameJsonProperty(obj, "Url", "url");
}

bool isDesktopEntryPoint(const QJsonObject &entryPoint)
{
    const QJsonValue platforms = entryPoint.value(QLatin1String("actionPlatform"));
    const QJsonArray list = platforms.isArray() ? platforms.toArray() : QJsonArray { platforms };
    const QString desktop = JsonLd::vocabularyPrefix + QLatin1String("DesktopWebPlatform");
    for (const auto &platform : list) {
        if (platform.isString() && platform.toString() == desktop) {
            return true;
        }
    }
    return false;
}

// The first entry point with a usable URL wins; a later one only replaces it for the desktop web.
void filterActions(QJsonObject &obj)
{
    const QJsonValue value = obj.value(QLatin1String("potentialAction"));
    if (value.isUndefined()) {
        return;
    }
    // The result is an array even for a single action, because convertValue() in the reader fills
    // list properties from arrays alone.
    QJsonArray actions = value.isArray() ? value.toArray() : QJsonArray { value };
    for (int i = 0; i < actions.size(); ++i) {
        QJsonObject action = actions.at(i).toObject();
        const QJsonArray entryPoints = asArray(action.value(QLatin1String("target")));
        QString url;
        for (const auto &entryPointValue : entryPoints) {
            const QJsonObject entryPoint = entryPointValue.toObject();
            // Once a URL is found, only desktop entry points are still looked at. For mobile A,
            // desktop B, mobile C the result is B; among several usable desktop ones the last
            // counts.
            if (!url.isEmpty() && !isDesktopEntryPoint(entryPoint)) {
                continue;
            }
            const QUrl candidate(entryPoint.value(QLatin1String("urlTemplate")).toString(), QUrl::TolerantMode);
            if (candidate.isValid()) {
                url = candidate.toString();
            }
        }
        if (!url.isEmpty()) {
            action.insert(QStringLiteral("target"), url);
        } else {
            // Does nothing when a target exists, so a plain text target, or an entry point without
            // a usable URL, is kept.
            renameJsonProperty(action, "url", "target");
        }
        actions.replace(i, action);
    }
    obj.insert(QStringLiteral("potentialAction"), actions);
}

void filterImage(QJsonObject &obj)
{
    takeFirstArrayElement(obj, QStringLiteral("image"));
    const QJsonValue image = obj.value(QLatin1String("image"));
    if (!image.isObject() || jsonLdTypeName(image.toObject()) != QLatin1String("ImageObject")) {
        return;
    }
    const QJsonValue url = image.toObject().value(QLatin1String("url"));
    if (url.isUndefined()) {
        obj.remove(QStringLiteral("image"));
    } else {
        obj.insert(QStringLiteral("image"), url);
    }
}

// Lifts the members of the page entity into the object itself. Members already there win, and
// names starting with @ are left behind, so the object keeps its own type. A page given as text
// reads as empty and stays.
void mergeMainEntityOfPage(QJsonObject &obj)
{
    const QJsonObject page = obj.value(QLatin1String("mainEntityOfPage")).toObject();
    if (page.isEmpty()) {
        return;
    }
    obj.remove(QStringLiteral("mainEntityOfPage"));
    for (auto it = page.begin(); it != page.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('@')) && !obj.contains(it.key())) {
            obj.insert(it.key(), it.value());
        }
    }
}

QStringList typeList(const QJsonObject &obj)
{
    const QJsonValue type = obj.value(QLatin1String("@type"));
    if (type.isString()) {
        return { type.toString() };
    }
    QStringList types;
    const auto array = type.toArray();
    for (const auto &t : array) {
        if (t.isString()) {
            types.push_back(t.toString());
        }
    }
    return types;
}

} // namespace

// Must stay sorted by the first column in byte order, where capitals come before small letters:
// BusStop stands before BusinessEvent because S sorts below i. The engine looks a type up once, so
// a target that was itself listed here would not be mapped again.
const JsonLdFilterEngine::TypeMapping typeMappings[] = {
    { "AutoDealer", "LocalBusiness" },
    { "AutoRepair", "LocalBusiness" },
    { "AutomotiveBusiness", "LocalBusiness" },
    { "Bakery", "FoodEstablishment" },
    { "BarOrPub", "FoodEstablishment" },
    { "BedAndBreakfast", "LodgingBusiness" },
    { "Brewery", "FoodEstablishment" },
    { "BusStop", "BusStation" },
    { "BusinessEvent", "Event" },
    { "CafeOrCoffeeShop", "FoodEstablishment" },
    { "Campground", "LodgingBusiness" },
    { "Car", "RentalCar" },
    { "ChildrensEvent", "Event" },
    { "ComedyEvent", "Event" },
    { "ComputerStore", "LocalBusiness" },
    { "DanceEvent", "Event" },
    { "Distillery", "FoodEstablishment" },
    { "EditAction", "UpdateAction" },
    { "EducationEvent", "Event" },
    { "ElectronicsStore", "LocalBusiness" },
    { "EntertainmentBusiness", "LocalBusiness" },
    { "ExhibitionEvent", "Event" },
    { "FastFoodRestaurant", "FoodEstablishment" },
    { "Festival", "Event" },
    { "HobbyShop", "LocalBusiness" },
    { "HomeAndConstructionBusiness", "LocalBusiness" },
    { "Hostel", "LodgingBusiness" },
    { "Hotel", "LodgingBusiness" },
    { "IceCreamShop", "FoodEstablishment" },
    { "LiteraryEvent", "Event" },
    { "Motel", "LodgingBusiness" },
    { "MovieTheater", "LocalBusiness" },
    { "MusicEvent", "Event" },
    { "Resort", "LodgingBusiness" },
    { "Restaurant", "FoodEstablishment" },
    { "SaleEvent", "Event" },
    { "ScreeningEvent", "Event" },
    { "SocialEvent", "Event" },
    { "SportsEvent", "Event" },
    { "Store", "LocalBusiness" },
    { "TaxiService", "Taxi" },
    { "TheaterEvent", "Event" },
    { "VisualArtsEvent", "Event" },
    { "Winery", "FoodEstablishment" },
};
// The extern declarations in the private header give these constants external linkage; a const at
// namespace scope is internal without them.
const std::size_t typeMappingsCount = std::size(typeMappings);

// Keyed by the types after mapping, so the Event row also covers MusicEvent, and sorted like the
// table above.
const JsonLdFilterEngine::TypeFilter typeFilters[] = {
    { "Event", filterEventLocation },
    { "Flight", filterFlightDepartureTime },
    { "FoodEstablishment", filterFoodEstablishment },
    { "PostalAddress", filterPostalAddressCountry },
};
const std::size_t typeFiltersCount = std::size(typeFilters);

// Only the type column needs sorting, so program may stand before memberNumber.
const JsonLdFilterEngine::PropertyMapping propertyMappings[] = {
    { "BusTrip", "arrivalStation", "arrivalBusStop" },
    { "BusTrip", "busCompany", "provider" },
    { "BusTrip", "departureStation", "departureBusStop" },
    { "Flight", "provider", "airline" },
    { "LodgingReservation", "checkinDate", "checkinTime" },
    { "LodgingReservation", "checkoutDate", "checkoutTime" },
    { "ProgramMembership", "program", "programName" },
    { "ProgramMembership", "memberNumber", "membershipNumber" },
    { "TrainTrip", "trainCompany", "provider" },
};
const std::size_t propertyMappingsCount = std::size(propertyMappings);

QJsonArray filterObject(const QJsonObject &object)
{
    const QStringList types = typeList(object);
    QJsonArray result;

    if (types.isEmpty()) {
        // An object without a type is treated as a container: the elements of its @graph are
        // normalised one by one, nested graphs included. With neither, the result is empty.
        const auto graph = object.value(QLatin1String("@graph")).toArray();
        for (const auto &element : graph) {
            const QJsonArray filtered = filterObject(element.toObject());
            for (const auto &f : filtered) {
                result.push_back(f);
            }
        }
        return result;
    }

    JsonLdFilterEngine engine;
    engine.setTypeMappings(typeMappings, typeMappingsCount);
    engine.setTypeFilters(typeFilters, typeFiltersCount);
    engine.setPropertyMappings(propertyMappings, propertyMappingsCount);

    for (const auto &type : types) {
        // Starts from the untouched input, so changes made for one type do not leak into the next.
        // The single type name set below is what the engine looks up; an array there would read as
        // no type.
        QJsonObject obj = object;
        obj.insert(QStringLiteral("@type"), type);
        engine.filterRecursive(obj);
        // Comes after the engine, which has by then normalised the page under its own type, and
        // before the steps below, so that actions and images taken from the page pass through them
        // too.
        mergeMainEntityOfPage(obj);
        if (type.endsWith(QLatin1String("Reservation"))) {
            fixupReservation(obj);
        }
        filterActions(obj);
        filterImage(obj);

        const QJsonArray reservationFor = obj.value(QLatin1String("reservationFor")).toArray();
        if (reservationFor.isEmpty()) {
            result.push_back(obj);
            continue;
        }
        // A reservation for two trips becomes two objects that differ only in reservationFor. A
        // single object there reads as an empty array and has been handled above.
        for (const auto &element : reservationFor) {
            obj.insert(QStringLiteral("reservationFor"), element);
            result.push_back(obj);
        }
    }
    return result;
}

} // namespace JsonLdImportFilter
} // namespace Orvane
