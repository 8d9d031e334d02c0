#pragma once

#include <QString>
#include <QVector>

namespace Orvane::Test {

/// One leg of a boarding pass, each field as printed (padded or cut to its width when laid out).
struct BcbpLeg
{
    QString pnr = QStringLiteral("ABC123");
    QString from = QStringLiteral("TXL");
    QString to = QStringLiteral("MUC");
    QString carrier = QStringLiteral("LH");
    QString flightNumber = QStringLiteral("0123");
    QString dayOfFlight = QStringLiteral("100");
    QString compartment = QStringLiteral("Y");
    QString seat = QStringLiteral("012A");
    QString sequenceNumber = QStringLiteral("0015");
    QString passengerStatus = QStringLiteral("1");
    /// Fields of the repeated conditional section behind its size; none when empty.
    QString conditional;
    /// Airline use data behind the conditional section.
    QString airlineUse;
};

/// A boarding pass in the IATA "M" layout.
struct BcbpPass
{
    QString passengerName = QStringLiteral("DOE/JOHN");
    QString electronicTicket = QStringLiteral("E");
    /// Printed leg count; the number of legs when negative.
    int numberOfLegs = -1;
    /// Fields of the unique conditional section behind ">", version and size; none when empty.
    QString uniqueConditional;
    QString version = QStringLiteral("6");
    QVector<BcbpLeg> legs = { BcbpLeg() };
    /// Security data behind "^", type and size; none when empty.
    QString securityData;
    QString securityType = QStringLiteral("1");
};

/// Lays out @p pass at the fixed positions, with the size fields computed.
QString buildIataBcbp(const BcbpPass &pass);

/// The repeated conditional fields of a leg, each padded to its width.
QString bcbpRepeatedConditional(const QString &airlineNumericCode, const QString &documentNumber,
    const QString &marketingCarrier, const QString &frequentFlyerAirline, const QString &frequentFlyerNumber);

/// The unique conditional fields, each padded to its width.
QString bcbpUniqueConditional(QChar yearOfIssue, const QString &dayOfIssue, const QString &issuer);

} // namespace Orvane::Test
