// Places, businesses and addresses, time zones from a location, and the element types that are
// little more than a place and some times.

#include "extractorpostprocessor_p.h"
#include "timezonestep_p.h"
#include "valuetype_p.h"

#include "datamodel/rentalcar.h"
#include "datamodel/text/addressparser.h"
#include "datamodel/text/textutil.h"
#include "knowledge/timezonedb.h"
#include "platform/zuatlas/zuatlas.h"

#include <QLocale>

using namespace Orvane;
using Internal::holds;

// Cleans the names, addresses and phone numbers of places and businesses, then uses the cleaned
// location to give times a zone. Addresses go through processAddress, which settles the country
// code before the address parser runs. The methods for reservations, visits and events first
// replace their location by its processed form and then hand that to processTimeForLocation. That
// order matters, because the zone lookup reads coordinates, country and region from the location.
// Reservations are passed to processReservation as their last step.
void ExtractorPostprocessorPrivate::processPlaceProperties(Place &place) const
{
    place.setName(TextUtil::cleanHtmlText(place.name()));
    place.setAddress(processAddress(place.address(), place.geo()));
    place.setTelephone(place.telephone().simplified());
}

void ExtractorPostprocessorPrivate::processBusinessProperties(Organization &business) const
{
    business.setName(TextUtil::cleanHtmlText(business.name()));
    business.setAddress(processAddress(business.address(), business.geo()));
    business.setTelephone(business.telephone().simplified());
}

PostalAddress ExtractorPostprocessorPrivate::processAddress(PostalAddress addr, const GeoCoordinates &geo) const
{
    const auto country = addr.addressCountry();
    // Reduces a longer country text to a two-letter code. Three characters are tried as an alpha-3
    // code first, so DEU becomes DE; if that gives nothing, or the length differs, the text is
    // looked up as a country name. Text that neither lookup resolves stays as it was written.
    if (country.size() > 2) {
        QString alpha2;
        if (country.size() == 3) {
            alpha2 = ZuAtlasCountry::fromAlpha3(country).alpha2();
        }
        if (alpha2.isEmpty()) {
            alpha2 = ZuAtlasCountry::fromName(country).alpha2();
        }
        if (!alpha2.isEmpty()) {
            addr.setAddressCountry(alpha2);
        }
    }
    // Also catches codes that arrived with two letters and so skipped the lookups above: de
    // becomes DE.
    if (addr.addressCountry().size() == 2) {
        addr.setAddressCountry(addr.addressCountry().toUpper());
    }

    addr.setStreetAddress(addr.streetAddress().simplified());
    addr.setPostalCode(addr.postalCode().simplified());
    addr.setAddressLocality(addr.addressLocality().simplified());
    addr.setAddressRegion(addr.addressRegion().simplified());

    // Coordinates only fill in a missing country; one already in the address wins, even as
    // unresolved text. This comes before the parser so that it is handed the address with its
    // country.
    if (geo.isValid() && addr.addressCountry().isEmpty()) {
        addr.setAddressCountry(ZuAtlasCountry::fromLocation(geo.latitude(), geo.longitude()).alpha2());
    }

    AddressParser parser;
    // The default country follows the application's locale, not the document the address came
    // from.
    parser.setDefaultCountry(ZuAtlasCountry::fromQLocale(QLocale().country()).alpha2());
    parser.parse(addr);
    return parser.result();
}

QDateTime ExtractorPostprocessorPrivate::processTimeForLocation(
    const QDateTime &dt, const GeoCoordinates &geo, const PostalAddress &addr) const
{
    // A time that already carries a zone or offset of its own is kept. Times in UTC or without a
    // zone go on to the lookup.
    if (!dt.isValid() || Internal::hasZoneOtherThanUtc(dt)) {
        return dt;
    }
    const auto zone = KnowledgeDb::timezoneForLocation(
        geo.latitude(), geo.longitude(), addr.addressCountry(), addr.addressRegion());
    // With no zone known for the location the time is returned unchanged, so callers can pass a
    // place that lacks both coordinates and country.
    if (!zone.isValid()) {
        return dt;
    }
    return Internal::attachTimeZone(dt, zone, true);
}

