// The trip list of SNCF Connect's web service: every journey's timeline, one train reservation per train step
// and traveller.

function travellerFare(traveller, trainNumber)
{
    const segments = traveller.segmentFares || [];
    for (var i = 0; i < segments.length; ++i) {
        if (segments[i].transporterDescription === trainNumber) {
            return segments[i].fareName;
        }
    }
    return undefined;
}

function parseJourney(journey, reservations)
{
    const day = (journey.departureDate || "").substr(0, 11);
    const steps = journey.timeline.steps || [];
    for (var i = 0; i < steps.length; ++i) {
        const step = steps[i];
        if (!step.train) {
            continue;
        }
        const train = step.train;
        const res = JsonLd.newTrainReservation();
        const trip = res.reservationFor;
        trip.departureStation.name = step.departureStation.label;
        trip.departureStation.identifier = "sncf:" + step.departureStation.code;
        trip.arrivalStation.name = step.arrivalStation.label;
        trip.arrivalStation.identifier = "sncf:" + step.arrivalStation.code;
        trip.departureTime = day + step.departureTimeLabel;
        trip.arrivalTime = day + step.arrivalTimeLabel;
        const transporter = train.transporter;
        trip.trainName = transporter.description;
        const number = String(transporter.number || transporter.description).match(/\d+/);
        if (number) {
            trip.trainNumber = number[0];
        }
        res.reservedTicket.ticketedSeat.seatingType = train.comfortClass;
        if (train.composition && train.composition.positionInformation) {
            trip.departurePlatform = train.composition.positionInformation.platform;
        }
        const travellers = journey.travelers || [];
        for (var j = 0; j < travellers.length; ++j) {
            const t = travellers[j];
            const r = JsonLd.clone(res);
            r.underName.name = t.firstName + " " + t.lastName;
            r.underName.givenName = t.firstName;
            r.underName.familyName = t.lastName;
            const fare = travellerFare(t, trip.trainNumber);
            if (fare) {
                r.reservedTicket.name = fare;
            }
            reservations.push(r);
        }
        if (travellers.length === 0) {
            reservations.push(res);
        }
    }
}

function parseOnlineTicket(json)
{
    const response = json[0].response;
    const reservations = [];
    const lists = ["cancelledTrips", "passedTrips", "trips", "preReservedTrips"];
    for (var l = 0; l < lists.length; ++l) {
        const trips = response[lists[l]] || [];
        for (var i = 0; i < trips.length; ++i) {
            const trip = trips[i];
            const journeys = [trip.inwardJourney, trip.outwardJourney, trip.tripDetails];
            for (var j = 0; j < journeys.length; ++j) {
                if (journeys[j] && journeys[j].timeline) {
                    parseJourney(journeys[j], reservations);
                }
            }
        }
    }
    return reservations;
}
