/*
 * Reads the fields of a printed ticket from fixed row and column rectangles of a text layout, with
 * nothing cached between calls. type() finds keywords in the heading, and the title, station,
 * train, coach and seat getters branch on its result. Travel times are printed without a year, so
 * they take it from the first day of validity or, failing that, from a context set beforehand as a
 * date or as a header record. The train, coach and seat getters try a labelled text pattern on row
 * 8 before they fall back to fixed columns.
 */
#include "rct2ticket.h"

#include "datamodel/text/numericdatetime_p.h"
#include "tickets/uic9183/uic9183head.h"

#include <QRegularExpression>
#include <QSharedData>

#include <algorithm>
#include <iterator>

using namespace Orvane;

namespace Orvane {
class Rct2TicketPrivate : public QSharedData
{
public:
    QString text(int row, int column, int width, int height) const { return layout.text(row, column, width, height); }
    QString trimmed(int row, int column, int width, int height) const
    {
        return text(row, column, width, height).trimmed();
    }
    QDate firstDayOfValidity() const;
    QDateTime dateTime(int row, int dayColumn, int timeColumn) const;
    QString reservationGroup(const QString &name) const;

    // A set date wins over the header record, whose issuing time is worked out again on each call.
    // Each setter clears the other source, and with neither set the result is null.
    QDateTime context() const
    {
        return contextDate.isNull() && !contextHead.isNull() ? Uic9183Head(contextHead).issuingDateTime() : contextDate;
    }

    Uic9183TicketLayout layout;
    QDateTime contextDate;
    Uic9183Block contextHead;
};
} // namespace Orvane

