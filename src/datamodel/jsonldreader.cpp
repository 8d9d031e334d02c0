// Reading of JSON-LD into value objects, and the JSON-LD type registry.

#include "jsonld_p.h"
#include "jsonlddocument.h"
#include "jsonldfilterengine.h"
#include "jsonldimportfilter.h"
#include "logging.h"

#include "valueclasses.h"

#include <QDateTime>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

using namespace Orvane;

namespace {

// One class known to the reader. The registry is sorted and searched by name; the meta object
// serves to set properties and the meta type id to create an instance. The name is a borrowed
// pointer and has to outlive the entry.
struct TypeRegistryEntry
{
    const char *name;
    const QMetaObject *metaObject;
    int metaTypeId;
};

template <typename T> TypeRegistryEntry builtinEntry()
{
    return TypeRegistryEntry { T::typeName(), &T::staticMetaObject, qMetaTypeId<T>() };
}

// Appended in byte order, so the registry starts out sorted.
void registerBuiltinTypes(std::vector<TypeRegistryEntry> &registry)
{
    // findType() searches by bisection, so an entry out of order could make names unfindable. A
    // new class has to go in at its place by typeName(), as CancelAction before CheckInAction.
    registry = {
        builtinEntry<Action>(),
        builtinEntry<Airline>(),
        builtinEntry<Airport>(),
        builtinEntry<BoatReservation>(),
        builtinEntry<BoatTerminal>(),
        builtinEntry<BoatTrip>(),
        builtinEntry<Brand>(),
        builtinEntry<BusReservation>(),
        builtinEntry<BusStation>(),
        builtinEntry<BusTrip>(),
        builtinEntry<CancelAction>(),
        builtinEntry<CheckInAction>(),
        builtinEntry<CreativeWork>(),
        builtinEntry<DigitalDocument>(),
        builtinEntry<DownloadAction>(),
        builtinEntry<EmailMessage>(),
        builtinEntry<Event>(),
        builtinEntry<EventReservation>(),
        builtinEntry<Flight>(),
        builtinEntry<FlightReservation>(),
        builtinEntry<FoodEstablishment>(),
        builtinEntry<FoodEstablishmentReservation>(),
        builtinEntry<GeoCoordinates>(),
        builtinEntry<LocalBusiness>(),
        builtinEntry<LodgingBusiness>(),
        builtinEntry<LodgingReservation>(),
        builtinEntry<Organization>(),
        builtinEntry<Person>(),
        builtinEntry<Place>(),
        builtinEntry<PostalAddress>(),
        builtinEntry<ProgramMembership>(),
        builtinEntry<RentalCar>(),
        builtinEntry<RentalCarReservation>(),
        builtinEntry<ReserveAction>(),
        builtinEntry<Seat>(),
        builtinEntry<Taxi>(),
        builtinEntry<TaxiReservation>(),
        builtinEntry<Ticket>(),
        builtinEntry<TouristAttraction>(),
        builtinEntry<TouristAttractionVisit>(),
        builtinEntry<TrainReservation>(),
        builtinEntry<TrainStation>(),
        builtinEntry<TrainTrip>(),
        builtinEntry<UpdateAction>(),
        builtinEntry<ViewAction>(),
    };
}

std::vector<TypeRegistryEntry> &typeRegistry()
{
    // Filled inside the one-time initialisation, so no reader sees it half-built.
    static std::vector<TypeRegistryEntry> registry = [] {
        std::vector<TypeRegistryEntry> r;
        registerBuiltinTypes(r);
        return r;
    }();
    return registry;
}

// std::string_view compares like strcmp (as unsigned char), but without stopping at a NUL inside the key.
std::vector<TypeRegistryEntry>::const_iterator findType(std::string_view name)
{
    // For a missing name this gives the position where it would belong, so callers have to check
    // for the end and compare the name found; registerType() inserts at just that position.
    const auto &registry = typeRegistry();
    return std::lower_bound(registry.begin(), registry.end(), name,
        [](const TypeRegistryEntry &entry, std::string_view n) { return std::string_view(entry.name) < n; });
}

// IANA ids name files below the zoneinfo directory; an id from input must not
// climb out of it (a device file there could block the read). Offset ids such
// as "UTC+05:30" are what zones without an IANA name write.
bool isPlausibleZoneId(const QByteArray &id)
{
    if (id.isEmpty() || id.size() > 128) {
        return false;
    }
    for (const auto &part : id.split('/')) {
        if (part.isEmpty() || part == "." || part == "..") {
            return false;
        }
        for (const char c : part) {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
                || c == '-' || c == '+' || c == '.' || c == ':';
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

QDateTime readZonedDateTime(const QJsonObject &obj)
{
    QDateTime dt = QDateTime::fromString(obj.value(QLatin1String("@value")).toString(), Qt::ISODate);
    if (!dt.isValid()) {
        return {};
    }
    // Without a known zone the offset time of "@value" is kept: an empty id would
    // otherwise select the machine's zone with the same clock time, another instant.
    const QByteArray zoneId = obj.value(QLatin1String("timezone")).toString().toUtf8();
    if (isPlausibleZoneId(zoneId)) {
        const QTimeZone zone(zoneId);
        if (zone.isValid()) {
            // setTimeZone() keeps date and clock time and swaps only the zone:
            // 2024-07-01T12:00:00+02:00 with Europe/Berlin stays 12:00, now under the daylight
            // saving rules of that zone.
            dt.setTimeZone(zone);
        }
    }
    return dt;
}

QDateTime readDateTimeText(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (dt.isNull()) {
        dt = QDateTime::fromString(text.simplified().remove(QLatin1Char(' ')), Qt::ISODate);
    }
    static const char *const formats[]
        = { "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "MM-dd-yyyy HH:mm", "yyyyMMddTHHmmsst" };
    for (const char *format : formats) {
        if (!dt.isNull()) {
            break;
        }
        // The first format that fits wins. The original text is used, since three of the patterns
        // contain the blank that the second try above removes.
        dt = QDateTime::fromString(text, QLatin1String(format));
    }
    if (dt.isValid() && dt.timeSpec() == Qt::LocalTime && text.endsWith(QLatin1Char('Z'))) {
        // The closing Z means UTC, so a result in local time is rebuilt with the same clock
        // reading: 18:00 stays 18:00, but in UTC.
        dt = QDateTime(dt.date(), dt.time(), Qt::UTC);
    }
    if (dt.isNull()) {
        qCDebug(Orvane::logCategory) << "Datetime parsing failed for" << text;
    }
    return dt;
}

QString numberToText(const QJsonValue &value)
{
    const QVariant v = value.toVariant();
    // Integers held as 64 bit are printed from that type, because a double holds every whole
    // number exactly only up to 2^53.
    if (v.userType() == QMetaType::LongLong) {
        return QString::number(v.toLongLong());
    }
    const double d = value.toDouble();
    if (std::isfinite(d) && std::trunc(d) == d) {
        // Fixed notation keeps all digits of long numbers: 12345678 would come out as 1.23457e+07
        // with the six digits used below.
        return QString::number(d, 'f', 0);
    }
    return QString::number(d, 'g', 6);
}

int numberToInt(double d)
{
    // Out of range (or not finite) the conversion would be undefined; such input reads as 0.
    if (!std::isfinite(d) || d <= double(std::numeric_limits<int>::min()) - 0.5
        || d >= double(std::numeric_limits<int>::max()) + 0.5) {
        return 0;
    }
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The limits above allow for
    // this: 2147483647.4 still fits, while 2147483647.5 would round past the maximum and gives 0.
    return int(std::lround(d));
}

// True when nothing but types is found at any depth: a Place whose address holds only an @type
// counts as empty, as does {}. Text, numbers, null and arrays count as content, even when empty.
bool isEmptyJsonLdObject(const QJsonObject &obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.key() == QLatin1String("@type")) {
            continue;
        }
        if (!it.value().isObject() || !isEmptyJsonLdObject(it.value().toObject())) {
            return false;
        }
    }
    return true;
}

// Declared ahead because reading is recursive: createInstance() fills an object through
// readJsonLdProperties(), which calls convertValue() per member, and that comes back here for
// nested objects.
QVariant createInstance(const QJsonObject &obj, const QString &typeName);
void readJsonLdProperties(const QMetaObject *mo, QVariant &value, const QJsonObject &obj);

QVariant parseJsonLdObject(const QJsonObject &obj)
{
    return createInstance(obj, jsonLdTypeName(obj));
}

// An @type in the JSON decides the class; only without one does the declared class of the property
// step in. An unregistered type gives null rather than an object of the declared class.
QVariant readNestedValue(const QJsonObject &obj, const QMetaProperty &prop)
{
    const QString typeName = jsonLdTypeName(obj);
    if (!typeName.isEmpty()) {
        return createInstance(obj, typeName);
    }
    if (const auto mo = JsonLd::gadgetMetaObject(prop.userType())) {
        QVariant value(prop.userType(), nullptr);
        readJsonLdProperties(mo, value, obj);
        return value;
    }
    return {};
}

QVariant convertValue(const QMetaProperty &prop, const QJsonValue &json)
{
    if (prop.isEnumType()) {
        if (json.isString()) {
            QString key = json.toString();
            if (key.startsWith(JsonLd::vocabularyPrefix)) {
                key = key.mid(JsonLd::vocabularyPrefix.size());
            }
            bool ok = false;
            const int value = prop.enumerator().keyToValue(key.toUtf8().constData(), &ok);
            return ok ? value : -1;
        }
        return {};
    }

    switch (prop.userType()) {
    case QMetaType::Int:
        if (json.isDouble()) {
            return numberToInt(json.toDouble());
        }
        return json.toString().toInt();
    case QMetaType::Double:
    case QMetaType::Float:
        if (json.isDouble()) {
            return json.toDouble();
        } else {
            bool ok = false;
            const double d = json.toString().toDouble(&ok);
            // Text that is no number gives null, so the property keeps its default instead of
            // becoming 0.
            return ok ? QVariant(d) : QVariant();
        }
    case QMetaType::QVariantList: {
        QVariantList list;
        const auto array = json.toArray();
        for (const auto &element : array) {
            // Text stays text and objects become value objects; objects of unknown type, numbers,
            // booleans and nested arrays are left out. A single value outside an array gives an
            // empty list.
            if (element.isObject()) {
                const QVariant v = parseJsonLdObject(element.toObject());
                if (!v.isNull()) {
                    list.push_back(v);
                }
            } else if (element.isString()) {
                list.push_back(element.toString());
            }
        }
        return list;
    }
    case QMetaType::QString:
        if (json.isDouble()) {
            return numberToText(json);
        }
        return json.toString();
    case QMetaType::QDate:
        return QDate::fromString(json.toString(), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(json.toString(), Qt::ISODate);
    case QMetaType::QDateTime:
        if (json.isObject()) {
            const auto obj = json.toObject();
            if (obj.value(QLatin1String("@type")).toString() == QLatin1String("QDateTime")) {
                return readZonedDateTime(obj);
            }
            return QDateTime();
        }
        return readDateTimeText(json.toString());
    case QMetaType::QUrl:
        return QUrl(json.toString(), QUrl::TolerantMode);
    default:
        break;
    }

    const auto obj = json.toObject();
    // Applies to properties declared as QVariant, where a typed object without content would
    // otherwise become an empty value object. JSON that is no object reads as {} and ends here as
    // well.
    if (prop.userType() == QMetaType::QVariant && isEmptyJsonLdObject(obj)) {
        return {};
    }
    return readNestedValue(obj, prop);
}

void readJsonLdProperties(const QMetaObject *mo, QVariant &value, const QJsonObject &obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.key().startsWith(QLatin1Char('@'))) {
            continue;
        }
        const int idx = mo->indexOfProperty(it.key().toLatin1().constData());
        if (idx < 0) {
            qCDebug(Orvane::logCategory) << "property" << it.key() << "could not be set on object of type"
                                         << mo->className();
            continue;
        }
        const auto prop = mo->property(idx);
        const QVariant v = convertValue(prop, it.value());
        // Null means nothing usable was read; skipping it leaves the default that the new instance
        // started with.
        if (!v.isNull()) {
            JsonLd::writeConvertedProperty(prop, value.data(), v);
        }
    }
}

QVariant createInstance(const QJsonObject &obj, const QString &typeName)
{
    const QByteArray name = typeName.toUtf8();
    const std::string_view key(name.constData(), std::size_t(name.size()));
    const auto it = findType(key);
    // findType() may return the next larger name, so the match is checked.
    if (it != typeRegistry().cend() && std::string_view(it->name) == key) {
        QVariant value(it->metaTypeId, nullptr);
        readJsonLdProperties(it->metaObject, value, obj);
        return value;
    }
    // No built-in entry covers QDateTime, yet one can turn up as a list element or in a QVariant
    // property, where the date-time case of convertValue() does not apply. An invalid one gives
    // null.
    if (typeName == QLatin1String("QDateTime")) {
        const QDateTime dt = readZonedDateTime(obj);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    return {};
}

} // namespace

QVector<const char *> JsonLd::registeredTypeNames()
{
    QVector<const char *> names;
    for (const auto &entry : typeRegistry()) {
        names.push_back(entry.name);
    }
    return names;
}

QVector<QVariant> JsonLdDocument::fromJson(const QJsonArray &array)
{
    QVector<QVariant> result;
    for (const auto &element : array) {
        result += fromJson(element.toObject());
    }
    return result;
}

QVector<QVariant> JsonLdDocument::fromJson(const QJsonObject &object)
{
    QVector<QVariant> result;
    // Normalising comes first, since parsing knows only the class and property names of the value
    // classes. Objects of unregistered type are dropped below, and the order of the rest is kept.
    const QJsonArray normalised = JsonLdImportFilter::filterObject(object);
    for (const auto &element : normalised) {
        QVariant value = parseJsonLdObject(element.toObject());
        if (!value.isNull()) {
            result.push_back(std::move(value));
        }
    }
    return result;
}

QVariant JsonLdDocument::fromJsonSingular(const QJsonObject &object)
{
    const QJsonArray normalised = JsonLdImportFilter::filterObject(object);
    if (normalised.isEmpty()) {
        return {};
    }
    // Only the first normalised object is parsed. If its type is not registered the result is
    // null, and later ones are not tried.
    return parseJsonLdObject(normalised.at(0).toObject());
}

void JsonLdDocument::registerType(const char *name, const QMetaObject *metaObject, int metaTypeId)
{
    // Has to precede findType(), whose string_view argument cannot be built from a null pointer.
    if (!name || !metaObject) {
        return;
    }
    auto &registry = typeRegistry();
    const auto it = findType(name);
    // The first registration of a name stays in force; a repeat is logged and ignored.
    if (it != registry.cend() && std::strcmp(it->name, name) == 0) {
        qCWarning(Orvane::logCategory) << "Type already registered:" << name;
        return;
    }
    // Inserting at the position from findType() keeps the order that the search needs. Iterators
    // and references into the registry taken earlier may be invalid afterwards.
    registry.insert(it, TypeRegistryEntry { name, metaObject, metaTypeId });
}
