/*
 * Helps scripts build and convert JSON-LD: it creates reservation skeletons, turns train
 * reservations into bus ones and back, parses localised dates, and copies or merges values. The
 * skeleton methods nest objects made by newObject() and newPlace(). Date parsing goes from
 * toDateTime() through toDateTimeNested(), which tries the combinations of formats and locales, to
 * parseDateTime(), which repairs month names and works out missing years. The context date set
 * through setContextDate() is the state these share, and it must be set before parsing to have an
 * effect on year-less dates.
 */
#include "jsonld.h"

#include "datamodel/jsonlddocument.h"
#include "datamodel/jsonldfilterengine.h"
#include "datamodel/text/numericdatetime_p.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

using namespace Orvane;

static constexpr const JsonLdFilterEngine::TypeMapping trainToBusTypes[] = {
    { "TrainReservation", "BusReservation" },
    { "TrainStation", "BusStation" },
    { "TrainTrip", "BusTrip" },
};

// The type column holds the name after renaming: a TrainTrip is a BusTrip by the time its
// trainNumber becomes busNumber. A row keyed by TrainTrip would not fit that order.
static constexpr const JsonLdFilterEngine::PropertyMapping trainToBusProperties[] = {
    { "BusTrip", "arrivalStation", "arrivalBusStop" },
    { "BusTrip", "departureStation", "departureBusStop" },
    { "BusTrip", "trainName", "busName" },
    { "BusTrip", "trainNumber", "busNumber" },
};

// Two bus types map to TrainStation, so converting there and back does not restore everything: a
// BusStop returns as a BusStation.
static constexpr const JsonLdFilterEngine::TypeMapping busToTrainTypes[] = {
    { "BusReservation", "TrainReservation" },
    { "BusStation", "TrainStation" },
    { "BusStop", "TrainStation" },
    { "BusTrip", "TrainTrip" },
};

// Keyed by the new type name, as above. The busCompany row has no counterpart in the other
// direction, where provider keeps its name.
static constexpr const JsonLdFilterEngine::PropertyMapping busToTrainProperties[] = {
    { "TrainTrip", "arrivalBusStop", "arrivalStation" },
    { "TrainTrip", "departureBusStop", "departureStation" },
    { "TrainTrip", "busCompany", "provider" },
    { "TrainTrip", "busName", "trainName" },
    { "TrainTrip", "busNumber", "trainNumber" },
};

static QJsonObject toJsonObject(const QJSValue &v)
{
    // A value that is not an object, such as a string or undefined, becomes an empty object.
    return QJsonValue::fromVariant(v.toVariant()).toObject();
}

