#pragma once

#include "support/uperwriter.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace Orvane::Test {

// Flexible-content ("U_FLEX") payloads in unaligned PER, with the members the ticket properties and the processor
// read. A negative number or an empty text leaves its component out.

struct FcbTariff
{
    QString tariffDesc;
    QString cardName;
    int cardIdNum = -1;
    QByteArray cardIdIA5;
};

struct FcbReservation
{
    int trainNum = -1;
    QByteArray trainIA5;
    int departureDate = -1;
    int referenceNum = -1;
    QByteArray referenceIA5;
    QString serviceBrandAbr;
    /// CodeTableType index; absent (stationUICReservation) when negative.
    int stationCodeTable = -1;
    int fromStationNum = -1;
    QByteArray fromStationIA5;
    int toStationNum = -1;
    QString fromName;
    QString toName;
    int departureTime = 0;
    /// Absent when 99.
    int departureUTCOffset = 99;
    int arrivalDate = -1;
    int arrivalTime = -1;
    /// TravelClassType index; absent (second) when negative.
    int classCode = -1;
    bool places = false;
    QByteArray coach;
    QByteArrayList placeIA5;
    QList<int> placeNum;
    QList<FcbTariff> tariffs;
};

struct FcbTrainLink
{
    int trainNum = -1;
    QByteArray trainIA5;
    int travelDate = 0;
    int departureTime = 0;
    QString fromName;
    QString toName;
};

struct FcbOpenTicket
{
    int referenceNum = -1;
    bool returnIncluded = false;
    int fromStationNum = -1;
    int toStationNum = -1;
    QString fromName;
    QString toName;
    QList<FcbTrainLink> trainLinks;
    /// The return route's names, written when returnIncluded and one is set.
    QString returnFromName;
    QString returnToName;
    int validFromDay = -1;
    int classCode = -1;
    QList<FcbTariff> tariffs;
};

struct FcbTraveler
{
    QString firstName;
    QString lastName;
};

using FcbDocument = std::function<void(UPERWriter &)>;

struct FcbTicket
{
    int issuingYear = 2024;
    int issuingDay = 60;
    int issuingTime = -1;
    int issuerNum = -1;
    QByteArray issuerIA5;
    QString issuerName;
    QByteArray issuerPNR;
    QList<FcbTraveler> travelers;
    std::vector<FcbDocument> documents;
};

/// A transport document holding a reservation, an open ticket, or an empty pass.
/// A seat reservation on an ICE from Basel SBB to Frankfurt(Main)Hbf, first class, coach 11, seats 12A and 12B
/// (and seat number 15), on the "Flexpreis" tariff with a BahnCard 50.
FcbReservation fcbSeatReservationSample();
FcbDocument fcbDocument(const FcbReservation &reservation);
FcbDocument fcbDocument(const FcbOpenTicket &openTicket);
FcbDocument fcbPassDocument();

/// The content of a "U_FLEX" record.
QByteArray fcbContent(const FcbTicket &ticket);

} // namespace Orvane::Test
