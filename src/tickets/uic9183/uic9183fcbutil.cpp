/*
 * Turns station, class and text codes of the flexible content into the strings shown in results.
 * The station functions build on each other: stationFromFcb() picks the notation by code table,
 * and applyUic80Country() later works on the finished identifier.
 */
#include "uic9183fcbutil.h"

#include "datamodel/logging.h"
#include "datamodel/postaladdress.h"

#include <QMetaEnum>

using namespace Orvane;

QString Uic9183FcbUtil::stationFromFcb(Fcb::CodeTableType table, int number, const QByteArray &ia5, bool numberIsSet)
{
    if (table == Fcb::stationUIC || table == Fcb::stationUICReservation) {
        return fcbStationIdentifier(number, ia5);
    }
    qCWarning(logCategory) << "Unhandled station code table:"
                           << QMetaEnum::fromType<Fcb::CodeTableType>().valueToKey(table);
    return fcbNumberOrText(numberIsSet, number, ia5);
}

QString Uic9183FcbUtil::fcbStationIdentifier(int number, const QByteArray &ia5)
{
    // Accepts exactly seven digits, so a number left at 0 falls through to the text code: 8000105
    // gives "uic:8000105", while 105 with a five-character code gives null.
    if (number >= 1000000 && number <= 9999999) {
        return QLatin1String("uic:") + QString::number(number);
    }
    if (ia5.size() == 7) {
        return QLatin1String("uic:") + ia5ToString(ia5);
    }
    return {};
}

QString Uic9183FcbUtil::fcbNumberOrText(bool numberIsSet, int number, const QByteArray &ia5)
{
    return numberIsSet ? QString::number(number) : ia5ToString(ia5);
}

QString Uic9183FcbUtil::fcbClassCodeToString(Fcb::TravelClassType classCode)
{
    switch (classCode) {
    case Fcb::first:
        return QStringLiteral("1");
    case Fcb::second:
        return QStringLiteral("2");
    case Fcb::notApplicable:
        return {};
    default:
        qCWarning(logCategory) << "Unhandled FCB class code"
                               << QMetaEnum::fromType<Fcb::TravelClassType>().valueToKey(classCode);
        return {};
    }
}

void Uic9183FcbUtil::applyUic80Country(TrainStation &station)
{
    // Matches on the prefix: "uic:8000105" is reduced to the country, "uic:8700011" stays as it
    // is.
    if (station.identifier().startsWith(QLatin1String("uic:80"))) {
        PostalAddress address;
        address.setAddressCountry(QStringLiteral("DE"));
        station.setAddress(address);
        station.setIdentifier(QString());
    }
}

QString Uic9183FcbUtil::ia5ToString(const QByteArray &ia5)
{
    if (ia5.isNull()) {
        return {};
    }
    // Bytes from the first NUL on are padding to the reader: 'A', 'B', NUL, 'C' gives "AB".
    const int nul = ia5.indexOf('\0');
    return QString::fromLatin1(ia5.constData(), nul < 0 ? ia5.size() : nul);
}