JsApi::JsonLd::JsonLd(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{ }

JsApi::JsonLd::~JsonLd() = default;

QJSValue JsApi::JsonLd::newObject(const QString &typeName) const
{
    // The base of all skeletons below; the type name is stored as given, without a check that it
    // exists.
    auto v = m_engine->newObject();
    v.setProperty(QStringLiteral("@type"), typeName);
    return v;
}

QJSValue JsApi::JsonLd::newPlace(const QString &typeName) const
{
    // The empty address and geo objects let a script assign, say, geo.latitude directly, without
    // creating the parent first.
    auto v = newObject(typeName);
    v.setProperty(QStringLiteral("address"), newObject(QStringLiteral("PostalAddress")));
    v.setProperty(QStringLiteral("geo"), newObject(QStringLiteral("GeoCoordinates")));
    return v;
}

QJSValue JsApi::JsonLd::newFlightReservation() const
{
    auto flight = newObject(QStringLiteral("Flight"));
    // Airports are plain objects without address and geo, unlike the stations and terminals of the
    // other trips.
    flight.setProperty(QStringLiteral("departureAirport"), newObject(QStringLiteral("Airport")));
    flight.setProperty(QStringLiteral("arrivalAirport"), newObject(QStringLiteral("Airport")));
    flight.setProperty(QStringLiteral("airline"), newObject(QStringLiteral("Airline")));
    auto res = newObject(QStringLiteral("FlightReservation"));
    res.setProperty(QStringLiteral("reservationFor"), flight);
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    res.setProperty(QStringLiteral("reservedTicket"), newObject(QStringLiteral("Ticket")));
    return res;
}

QJSValue JsApi::JsonLd::newTrainReservation() const
{
    auto trip = newObject(QStringLiteral("TrainTrip"));
    trip.setProperty(QStringLiteral("departureStation"), newPlace(QStringLiteral("TrainStation")));
    trip.setProperty(QStringLiteral("arrivalStation"), newPlace(QStringLiteral("TrainStation")));
    trip.setProperty(QStringLiteral("provider"), newObject(QStringLiteral("Organization")));
    // The seat hangs below the ticket, so a script reaches it as reservedTicket.ticketedSeat.
    auto ticket = newObject(QStringLiteral("Ticket"));
    ticket.setProperty(QStringLiteral("ticketedSeat"), newObject(QStringLiteral("Seat")));
    auto res = newObject(QStringLiteral("TrainReservation"));
    res.setProperty(QStringLiteral("reservationFor"), trip);
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    res.setProperty(QStringLiteral("reservedTicket"), ticket);
    res.setProperty(QStringLiteral("programMembershipUsed"), newObject(QStringLiteral("ProgramMembership")));
    return res;
}

QJSValue JsApi::JsonLd::newBusReservation() const
{
    auto trip = newObject(QStringLiteral("BusTrip"));
    // The properties are named after bus stops but hold BusStation objects;
    // busToTrainReservation() maps both types to TrainStation.
    trip.setProperty(QStringLiteral("departureBusStop"), newPlace(QStringLiteral("BusStation")));
    trip.setProperty(QStringLiteral("arrivalBusStop"), newPlace(QStringLiteral("BusStation")));
    auto ticket = newObject(QStringLiteral("Ticket"));
    ticket.setProperty(QStringLiteral("ticketedSeat"), newObject(QStringLiteral("Seat")));
    auto res = newObject(QStringLiteral("BusReservation"));
    res.setProperty(QStringLiteral("reservationFor"), trip);
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    res.setProperty(QStringLiteral("reservedTicket"), ticket);
    return res;
}

QJSValue JsApi::JsonLd::newLodgingReservation() const
{
    auto res = newObject(QStringLiteral("LodgingReservation"));
    // The place itself is what is reserved, with no trip or event object in between.
    res.setProperty(QStringLiteral("reservationFor"), newPlace(QStringLiteral("LodgingBusiness")));
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    return res;
}

QJSValue JsApi::JsonLd::newEventReservation() const
{
    auto event = newObject(QStringLiteral("Event"));
    // The venue is a property of the event, not of the reservation.
    event.setProperty(QStringLiteral("location"), newPlace(QStringLiteral("Place")));
    auto ticket = newObject(QStringLiteral("Ticket"));
    ticket.setProperty(QStringLiteral("ticketedSeat"), newObject(QStringLiteral("Seat")));
    auto res = newObject(QStringLiteral("EventReservation"));
    res.setProperty(QStringLiteral("reservationFor"), event);
    res.setProperty(QStringLiteral("reservedTicket"), ticket);
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    return res;
}

QJSValue JsApi::JsonLd::newFoodEstablishmentReservation() const
{
    auto res = newObject(QStringLiteral("FoodEstablishmentReservation"));
    res.setProperty(QStringLiteral("reservationFor"), newPlace(QStringLiteral("FoodEstablishment")));
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    return res;
}

QJSValue JsApi::JsonLd::newRentalCarReservation() const
{
    auto car = newObject(QStringLiteral("RentalCar"));
    car.setProperty(QStringLiteral("rentalCompany"), newObject(QStringLiteral("Organization")));
    auto res = newObject(QStringLiteral("RentalCarReservation"));
    res.setProperty(QStringLiteral("reservationFor"), car);
    // Pick-up and drop-off belong to the reservation, not to the car, and are separate objects, so
    // filling in one leaves the other untouched.
    res.setProperty(QStringLiteral("pickupLocation"), newPlace(QStringLiteral("Place")));
    res.setProperty(QStringLiteral("dropoffLocation"), newPlace(QStringLiteral("Place")));
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    return res;
}

QJSValue JsApi::JsonLd::newBoatReservation() const
{
    auto trip = newObject(QStringLiteral("BoatTrip"));
    trip.setProperty(QStringLiteral("departureBoatTerminal"), newPlace(QStringLiteral("BoatTerminal")));
    trip.setProperty(QStringLiteral("arrivalBoatTerminal"), newPlace(QStringLiteral("BoatTerminal")));
    auto res = newObject(QStringLiteral("BoatReservation"));
    res.setProperty(QStringLiteral("reservationFor"), trip);
    res.setProperty(QStringLiteral("underName"), newObject(QStringLiteral("Person")));
    res.setProperty(QStringLiteral("reservedTicket"), newObject(QStringLiteral("Ticket")));
    return res;
}

QJSValue JsApi::JsonLd::trainToBusReservation(const QJSValue &trainRes) const
{
    // The filter works on a JSON copy, so the script's own reservation stays as it was and the
    // converted one is a new object.
    auto obj = toJsonObject(trainRes);
    JsonLdFilterEngine filter;
    filter.setTypeMappings(trainToBusTypes, std::size(trainToBusTypes));
    filter.setPropertyMappings(trainToBusProperties, std::size(trainToBusProperties));
    filter.filterRecursive(obj);
    return m_engine->toScriptValue(obj);
}

QJSValue JsApi::JsonLd::busToTrainReservation(const QJSValue &busRes) const
{
    auto obj = toJsonObject(busRes);
    JsonLdFilterEngine filter;
    filter.setTypeMappings(busToTrainTypes, std::size(busToTrainTypes));
    filter.setPropertyMappings(busToTrainProperties, std::size(busToTrainProperties));
    filter.filterRecursive(obj);
    return m_engine->toScriptValue(obj);
}

QDateTime JsApi::JsonLd::toDateTime(const QString &dtStr, const QJSValue &format, const QJSValue &localeName) const
{
    // Starts empty for each call and then tracks the format arrays that are open at the current
    // point of the recursion.
    std::vector<QJSValue> enclosingArrays;
    return toDateTimeNested(dtStr, format, localeName, enclosingArrays);
}

// Formats nest as deep as a script writes them, but an array that contains itself (directly or
// further down) would recurse without end: an array already being tried is skipped, and the
// nesting is bounded for chains of distinct arrays.
enum : int { MaximumFormatNesting = 8 };

QDateTime JsApi::JsonLd::toDateTimeNested(const QString &dtStr, const QJSValue &format, const QJSValue &localeName,
    std::vector<QJSValue> &enclosingArrays) const
{
    // The end of the recursion: one format and one locale. A locale that is neither string nor
    // array, such as undefined, matches no branch and gives an invalid date.
    if (localeName.isString() && format.isString()) {
        return parseDateTime(dtStr, format.toString(), localeName.toString());
    }
    if (format.isArray()) {
        // For arrays, strictlyEquals() compares identity and not content, so two separate arrays
        // with the same formats are both tried.
        const bool enclosing = std::any_of(enclosingArrays.begin(), enclosingArrays.end(),
            [&format](const QJSValue &array) { return array.strictlyEquals(format); });
        // An array found inside eight open ones is refused. Only that branch gives up; the caller
        // goes on with its next entry.
        if (enclosing || enclosingArrays.size() >= MaximumFormatNesting) {
            return {};
        }
        enclosingArrays.push_back(format);
        const auto count = format.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            // The first valid result wins, and localeName is passed on whole. Formats A and B with
            // locales "de" and "en" are therefore tried as A/de, A/en, B/de, B/en, so the more
            // specific format should come first.
            const auto dt = toDateTimeNested(dtStr, format.property(quint32(i)), localeName, enclosingArrays);
            if (dt.isValid()) {
                // Removed on both ways out, so that an array which appears twice side by side is
                // not mistaken for one that contains itself.
                enclosingArrays.pop_back();
                return dt;
            }
        }
        enclosingArrays.pop_back();
    } else if (format.isString() && localeName.isArray()) {
        const auto count = localeName.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            const auto dt = parseDateTime(dtStr, format.toString(), localeName.property(quint32(i)).toString());
            if (dt.isValid()) {
                return dt;
            }
        }
    }
    return {};
}