LodgingReservation ExtractorPostprocessorPrivate::processLodgingReservation(LodgingReservation res) const
{
    // Anything but a lodging business is left as it is rather than replaced by an empty one.
    if (holds<LodgingBusiness>(res.reservationFor())) {
        const auto business = processLocalBusiness(res.reservationFor().value<LodgingBusiness>());
        res.setReservationFor(QVariant::fromValue(business));
        // Uses the processed business rather than the one still held by the caller, so a country
        // code normalised in its address reaches the zone lookup.
        res.setCheckinTime(processTimeForLocation(res.checkinTime(), business));
        res.setCheckoutTime(processTimeForLocation(res.checkoutTime(), business));
    }
    return processReservation(res);
}

FoodEstablishmentReservation ExtractorPostprocessorPrivate::processFoodEstablishmentReservation(
    FoodEstablishmentReservation res) const
{
    if (holds<FoodEstablishment>(res.reservationFor())) {
        const auto business = processLocalBusiness(res.reservationFor().value<FoodEstablishment>());
        res.setReservationFor(QVariant::fromValue(business));
        res.setStartTime(processTimeForLocation(res.startTime(), business));
        res.setEndTime(processTimeForLocation(res.endTime(), business));
    }
    return processReservation(res);
}

TouristAttractionVisit ExtractorPostprocessorPrivate::processTouristAttractionVisit(TouristAttractionVisit visit) const
{
    visit.setTouristAttraction(processPlace(visit.touristAttraction()));
    // Reads the attraction back from the visit, so the line above has to store the processed one
    // first.
    visit.setArrivalTime(processTimeForLocation(visit.arrivalTime(), visit.touristAttraction()));
    visit.setDepartureTime(processTimeForLocation(visit.departureTime(), visit.touristAttraction()));
    return visit;
}

EventReservation ExtractorPostprocessorPrivate::processEventReservation(EventReservation res) const
{
    if (holds<Event>(res.reservationFor())) {
        res.setReservationFor(QVariant::fromValue(processEvent(res.reservationFor().value<Event>())));
    }
    return processReservation(res);
}

Event ExtractorPostprocessorPrivate::processEvent(Event event) const
{
    event.setName(TextUtil::cleanHtmlText(event.name()));
    // A bare address is wrapped in a nameless Place, which then meets the next condition and gets
    // the same address and time handling as a full place.
    if (holds<PostalAddress>(event.location())) {
        Place place;
        place.setAddress(event.location().value<PostalAddress>());
        event.setLocation(QVariant::fromValue(place));
    }
    // Derived place types and businesses keep their location and times as they are.
    if (holds<Place>(event.location())) {
        const auto place = processPlace(event.location().value<Place>());
        event.setLocation(QVariant::fromValue(place));
        event.setStartDate(processTimeForLocation(event.startDate(), place));
        event.setEndDate(processTimeForLocation(event.endDate(), place));
        event.setDoorTime(processTimeForLocation(event.doorTime(), place));
    }
    return event;
}

RentalCarReservation ExtractorPostprocessorPrivate::processRentalCarReservation(RentalCarReservation res) const
{
    if (holds<RentalCar>(res.reservationFor())) {
        auto car = res.reservationFor().value<RentalCar>();
        car.setName(car.name().trimmed());
        res.setReservationFor(QVariant::fromValue(car));
    }
    res.setPickupLocation(processPlace(res.pickupLocation()));
    res.setDropoffLocation(processPlace(res.dropoffLocation()));
    // Each time uses its own end of the rental, so a car returned in another zone gets that zone
    // for the drop-off only.
    res.setPickupTime(processTimeForLocation(res.pickupTime(), res.pickupLocation()));
    res.setDropoffTime(processTimeForLocation(res.dropoffTime(), res.dropoffLocation()));
    return processReservation(res);
}

TaxiReservation ExtractorPostprocessorPrivate::processTaxiReservation(TaxiReservation res) const
{
    res.setPickupLocation(processPlace(res.pickupLocation()));
    // Depends on the pickup location having been replaced just before.
    res.setPickupTime(processTimeForLocation(res.pickupTime(), res.pickupLocation()));
    return processReservation(res);
}
