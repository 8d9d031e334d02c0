#pragma once

#include "datamodel/place.h"
#include "tickets/fcb/fcbenums.h"

#include <QByteArray>
#include <QString>

namespace Orvane {
/// Station and class codes of the flexible content as the ticket properties and the processor present them.
namespace Uic9183FcbUtil {

/// The identifier of a station in @p table: "uic:" and the station number for the UIC tables, otherwise the
/// bare number or code (with a warning).
QString stationFromFcb(Fcb::CodeTableType table, int number, const QByteArray &ia5, bool numberIsSet);
/// "uic:" and a seven-digit number, else a seven-character code; null otherwise.
QString fcbStationIdentifier(int number, const QByteArray &ia5);
QString fcbNumberOrText(bool numberIsSet, int number, const QByteArray &ia5);
/// "1" or "2"; null for any other class.
QString fcbClassCodeToString(Fcb::TravelClassType classCode);
/// A German UIC station id is left to the station database, which resolves it better: the station keeps only
/// its country.
void applyUic80Country(TrainStation &station);
/// An IA5 value as text: Latin-1 up to the first NUL byte.
QString ia5ToString(const QByteArray &ia5);

} // namespace Uic9183FcbUtil
} // namespace Orvane
