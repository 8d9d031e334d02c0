#pragma once

#include "orvane_export.h"
#include "tickets/uic9183/uic9183ticketlayout.h"

#include <QDate>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>

namespace Orvane {

class Rct2TicketPrivate;

/// The printed face of a rail ticket in the RCT2 layout of a "U_TLAY" record, read at its fixed rectangles.
///
/// Explicitly shared: a context date set through one copy applies to all. Every getter reads the layout afresh.
class ORVANE_EXPORT Rct2Ticket
{
    Q_GADGET
    Q_PROPERTY(QDate firstDayOfValidity READ firstDayOfValidity)
    Q_PROPERTY(Type type READ type)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString passengerName READ passengerName)
    Q_PROPERTY(QDateTime outboundDepartureTime READ outboundDepartureTime)
    Q_PROPERTY(QDateTime outboundArrivalTime READ outboundArrivalTime)
    Q_PROPERTY(QString outboundDepartureStation READ outboundDepartureStation)
    Q_PROPERTY(QString outboundArrivalStation READ outboundArrivalStation)
    Q_PROPERTY(QString outboundClass READ outboundClass)
    Q_PROPERTY(QDateTime returnDepartureTime READ returnDepartureTime)
    Q_PROPERTY(QDateTime returnArrivalTime READ returnArrivalTime)
    Q_PROPERTY(QString returnDepartureStation READ returnDepartureStation)
    Q_PROPERTY(QString returnArrivalStation READ returnArrivalStation)
    Q_PROPERTY(QString returnClass READ returnClass)
    Q_PROPERTY(QString trainNumber READ trainNumber)
    Q_PROPERTY(QString coachNumber READ coachNumber)
    Q_PROPERTY(QString seatNumber READ seatNumber)
public:
    enum Type { Transport, TransportReservation, Reservation, Upgrade, RailPass, Unknown };
    Q_ENUM(Type)

    Rct2Ticket();
    explicit Rct2Ticket(const Uic9183TicketLayout &layout);
    Rct2Ticket(const Rct2Ticket &);
    ~Rct2Ticket();
    Rct2Ticket &operator=(const Rct2Ticket &);

    /// A valid layout of the standard "RCT2".
    bool isValid() const;
    /// Completes day-month dates when the ticket has no first day of validity.
    void setContextDate(const QDateTime &contextDate);

    QDate firstDayOfValidity() const;
    Type type() const;
    QString title() const;
    /// Empty when the field holds a digit.
    QString passengerName() const;
    QDateTime outboundDepartureTime() const;
    QDateTime outboundArrivalTime() const;
    QString outboundDepartureStation() const;
    QString outboundArrivalStation() const;
    QString outboundClass() const;
    QDateTime returnDepartureTime() const;
    QDateTime returnArrivalTime() const;
    QString returnDepartureStation() const;
    QString returnArrivalStation() const;
    QString returnClass() const;
    /// For reservations and upgrades only.
    QString trainNumber() const;
    /// For reservations only.
    QString coachNumber() const;
    /// For reservations only.
    QString seatNumber() const;

private:
    friend class Uic9183Parser;
    /// The context date is the issuing time of this "U_HEAD" record, read only when a date needs it: building the
    /// local time costs more than reading most of the ticket.
    void setContextHead(const Uic9183Block &head);

    QExplicitlySharedDataPointer<Rct2TicketPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Rct2Ticket)
