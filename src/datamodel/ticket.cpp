/*
 * Defines the data behind the Seat and Ticket value types, and decodes the prefix-coded strings
 * that carry a ticket's barcode. Accessors and comparisons come from macros that name the private
 * members. Ticket stores just the raw token; its two token methods hand it to Token::tokenType()
 * and Token::tokenData(), which keep no state and each walk their own prefix table.
 */
#include "ticket.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class SeatPrivate : public QSharedData
{
public:
    QString seatNumber;
    QString seatRow;
    QString seatSection;
    QString seatingType;
};

// Each member is named below both as a property and in the equality list; a new one needs both
// entries.
class TicketPrivate : public QSharedData
{
public:
    QString name;
    Organization issuedBy;
    QString ticketNumber;
    Seat ticketedSeat;
    QString ticketToken;
    Person underName;
    QVariantList subjectOf;
    QDateTime validFrom;
    QDateTime validUntil;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Seat)
ORVANE_MAKE_PROPERTY(Seat, QString, seatNumber, setSeatNumber)
ORVANE_MAKE_PROPERTY(Seat, QString, seatRow, setSeatRow)
ORVANE_MAKE_PROPERTY(Seat, QString, seatSection, setSeatSection)
ORVANE_MAKE_PROPERTY(Seat, QString, seatingType, setSeatingType)
ORVANE_MAKE_EQUALITY(
    Seat, &SeatPrivate::seatNumber, &SeatPrivate::seatRow, &SeatPrivate::seatSection, &SeatPrivate::seatingType)

ORVANE_MAKE_CLASS(Ticket)
ORVANE_MAKE_PROPERTY(Ticket, QString, name, setName)
ORVANE_MAKE_PROPERTY(Ticket, Organization, issuedBy, setIssuedBy)
ORVANE_MAKE_PROPERTY(Ticket, QString, ticketNumber, setTicketNumber)
ORVANE_MAKE_PROPERTY(Ticket, Seat, ticketedSeat, setTicketedSeat)
ORVANE_MAKE_PROPERTY(Ticket, QString, ticketToken, setTicketToken)
ORVANE_MAKE_PROPERTY(Ticket, Person, underName, setUnderName)
ORVANE_MAKE_PROPERTY(Ticket, QVariantList, subjectOf, setSubjectOf)
ORVANE_MAKE_PROPERTY(Ticket, QDateTime, validFrom, setValidFrom)
ORVANE_MAKE_PROPERTY(Ticket, QDateTime, validUntil, setValidUntil)
ORVANE_MAKE_EQUALITY(Ticket, &TicketPrivate::name, &TicketPrivate::issuedBy, &TicketPrivate::ticketNumber,
    &TicketPrivate::ticketedSeat, &TicketPrivate::ticketToken, &TicketPrivate::underName, &TicketPrivate::subjectOf,
    &TicketPrivate::validFrom, &TicketPrivate::validUntil)

Token::TokenType Ticket::ticketTokenType() const
{
    // Worked out from the token on each call, so type and data cannot disagree with a token set
    // later.
    return Token::tokenType(d->ticketToken);
}

QVariant Ticket::ticketTokenData() const
{
    return Token::tokenData(d->ticketToken);
}

Token::TokenType Token::tokenType(QStringView token)
{
    // One stem covers both the text and the "bin:" form of a symbology.
    struct Stem
    {
        const char *prefix;
        TokenType type;
    };
    // No stem is the beginning of another, so their order does not affect the result. "http"
    // covers "https" links as well.
    static constexpr Stem stems[] = {
        { "qrcode", QRCode },
        { "aztec", AztecCode },
        { "barcode128:", Code128 },
        { "datamatrix:", DataMatrix },
        { "pdf417", PDF417 },
        { "code39:", Code39 },
        { "ean13:", EAN13 },
        { "http", Url },
    };
    for (const auto &stem : stems) {
        if (token.startsWith(QLatin1String(stem.prefix), Qt::CaseInsensitive)) {
            return stem.type;
        }
    }
    return Unknown;
}

QVariant Token::tokenData(const QString &token)
{
    struct Prefix
    {
        const char *prefix;
        bool base64;
    };
    // The colon belongs to these prefixes because their full length is cut off the token. It also
    // keeps "qrcode:" from matching a "qrcodebin:" token, so the order is free here too.
    static constexpr Prefix prefixes[] = {
        { "qrcode:", false },
        { "qrcodebin:", true },
        { "azteccode:", false },
        { "aztecbin:", true },
        { "barcode128:", false },
        { "datamatrix:", false },
        { "pdf417:", false },
        { "pdf417bin:", true },
        { "ean13:", false },
        { "code39:", false },
    };
    for (const auto &p : prefixes) {
        const QLatin1String prefix(p.prefix);
        if (!token.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        const auto payload = QStringView(token).mid(prefix.size());
        if (p.base64) {
            // For example, "qrcodebin:QUJD" yields the three bytes "ABC".
            return QByteArray::fromBase64(payload.toLatin1());
        }
        // An empty payload is an empty, not a null, text.
        return payload.isEmpty() ? QString(QLatin1String("")) : payload.toString();
    }
    if (token.isEmpty()) {
        return {};
    }
    // No prefix matched, as with a web link, which tokenType() reports as Url and which is its own
    // payload.
    return token;
}
