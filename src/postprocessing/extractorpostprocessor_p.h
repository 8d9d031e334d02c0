#pragma once

#include "candidateindex_p.h"

#include "datamodel/boattrip.h"
#include "datamodel/bustrip.h"
#include "datamodel/event.h"
#include "datamodel/flight.h"
#include "datamodel/organization.h"
#include "datamodel/person.h"
#include "datamodel/place.h"
#include "datamodel/programmembership.h"
#include "datamodel/reservation.h"
#include "datamodel/ticket.h"
#include "datamodel/touristattractionvisit.h"
#include "datamodel/traintrip.h"

#include <QDateTime>
#include <QVariant>
#include <QVector>

namespace Orvane {

class ExtractorPostprocessorPrivate
{
public:
    void mergeOrAppend(const QVariant &elem);
    /// Folding and the removal of spanning bookings; result() runs them once per change.
    void finalize();

    // flights
    QVariant processFlightReservation(FlightReservation res) const;

    // trains, buses, boats
    TrainReservation processTrainReservation(TrainReservation res) const;
    TrainTrip processTrainTrip(TrainTrip trip) const;
    TrainStation processTrainStation(TrainStation station) const;
    QDateTime processTrainTripTime(const QDateTime &dt, const QDate &departureDay, const TrainStation &station) const;
    BusReservation processBusReservation(BusReservation res) const;
    BusTrip processBusTrip(BusTrip trip) const;
    BoatReservation processBoatReservation(BoatReservation res) const;
    BoatTrip processBoatTrip(BoatTrip trip) const;

    // places, addresses, time zones
    LodgingReservation processLodgingReservation(LodgingReservation res) const;
    FoodEstablishmentReservation processFoodEstablishmentReservation(FoodEstablishmentReservation res) const;
    TouristAttractionVisit processTouristAttractionVisit(TouristAttractionVisit visit) const;
    EventReservation processEventReservation(EventReservation res) const;
    Event processEvent(Event event) const;
    RentalCarReservation processRentalCarReservation(RentalCarReservation res) const;
    TaxiReservation processTaxiReservation(TaxiReservation res) const;

    /// Any of the place types.
    template <typename T> T processPlace(T place) const
    {
        processPlaceProperties(place);
        return place;
    }
    /// LocalBusiness and its subclasses.
    template <typename T> T processLocalBusiness(T business) const
    {
        processBusinessProperties(business);
        return business;
    }
    PostalAddress processAddress(PostalAddress addr, const GeoCoordinates &geo) const;
    /// @p location is a place or a business.
    template <typename T> QDateTime processTimeForLocation(const QDateTime &dt, const T &location) const
    {
        return processTimeForLocation(dt, location.geo(), location.address());
    }
    QDateTime processTimeForLocation(const QDateTime &dt, const GeoCoordinates &geo, const PostalAddress &addr) const;

    // people, tickets, memberships, actions
    /// The common step of every reservation type.
    template <typename T> T processReservation(T res) const
    {
        processReservationProperties(res);
        return res;
    }
    Person processPerson(Person person) const;
    static QString stripHonorific(const QString &name);
    Seat processSeat(Seat seat) const;
    Ticket processTicket(Ticket ticket) const;
    ProgramMembership processProgramMembership(ProgramMembership membership) const;
    QVariantList processActions(QVariantList actions) const;

    QVector<QVariant> m_resultData;
    QDateTime m_contextDate;
    bool m_resultFinalized = false;

private:
    void processReservationProperties(Reservation &res) const;
    void processPlaceProperties(Place &place) const;
    void processBusinessProperties(Organization &business) const;
    void fold();
    void removeSpanningBookings();
    void rebuildIdentityIndex();

    // Identity keys of m_resultData, by position, while the list only grows or changes in place.
    CandidateIndex m_identityIndex;
    std::vector<CandidateIndex::Key> m_identityKeys;
    bool m_identityIndexValid = true;
    std::vector<int> m_candidates;
};

/// The family and day under which a value can be the same as another (MergeUtil::isSame).
CandidateIndex::Key identityKey(const QVariant &value);

} // namespace Orvane