// Qt parses year-less formats with the year 1900, in which 29 February does not exist; a
// placeholder year of our own is written into both text and format instead.
static QDateTime parseWithYear(const QLocale &locale, const QString &text, const QString &format, int year)
{
    // Year 0 stands for no placeholder: the format brings its own year or has no date at all.
    if (year <= 0) {
        return NumericDateTime::toDateTime(text, format, locale);
    }
    // With year 2000, "29 Feb" and "dd MMM" become "2000 29 Feb" and "yyyy dd MMM".
    return NumericDateTime::toDateTime(
        QString::number(year) + QLatin1Char(' ') + text, QLatin1String("yyyy ") + format, locale);
}

static QString repairShortMonthNames(const QString &dtStr, const QLocale &locale)
{
    auto s = dtStr;
    for (int m = 1; m <= 12; ++m) {
        const auto shortName = locale.monthName(m, QLocale::ShortFormat);
        // Expands a three-letter form to the locale's short name: where that is "Sept", "12 SEP"
        // becomes "12 Sept". A text that already has the longer form would gain a letter, which is
        // why parseDateTime() tries the text unchanged first.
        s.replace(shortName.left(3), shortName, Qt::CaseInsensitive);
    }
    return s;
}

static QString repairAbbreviatedMonthNames(const QString &dtStr, const QLocale &locale)
{
    auto s = dtStr;
    for (int m = 1; m <= 12; ++m) {
        const auto longName = locale.monthName(m, QLocale::LongFormat);
        // Guards the at(0) below, which must not be called on an empty string.
        if (longName.isEmpty()) {
            continue;
        }
        // The first letter must match in case, while the letters after it may differ in case. Just
        // the first occurrence is looked at.
        const auto c = dtStr.indexOf(longName.at(0));
        if (c < 0) {
            continue;
        }
        auto j = c;
        // Walks through the long name and moves on in the text whenever the letters agree, so
        // letters may be missing from the text but not be out of order. For "14 Mrch" and "March"
        // it matches M, skips a, and matches r, c and h, which gives a run of four.
        for (int k = 0; k < longName.size() && j < dtStr.size(); ++k) {
            if (dtStr.at(j).toCaseFolded() == longName.at(k).toCaseFolded()) {
                ++j;
            }
        }
        // Fewer than three letters would be too weak a match, as a weekday can easily share one or
        // two. "14 Mrch" becomes "14 Mar" here. Since c and j are positions in dtStr, they fit s
        // only until the first replacement, hence the break.
        if (j - c >= 3) {
            s.replace(c, j - c, locale.monthName(m, QLocale::ShortFormat));
            break;
        }
    }
    return s;
}