namespace {
struct Keyword
{
    // Must be lower case and Latin-1, since it is compared as QLatin1String with case-folded text.
    const char *text;
    Rct2Ticket::Type type;
};

// In priority order: the combined keywords come before their parts.
constexpr Keyword TypeKeywords[] = {
    { "ticket+reservation", Rct2Ticket::TransportReservation },
    { "fahrschein+reservierung", Rct2Ticket::TransportReservation },
    { "menetjegy+helyjegy", Rct2Ticket::TransportReservation },
    { "upgrade", Rct2Ticket::Upgrade },
    { "aufpreis", Rct2Ticket::Upgrade },
    { "ticket", Rct2Ticket::Transport },
    { "billet", Rct2Ticket::Transport },
    { "fahrkarte", Rct2Ticket::Transport },
    { "fahrschein", Rct2Ticket::Transport },
    { "cestovny listok", Rct2Ticket::Transport },
    { "jizdenka", Rct2Ticket::Transport },
    { "menetjegy", Rct2Ticket::Transport },
    { "reservation", Rct2Ticket::Reservation },
    { "reservierung", Rct2Ticket::Reservation },
    { "helyjegy", Rct2Ticket::Reservation },
    { "interrail", Rct2Ticket::RailPass },
};

// Named groups in Qt's syntax; the seat takes digits, commas and blanks up to the end of the line.
const QRegularExpression &reservationLine(int i)
{
    // Compiled once, on the first call. The index must be 0 or 1; only expression 0 has the group
    // "train_category".
    static const QRegularExpression expressions[] = {
        QRegularExpression(QStringLiteral("ZUG +(?<train_number>\\d+) +(?<train_category>[A-Z][A-Z0-9]+) +WAGEN "
                                          "+(?<coach>\\d+) +PLATZ +(?<seat>\\d[\\d, ]+)"),
            QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(
            QStringLiteral("ZUG +(?<train_number>\\d+) +WAGEN +(?<coach>\\d+) +PLATZ +(?<seat>\\d[\\d, ]+)"),
            QRegularExpression::CaseInsensitiveOption),
    };
    return expressions[i];
}

QString stripBlanksFolded(const QString &text)
{
    auto s = text.trimmed();
    s.remove(QLatin1Char(' '));
    return s.toCaseFolded();
}

// A field of asterisks only stands for nothing printed.
QString filler(const QString &text)
{
    // all_of() holds for an empty range, so empty text gives a null string too, while "*A*" is
    // kept.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('*'); }) ? QString() : text;
}

int firstDigit(const QString &text)
{
    const auto it = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return it == text.end() ? -1 : int(std::distance(text.begin(), it));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Day and month as numbers: a year-less date format validates against 1900, where 29 February does not exist.
// A 29 February falls in the base year when that is a leap year, else in the year after.
QDate parseDayMonth(const QString &text, int year)
{
    for (const auto separator : { QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-') }) {
        // Two digits each, as the date parser's "dd" and "MM" take them.
        if (text.size() != 5 || text[2] != separator || !isAsciiDigit(text[0]) || !isAsciiDigit(text[1])
            || !isAsciiDigit(text[3]) || !isAsciiDigit(text[4])) {
            continue;
        }
        const int day = text.leftRef(2).toInt();
        const int month = text.midRef(3, 2).toInt();
        // 2000 is a leap year, so 29.02 passes here, while 31.04 is refused whatever the year.
        if (!QDate(2000, month, day).isValid()) {
            continue;
        }
        const QDate date(year, month, day);
        // With 2023, 29.02 becomes 2024-02-29; with 2021 neither year has that day and the result
        // is invalid.
        return date.isValid() ? date : QDate(year + 1, month, day);
    }
    return {};
}
} // namespace

QDate Rct2TicketPrivate::firstDayOfValidity() const
{
    const auto line = text(3, 1, 48, 1);
    const int start = firstDigit(line);
    if (start < 0) {
        return {};
    }
    // The longest format goes first: cut to eight characters, "01.05.2021" would be "01.05.20" and
    // pass for 2020. A bare year is the last resort.
    auto date = NumericDateTime::toDate(line.mid(start, 10), QStringLiteral("dd.MM.yyyy"));
    if (date.isValid()) {
        return date;
    }
    date = NumericDateTime::toDate(line.mid(start, 8), QStringLiteral("dd.MM.yy"));
    if (date.isValid()) {
        // Two-digit years mean 2000 to 2099.
        return date.year() < 2000 ? date.addYears(100) : date;
    }
    return NumericDateTime::toDate(line.mid(start, 4), QStringLiteral("yyyy"));
}

QDateTime Rct2TicketPrivate::dateTime(int row, int dayColumn, int timeColumn) const
{
    const auto dayText = trimmed(row, dayColumn, 5, 1);
    const auto timeText = trimmed(row, timeColumn, 5, 1);
    const auto validity = firstDayOfValidity();
    // The ticket's own validity takes precedence over the context; without either, no year can be
    // chosen and the time stays null.
    const auto base = validity.isValid() ? validity : context().date();
    if (!base.isValid()) {
        return {};
    }
    const auto date = parseDayMonth(dayText, base.year());
    if (!date.isValid()) {
        return {};
    }
    auto time = NumericDateTime::toTime(timeText, QStringLiteral("hh:mm"));
    if (!time.isValid()) {
        time = NumericDateTime::toTime(timeText, QStringLiteral("hh.mm"));
    }
    QDateTime result(date, time.isValid() ? time : QTime(0, 0));
    // Travel before the base day belongs to the next year: with a base of 2021-12-30, "02.01" is
    // first read as 2021-01-02 and then moved to 2022-01-02. Only days are compared, so an early
    // hour on the base day itself does not move it.
    if (result.date() < base) {
        result = result.addYears(1);
    }
    return result;
}

QString Rct2TicketPrivate::reservationGroup(const QString &name) const
{
    const auto line = text(8, 0, 72, 1);
    for (int i = 0; i < 2; ++i) {
        const auto &expression = reservationLine(i);
        const auto match = expression.match(line);
        if (match.hasMatch()) {
            // The first expression that matches decides, even if it lacks the group asked for: a
            // line without a category gives an empty "train_category".
            return expression.namedCaptureGroups().contains(name) ? match.captured(name) : QString();
        }
    }
    return {};
}

Rct2Ticket::Rct2Ticket()
    : d(new Rct2TicketPrivate)
{ }

Rct2Ticket::Rct2Ticket(const Uic9183TicketLayout &layout)
    : d(new Rct2TicketPrivate)
{
    d->layout = layout;
}

// Defaulted here and not in the header, because the shared pointer needs the complete
// Rct2TicketPrivate to copy and delete it.
Rct2Ticket::Rct2Ticket(const Rct2Ticket &) = default;
Rct2Ticket::~Rct2Ticket() = default;
Rct2Ticket &Rct2Ticket::operator=(const Rct2Ticket &) = default;

bool Rct2Ticket::isValid() const
{
    return d->layout.isValid() && d->layout.type() == QLatin1String("RCT2");
}

void Rct2Ticket::setContextDate(const QDateTime &contextDate)
{
    d->contextDate = contextDate;
    // Without this, setting a null date would leave context() falling back to an earlier header
    // record.
    d->contextHead = {};
}

void Rct2Ticket::setContextHead(const Uic9183Block &head)
{
    d->contextDate = {};
    d->contextHead = head;
}

QDate Rct2Ticket::firstDayOfValidity() const
{
    return d->firstDayOfValidity();
}

Rct2Ticket::Type Rct2Ticket::type() const
{
    // Both rows in one walk over the fields: the two lines are those of two one-row reads.
    const auto rows = d->text(0, 14, 38, 2);
    // Without a line break the index is -1, and both left(-1) and mid(0) return the whole text, so
    // a single row is simply checked twice.
    const int lineBreak = rows.indexOf(QLatin1Char('\n'));
    const auto a = stripBlanksFolded(rows.left(lineBreak));
    const auto b = stripBlanksFolded(rows.mid(lineBreak + 1));
    // Whole-row matches come before partial ones: "Ticket 2" above "Reservation" is a Reservation
    // here, whereas the next loop would meet "ticket" first and return Transport.
    for (const auto &keyword : TypeKeywords) {
        const auto k = QLatin1String(keyword.text);
        if (a == k || b == k) {
            return keyword.type;
        }
    }
    for (const auto &keyword : TypeKeywords) {
        const auto k = QLatin1String(keyword.text);
        if (a.contains(k) || b.contains(k)) {
            return keyword.type;
        }
    }
    // Last, each field is searched by itself with its blanks kept. A keyword that contains a
    // blank, such as "cestovny listok", can match only here, as the rows above had theirs removed.
    for (const auto &field : d->layout.fields(0, 14, 38, 2)) {
        const auto text = field.text().toCaseFolded();
        for (const auto &keyword : TypeKeywords) {
            if (text.contains(QLatin1String(keyword.text))) {
                return keyword.type;
            }
        }
    }
    return Unknown;
}

QString Rct2Ticket::title() const
{
    if (type() == RailPass) {
        return d->text(0, 18, 19, 1);
    }
    // Text in columns 15 to 17 means that the title begins left of its usual column 18, so the row
    // is read from column 0 to avoid cutting it.
    if (!d->trimmed(0, 15, 3, 1).isEmpty()) {
        return d->trimmed(0, 0, 52, 1);
    }
    const auto title = d->trimmed(0, 18, 33, 1);
    return title.isEmpty() ? d->trimmed(1, 18, 33, 1) : title;
}

QString Rct2Ticket::passengerName() const
{
    const auto name = d->trimmed(0, 52, 19, 1);
    return firstDigit(name) >= 0 ? QString() : name;
}

QDateTime Rct2Ticket::outboundDepartureTime() const
{
    return d->dateTime(6, 1, 7);
}

QDateTime Rct2Ticket::outboundArrivalTime() const
{
    return d->dateTime(6, 52, 58);
}

QString Rct2Ticket::outboundDepartureStation() const
{
    if (type() == RailPass) {
        return {};
    }
    // A single field inside columns 13 to 29 gives the station by its own text. With none or
    // several, the rectangle is read instead, starting one column earlier.
    const auto fields = d->layout.containedFields(6, 13, 17, 1);
    if (fields.size() == 1) {
        return filler(fields.at(0).text().trimmed());
    }
    return filler(d->trimmed(6, 12, 18, 1));
}

QString Rct2Ticket::outboundArrivalStation() const
{
    return type() == RailPass ? QString() : filler(d->trimmed(6, 34, 17, 1));
}

QString Rct2Ticket::outboundClass() const
{
    return filler(d->trimmed(6, 66, 5, 1));
}

QDateTime Rct2Ticket::returnDepartureTime() const
{
    return d->dateTime(7, 1, 7);
}

QDateTime Rct2Ticket::returnArrivalTime() const
{
    return d->dateTime(7, 52, 58);
}

QString Rct2Ticket::returnDepartureStation() const
{
    return type() == RailPass ? QString() : filler(d->trimmed(7, 12, 18, 1));
}

QString Rct2Ticket::returnArrivalStation() const
{
    return type() == RailPass ? QString() : filler(d->trimmed(7, 34, 17, 1));
}

QString Rct2Ticket::returnClass() const
{
    return filler(d->trimmed(7, 66, 5, 1));
}

QString Rct2Ticket::trainNumber() const
{
    const auto t = type();
    if (t != TransportReservation && t != Reservation && t != Upgrade) {
        return {};
    }
    // "ZUG 1234 ICE WAGEN 12 PLATZ 45" gives "ICE 1234".
    const auto number = d->reservationGroup(QStringLiteral("train_number"));
    if (!number.isEmpty()) {
        return d->reservationGroup(QStringLiteral("train_category")) + QLatin1Char(' ') + number;
    }
    const auto category = d->trimmed(8, 13, 3, 1);
    auto n = d->trimmed(8, 7, 5, 1);
    if (n.isEmpty() || n.at(0).isDigit()) {
        // The number may begin left of column 7, so digits that end the preceding columns are put
        // in front: "ZUG  1" and "2345" give "12345". The prefix is not trimmed, because a blank
        // at its end shows that its digits are separate. A number starting with a letter is taken
        // as complete.
        const auto prefix = d->text(8, 1, 6, 1);
        int i = prefix.size();
        while (i > 0 && prefix.at(i - 1).isDigit()) {
            --i;
        }
        n = (prefix.mid(i) + n).trimmed();
    }
    return category.isEmpty() ? n : category + QLatin1Char(' ') + n;
}

QString Rct2Ticket::coachNumber() const
{
    const auto t = type();
    if (t != TransportReservation && t != Reservation) {
        return {};
    }
    const auto coach = d->reservationGroup(QStringLiteral("coach"));
    return coach.isEmpty() ? d->trimmed(8, 26, 3, 1) : coach;
}

QString Rct2Ticket::seatNumber() const
{
    const auto t = type();
    if (t != TransportReservation && t != Reservation) {
        return {};
    }
    const auto seat = d->reservationGroup(QStringLiteral("seat"));
    if (!seat.isEmpty()) {
        return seat;
    }
    const auto text = d->trimmed(8, 48, 23, 1);
    // The fallback spans two rows; simplified() turns the line break between them into a single
    // blank.
    return text.isEmpty() ? d->text(9, 32, 19, 2).simplified() : text;
}
