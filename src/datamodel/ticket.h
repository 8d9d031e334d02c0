#pragma once

#include "datatypes.h"
#include "organization.h"
#include "person.h"

#include <QDateTime>
#include <QStringView>
#include <QVariantList>

namespace Orvane {

class SeatPrivate;

/// A reserved seat.
class ORVANE_EXPORT Seat
{
    ORVANE_BASE_GADGET(Seat)
    ORVANE_PROPERTY(QString, seatNumber, setSeatNumber)
    ORVANE_PROPERTY(QString, seatRow, setSeatRow)
    /// Section, coach or carriage.
    ORVANE_PROPERTY(QString, seatSection, setSeatSection)
    /// Class or kind of seating.
    ORVANE_PROPERTY(QString, seatingType, setSeatingType)
};

/// Prefix-coded barcode strings of tickets and membership cards, such as
/// "qrcode:TEXT" or "aztecbin:BASE64"; prefixes are matched without regard to case.
namespace Token {
Q_NAMESPACE_EXPORT(ORVANE_EXPORT)

/// The barcode a token stands for.
enum TokenType : int {
    Unknown = 0,
    Url,
    QRCode,
    AztecCode,
    Code128,
    DataMatrix,
    PDF417,
    Code39,
    EAN13,
};
Q_ENUM_NS(TokenType)

/// The barcode type named by the token's prefix; the stems "qrcode", "aztec"
/// and "pdf417" count without their colon.
ORVANE_EXPORT TokenType tokenType(QStringView token);

/// The token's payload: text as QString, "...bin:" payloads Base64-decoded as
/// QByteArray, an unprefixed token whole, and a null variant for an empty token.
ORVANE_EXPORT QVariant tokenData(const QString &token);
} // namespace Token

class TicketPrivate;

/// A ticket with its number, seat, holder, validity and barcode.
class ORVANE_EXPORT Ticket
{
    ORVANE_BASE_GADGET(Ticket)
public:
    /// The first seven values of Token::TokenType, same names and values.
    enum TicketTokenType : int {
        Unknown = Token::Unknown,
        Url = Token::Url,
        QRCode = Token::QRCode,
        AztecCode = Token::AztecCode,
        Code128 = Token::Code128,
        DataMatrix = Token::DataMatrix,
        PDF417 = Token::PDF417,
    };
    Q_ENUM(TicketTokenType)

    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(Orvane::Organization, issuedBy, setIssuedBy)
    ORVANE_PROPERTY(QString, ticketNumber, setTicketNumber)
    ORVANE_PROPERTY(Orvane::Seat, ticketedSeat, setTicketedSeat)
    /// The barcode content as a prefix-coded token (see Token).
    ORVANE_PROPERTY(QString, ticketToken, setTicketToken)
    Q_PROPERTY(Orvane::Token::TokenType ticketTokenType READ ticketTokenType STORED false)
    Q_PROPERTY(QVariant ticketTokenData READ ticketTokenData STORED false)
    ORVANE_PROPERTY(Orvane::Person, underName, setUnderName)
    /// Content ids of attached documents.
    ORVANE_PROPERTY(QVariantList, subjectOf, setSubjectOf)
    ORVANE_PROPERTY(QDateTime, validFrom, setValidFrom)
    ORVANE_PROPERTY(QDateTime, validUntil, setValidUntil)
public:
    /// Token::tokenType of ticketToken.
    Token::TokenType ticketTokenType() const;
    /// Token::tokenData of ticketToken.
    QVariant ticketTokenData() const;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Seat)
Q_DECLARE_METATYPE(Orvane::Ticket)