QDateTime JsApi::JsonLd::parseDateTime(const QString &dtStr, const QString &format, const QString &localeName) const
{
    const QLocale locale(localeName);
    // The letters of the format decide what the text lacks: "yy" also covers "yyyy", and "ddd"
    // also covers "dddd".
    const bool hasYear = format.contains(QLatin1String("yy"));
    const bool hasDate = format.contains(QLatin1Char('M')) || format.contains(QLatin1Char('d'));
    const bool hasWeekday = format.contains(QLatin1String("ddd"));

    // Year-less formats naming the weekday are checked by Qt against the placeholder year; with a
    // context date the weekday picks the year: the context year or the next one.
    std::vector<int> placeholderYears;
    if (hasYear || !hasDate) {
        placeholderYears.push_back(0);
    } else if (hasWeekday && m_contextDate.isValid()) {
        // With a context date in December 2023, "Mon 1 Jan" fails for 2023, where that day is a
        // Sunday, and succeeds for 2024.
        placeholderYears = { m_contextDate.date().year(), m_contextDate.date().year() + 1 };
    } else {
        // 2000 is a leap year, so 29 February parses. Without a context date this year also stays
        // in the result.
        placeholderYears.push_back(2000);
    }

    QDateTime dt;
    // Numeric months have no names to repair, so such formats get one attempt per year.
    const bool namedMonth = format.contains(QLatin1String("MMM"));
    for (const auto year : placeholderYears) {
        dt = parseWithYear(locale, dtStr, format, year);
        // All attempts for one year come before the next year, so a repaired name in the context
        // year beats a plain match in the following one.
        if (!dt.isValid() && namedMonth) {
            dt = parseWithYear(locale, repairShortMonthNames(dtStr, locale), format, year);
        }
        if (!dt.isValid() && namedMonth) {
            dt = parseWithYear(locale, repairAbbreviatedMonthNames(dtStr, locale), format, year);
        }
        if (dt.isValid()) {
            break;
        }
    }
    if (!dt.isValid()) {
        return dt;
    }

    // A time alone gets a fixed date, so the result depends neither on the parser's default date
    // nor on the context date.
    if (!hasYear && !hasDate) {
        dt.setDate(QDate(1970, 1, 1));
        return dt;
    }
    if (!hasYear && m_contextDate.isValid()) {
        if (hasWeekday) {
            return dt; // the weekday fixed the year already
        }
        const auto month = dt.date().month();
        const auto day = dt.date().day();
        dt.setDate(QDate(m_contextDate.date().year(), month, day));
        // The slack is one day. With a context of 20 December 2023, 10:00, "19 Dec 12:00" stays in
        // 2023, while "5 Jan 12:00" lies further back and moves to 2024.
        if (dt.isValid() && dt < m_contextDate.addDays(-1)) {
            // not addYears(): that would turn 29 February into 28 February
            dt.setDate(QDate(m_contextDate.date().year() + 1, month, day));
        }
        return dt;
    }
    // Qt reads two-digit years as 19xx, so "24" arrives as 1924 and becomes 2024, and "99" becomes
    // 2099. A format with "yyyy" is exempt because its 19xx years are meant literally.
    if (!format.contains(QLatin1String("yyyy")) && dt.date().year() >= 1900 && dt.date().year() <= 1999) {
        dt = dt.addYears(100);
    }
    return dt;
}

