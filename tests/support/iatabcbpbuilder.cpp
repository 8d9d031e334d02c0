/*
 * Builds a boarding pass as one string of blank-padded fields without separators, so a reader
 * finds each value by its position alone. Each leg ends in a part of varying length that carries
 * its own hex size. The two functions that build conditional fields return text for a caller to
 * store in the pass or leg; buildIataBcbp then measures and places it.
 */
#include "iatabcbpbuilder.h"

using namespace Orvane;

namespace {
QString field(const QString &value, int width)
{
    // The last argument cuts a value that is too long, so later fields keep their positions.
    return value.leftJustified(width, QLatin1Char(' '), true);
}

QString hexSize(int size)
{
    // Two digits hold up to 255: 42 gives "2A", while 256 would give three digits and shift what
    // follows.
    return QStringLiteral("%1").arg(size, 2, 16, QLatin1Char('0')).toUpper();
}

QString conditionalWithSize(const QString &fields)
{
    return fields.isEmpty() ? QString() : hexSize(fields.size()) + fields;
}
} // namespace

QString Test::buildIataBcbp(const BcbpPass &pass)
{
    const int legCount = pass.numberOfLegs < 0 ? pass.legs.size() : pass.numberOfLegs;
    QString out = QLatin1Char('M') + QString::number(legCount % 10) + field(pass.passengerName, 20)
        + field(pass.electronicTicket, 1);
    for (int i = 0; i < pass.legs.size(); ++i) {
        const auto &leg = pass.legs[i];
        QString variable;
        // The unique section belongs to the pass, so only the first leg carries it. Its own size
        // counts just its fields, while the leg's size also counts the ">", version and size
        // digits: 24 characters give "18" inside and at least "1C" outside.
        if (i == 0 && !pass.uniqueConditional.isEmpty()) {
            variable += QLatin1Char('>') + field(pass.version, 1) + hexSize(pass.uniqueConditional.size())
                + pass.uniqueConditional;
        }
        variable += conditionalWithSize(leg.conditional);
        variable += leg.airlineUse;
        out += field(leg.pnr, 7) + field(leg.from, 3) + field(leg.to, 3) + field(leg.carrier, 3)
            + field(leg.flightNumber, 5) + field(leg.dayOfFlight, 3) + field(leg.compartment, 1) + field(leg.seat, 4)
            + field(leg.sequenceNumber, 5) + field(leg.passengerStatus, 1) + hexSize(variable.size()) + variable;
    }
    if (!pass.securityData.isEmpty()) {
        out += QLatin1Char('^') + field(pass.securityType, 1) + hexSize(pass.securityData.size()) + pass.securityData;
    }
    return out;
}

QString Test::bcbpRepeatedConditional(const QString &airlineNumericCode, const QString &documentNumber,
    const QString &marketingCarrier, const QString &frequentFlyerAirline, const QString &frequentFlyerNumber)
{
    // 42 characters in total, so the leg writes "2A" in front of them.
    return field(airlineNumericCode, 3) + field(documentNumber, 10) + QStringLiteral("  ") + field(marketingCarrier, 3)
        + field(frequentFlyerAirline, 3) + field(frequentFlyerNumber, 16) + QStringLiteral(" 20K ");
}

QString Test::bcbpUniqueConditional(QChar yearOfIssue, const QString &dayOfIssue, const QString &issuer)
{
    return QStringLiteral("1WW") + yearOfIssue + field(dayOfIssue, 3) + QLatin1Char('B') + field(issuer, 3)
        + field(QString(), 13);
}