QJSValue JsApi::JsonLd::toJson(const QVariant &v) const
{
    // A list gives a JSON array, anything else a single JSON value.
    if (v.canConvert<QVector<QVariant>>()) {
        return m_engine->toScriptValue(JsonLdDocument::toJson(v.value<QVector<QVariant>>()));
    }
    return m_engine->toScriptValue(JsonLdDocument::toJsonValue(v));
}

// A script's ArrayBuffer and its variant form share their bytes, and so would the new buffer.
static QVariant detachBuffers(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QByteArray: {
        const auto data = v.toByteArray();
        return QByteArray(data.constData(), data.size());
    }
    case QMetaType::QVariantMap: {
        auto map = v.toMap();
        // Containers are walked recursively, as a buffer can sit at any depth. Writing to the
        // local map detaches it, so the variant passed in keeps its contents.
        for (auto it = map.begin(); it != map.end(); ++it) {
            it.value() = detachBuffers(it.value());
        }
        return map;
    }
    case QMetaType::QVariantList: {
        auto list = v.toList();
        for (auto &elem : list) {
            elem = detachBuffers(elem);
        }
        return list;
    }
    default:
        return v;
    }
}

QJSValue JsApi::JsonLd::clone(const QJSValue &v) const
{
    // Going through QVariant rebuilds plain objects and arrays at each level, so changes to the
    // clone do not reach the original.
    return m_engine->toScriptValue(detachBuffers(v.toVariant()));
}

QJSValue JsApi::JsonLd::toGeoCoordinates(const QString &mapUrl) const
{
    const QUrl url(mapUrl, QUrl::TolerantMode);
    // Other hosts are turned down, since a pair of decimals in an arbitrary address need not be a
    // position.
    if (!url.host().contains(QLatin1String("google"))) {
        return {};
    }
    // Both numbers need a decimal point and must directly follow a slash or an equals sign:
    // "/place/52.5,13.25" gives latitude 52.5 and longitude 13.25, while "/place/52,13" does not
    // match.
    static const QRegularExpression rx(QStringLiteral("[/=](-?\\d+\\.\\d+),(-?\\d+\\.\\d+)"));
    // The path takes precedence over the query. Both are decoded first, because the comma may be
    // written as %2C.
    auto match = rx.match(url.path(QUrl::FullyDecoded));
    if (!match.hasMatch()) {
        match = rx.match(url.query(QUrl::FullyDecoded));
    }
    if (!match.hasMatch()) {
        return {};
    }
    auto geo = newObject(QStringLiteral("GeoCoordinates"));
    geo.setProperty(QStringLiteral("latitude"), match.capturedRef(1).toDouble());
    geo.setProperty(QStringLiteral("longitude"), match.capturedRef(2).toDouble());
    return geo;
}

QJSValue JsApi::JsonLd::readQDateTime(const QVariant &obj, const QString &propName) const
{
    // A QObject's meta-object describes the object, not the pointer the variant holds:
    // reading that pointer as a gadget would crash.
    const bool isObject = QMetaType::typeFlags(obj.userType()) & QMetaType::PointerToQObject;
    const auto object = isObject ? obj.value<QObject *>() : nullptr;
    // A null object pointer and a type without a meta-object, such as a plain string, both end
    // with a null mo and so with undefined.
    const auto mo = isObject ? (object ? object->metaObject() : nullptr) : QMetaType::metaObjectForType(obj.userType());
    if (!mo) {
        return {};
    }
    const auto idx = mo->indexOfProperty(propName.toUtf8().constData());
    if (idx < 0) {
        qWarning() << "Unknown property name:" << mo->className() << propName;
        return {};
    }
    const auto prop = mo->property(idx);
    // The value leaves in its JSON-LD form. The property's type is not checked, so properties
    // other than dates are converted as well.
    return toJson(object ? prop.read(object) : prop.readOnGadget(obj.constData()));
}

QJSValue JsApi::JsonLd::apply(const QJSValue &lhs, const QJSValue &rhs) const
{
    // Both sides are turned into typed values before merging, and the result is converted back, so
    // the script's two objects are not modified.
    const auto l = JsonLdDocument::fromJsonSingular(toJsonObject(lhs));
    const auto r = JsonLdDocument::fromJsonSingular(toJsonObject(rhs));
    return toJson(JsonLdDocument::apply(l, r));
}

void JsApi::JsonLd::setContextDate(const QDateTime &dt)
{
    // Stays in force for later calls until it is replaced. An invalid date switches off the year
    // inference in parseDateTime().
    m_contextDate = dt;
}

QDateTime JsApi::JsonLd::contextDate() const
{
    return m_contextDate;
}
