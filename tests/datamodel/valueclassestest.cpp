/*
 * Checks the value classes of the data model: their meta-object data, implicit sharing, equality
 * and the rules of a few computed fields. The generic tests know a class only by its meta-type id:
 * their data functions turn a type list or a table into rows, and the test functions create, fill,
 * compare and destroy objects through QMetaType and QMetaProperty. The hand-written tests below
 * them pin single rules. Both kinds read the record pointer inside a value, so a changed address
 * means the setter detached and an unchanged one means it kept the record or wrote in place. An
 * address proves a detach only while a second object, or the class default, still holds the old
 * record, so the tests keep copies for that purpose.
 */
#include "datamodel/valueclasses.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

using namespace Orvane;

// Test data columns travel through the meta-type system, so the function type must be declared, at
// global scope, before unchangedSetter_data uses it.
Q_DECLARE_METATYPE(std::function<bool()>)

namespace {

// A value object is one pointer to its record; reading that pointer lets a test
// see sharing and detaching without any hook in the library.
template <typename T> const void *recordOf(const T &value)
{
    // The copy below reads exactly one pointer from the object, so the size is checked where it is
    // relied on.
    static_assert(sizeof(T) == sizeof(void *), "value classes are one pointer");
    const void *record = nullptr;
    std::memcpy(&record, &value, sizeof(record));
    return record;
}

// Untyped form of recordOf, for objects made by QMetaType::create, whose class is known only by
// id. The pointer must refer to something at least one pointer long. recordTypeOf applies it to a
// record to read that record's first word.
const void *recordAt(const void *object)
{
    const void *record = nullptr;
    std::memcpy(&record, object, sizeof(record));
    return record;
}

// Records of the families are polymorphic: their first word is the vtable
// pointer, the same for every record of one dynamic type.
template <typename T> const void *recordTypeOf(const T &value)
{
    // Two reads: the value gives the record, the record's first word gives the vtable pointer. The
    // record must therefore be non-null.
    return recordAt(recordOf(value));
}

// Carries a pack of types and no data. An instance is passed to a function template only so that
// the pack can be deduced from it.
template <typename... T> struct TypeList
{
};
using ValueClasses = TypeList<GeoCoordinates, PostalAddress, Place, Airport, BoatTerminal, BusStation, TrainStation,
    TouristAttraction, Organization, Airline, LocalBusiness, FoodEstablishment, LodgingBusiness, Reservation,
    FlightReservation, TrainReservation, BusReservation, BoatReservation, LodgingReservation,
    FoodEstablishmentReservation, EventReservation, RentalCarReservation, TaxiReservation, Flight, Event, Person,
    CreativeWork, DigitalDocument, EmailMessage, ProgramMembership, Ticket, Seat, TrainTrip, BusTrip, BoatTrip,
    RentalCar, Brand, Taxi, TouristAttractionVisit, Action, CancelAction, CheckInAction, DownloadAction, ReserveAction,
    UpdateAction, ViewAction>;

// The fold joins the test for each listed class with &&, so one class of another size or with a
// virtual function makes the whole result false. The tests need this layout, since recordAt takes
// the first word of an object to be the record pointer.
template <typename... T> constexpr bool allOnePointer(TypeList<T...>)
{
    return ((sizeof(T) == sizeof(void *) && !std::is_polymorphic_v<T>)&&...);
}
static_assert(allOnePointer(ValueClasses()), "every value class is a single pointer without virtual functions");

// Stored properties that equality leaves out by design: the departure days are derived from the times.
const QStringList outsideEquality = {
    QStringLiteral("Flight::departureDay"),
    QStringLiteral("TrainTrip::departureDay"),
};

using EqualFunction = bool (*)(const void *, const void *);
// Puts the operator== of one class behind a plain function pointer that fits in a test data
// column. Both pointers must refer to objects of exactly T: the static type picks the comparison,
// and a base type would compare only the base's fields.
template <typename T> bool equalAs(const void *lhs, const void *rhs)
{
    return *static_cast<const T *>(lhs) == *static_cast<const T *>(rhs);
}

// Declared ahead because valueFor and fill call each other for properties that are value classes
// themselves.
void fill(const QMetaObject *mo, void *gadget, int seed);

// Values of the property's type that differ for different seeds; null for a type not handled here.
QVariant valueFor(const QMetaProperty &prop, int seed)
{
    // Tested before the type switch, since an enum property has a type id of its own that matches
    // no case there.
    if (prop.isEnumType()) {
        const auto e = prop.enumerator();
        // The seed picks a key by index and wraps at the end. Seeds 0 and 1, the two in use, give
        // different values as long as the enum has at least two keys with distinct values.
        return e.value(seed % e.keyCount());
    }
    const auto text = QStringLiteral("value %1").arg(seed);
    switch (prop.userType()) {
    case QMetaType::QString:
        return text;
    case QMetaType::QDateTime:
        // Seed 0 gives 2 January 2025 and seed 1 gives 3 January. Both are in UTC, so they differ
        // by instant and not merely by time spec. Seeds above 29 would leave January and give an
        // invalid date.
        return QDateTime(QDate(2025, 1, 2 + seed), QTime(3, 4), Qt::UTC);
    case QMetaType::QDate:
        return QDate(2025, 1, 2 + seed);
    case QMetaType::QUrl:
        return QUrl(QStringLiteral("https://example.org/%1").arg(seed));
    case QMetaType::QVariant:
        return text;
    case QMetaType::QVariantList:
        return QVariantList { text };
    case QMetaType::Float:
        // 1.5 and 2.5 for the two seeds: neither is zero or NaN, and they lie far outside the
        // tolerance that coordinates are compared with.
        return 1.5f + float(seed);
    case QMetaType::Int:
        // Starts at 1 so that seed 0 already differs from an integer field's default of 0, as
        // partySize has.
        return 1 + seed;
    }
    // Whatever is left must be a gadget. A type without a meta-object yields an invalid variant,
    // which equalityCoversEveryField reports as a failure.
    const QMetaObject *mo = QMetaType::metaObjectForType(prop.userType());
    if (!mo) {
        return {};
    }
    // With a null copy the variant default-constructs the object, and fill then writes straight
    // into the variant's own storage. The recursion ends because nesting does; a value class that
    // contained itself, directly or through another, would never finish here.
    QVariant value(prop.userType(), nullptr);
    fill(mo, value.data(), seed);
    return value;
}

// Every stored property set, value classes within included.
void fill(const QMetaObject *mo, void *gadget, int seed)
{
    // Counts from 0 and not from propertyOffset(), so inherited properties are filled as well.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        if (prop.isStored() && prop.isWritable()) {
            // The result is not checked here. A property that cannot be written shows up in its
            // own row of equalityCoversEveryField, where the same write is verified.
            prop.writeOnGadget(gadget, valueFor(prop, seed));
        }
    }
}

// Properties that are read-only and not stored. classes() holds this in both directions: a listed
// name must be neither stored nor writable, and an unlisted one must be both. A new computed
// property therefore has to be added here.
const QStringList computedProperties = {
    QStringLiteral("className"),
    QStringLiteral("geoUri"),
    QStringLiteral("isValid"),
    QStringLiteral("isEmpty"),
    QStringLiteral("tokenType"),
    QStringLiteral("tokenData"),
    QStringLiteral("ticketTokenType"),
    QStringLiteral("ticketTokenData"),
};

// Text without an offset becomes local time, text ending in one such as "+05:00" keeps that
// offset. Text that does not parse gives an invalid date-time and no error.
QDateTime dt(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

// The macro must stand at global scope, so it follows the unnamed namespace that defines the
// alias, and it must precede the first use in a test column.
Q_DECLARE_METATYPE(EqualFunction)

class ValueClassesTest : public QObject
{
    Q_OBJECT

    template <typename T, typename Base = void> void addClass(const char *super, const char *ownProperties)
    {
        // Stays 0 for a class without a base. A record address is never 0, so the check that the
        // class and its base have separate default records then holds trivially.
        quintptr baseRecord = 0;
        if constexpr (!std::is_void_v<Base>) {
            baseRecord = quintptr(recordOf(Base()));
        }
        // Skipping empty parts turns "" into an empty list, so a subclass that adds nothing is
        // left with className alone. className comes first because the comparison in classes() is
        // sensitive to order.
        QStringList props = QString::fromLatin1(ownProperties).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        props.prepend(QStringLiteral("className"));
        // The type name doubles as the row tag, and classes() builds its expected names from that
        // tag. The temporary T() is gone after this statement, but its record address stays
        // meaningful because it is the shared default record.
        QTest::newRow(T::typeName()) << qMetaTypeId<T>() << QByteArray(super) << props << quintptr(recordOf(T()))
                                     << baseRecord;
    }

    // Expands to one call per listed class, in list order.
    template <typename... T> void addEqualityRows(TypeList<T...>) { (addEqualityRowsOf<T>(), ...); }
    template <typename T> void addEqualityRowsOf()
    {
        const QMetaObject &mo = T::staticMetaObject;
        // Inherited properties get rows too, so a subclass is tested with its own operator== on
        // the fields of its base: Airport has a row for name as well as for iataCode.
        for (int i = 0; i < mo.propertyCount(); ++i) {
            const auto prop = mo.property(i);
            if (!prop.isStored() || !prop.isWritable()) {
                continue;
            }
            const auto name = QStringLiteral("%1::%2").arg(QLatin1String(T::typeName()), QLatin1String(prop.name()));
            // The row carries the property's index in the full meta-object, which the test passes
            // to property() unchanged. The last column says whether a change must break equality;
            // it is false only for the names in outsideEquality.
            QTest::newRow(qPrintable(name))
                << qMetaTypeId<T>() << i << EqualFunction(&equalAs<T>) << !outsideEquality.contains(name);
        }
    }

private Q_SLOTS:
    void classes_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QByteArray>("superClass");
        QTest::addColumn<QStringList>("ownProperties");
        QTest::addColumn<quintptr>("defaultRecord");
        QTest::addColumn<quintptr>("baseDefaultRecord");

        // Each row gives the superclass as the meta-object names it and the class's own properties
        // in declaration order, without className. The Base argument and the superclass string
        // state the same relation and must be changed together. A new value class needs a row here
        // and an entry in ValueClasses.
        addClass<GeoCoordinates>("", "latitude longitude isValid");
        addClass<PostalAddress>("", "streetAddress addressLocality postalCode addressRegion addressCountry isEmpty");
        addClass<Place>("", "name address geo telephone identifier geoUri");
        addClass<Airport, Place>("Orvane::Place", "iataCode");
        addClass<BoatTerminal, Place>("Orvane::Place", "");
        addClass<BusStation, Place>("Orvane::Place", "");
        addClass<TrainStation, Place>("Orvane::Place", "");
        addClass<TouristAttraction, Place>("Orvane::Place", "");
        addClass<Organization>(
            "", "name identifier description image logo email telephone url address geo potentialAction geoUri");
        addClass<Airline, Organization>("Orvane::Organization", "iataCode");
        addClass<LocalBusiness, Organization>("Orvane::Organization", "");
        addClass<FoodEstablishment, LocalBusiness>("Orvane::LocalBusiness", "");
        addClass<LodgingBusiness, LocalBusiness>("Orvane::LocalBusiness", "");
        addClass<Reservation>("",
            "reservationNumber reservationFor reservedTicket underName provider url "
            "potentialAction modifiedTime subjectOf reservationStatus programMembershipUsed "
            "pkpassPassTypeIdentifier pkpassSerialNumber");
        addClass<FlightReservation, Reservation>(
            "Orvane::Reservation", "passengerSequenceNumber airplaneSeat boardingGroup");
        addClass<TrainReservation, Reservation>("Orvane::Reservation", "");
        addClass<BusReservation, Reservation>("Orvane::Reservation", "");
        addClass<BoatReservation, Reservation>("Orvane::Reservation", "");
        addClass<LodgingReservation, Reservation>("Orvane::Reservation", "checkinTime checkoutTime");
        addClass<FoodEstablishmentReservation, Reservation>("Orvane::Reservation", "endTime partySize startTime");
        addClass<EventReservation, Reservation>("Orvane::Reservation", "");
        addClass<RentalCarReservation, Reservation>(
            "Orvane::Reservation", "dropoffTime pickupTime pickupLocation dropoffLocation");
        addClass<TaxiReservation, Reservation>("Orvane::Reservation", "pickupTime pickupLocation");
        addClass<Flight>("",
            "flightNumber airline departureAirport departureGate departureTerminal departureTime "
            "arrivalAirport arrivalTerminal arrivalTime boardingTime departureDay");
        addClass<Event>("", "name description image url startDate endDate doorTime location");
        addClass<Person>("", "name email familyName givenName");
        addClass<CreativeWork>("", "name description encodingFormat");
        addClass<DigitalDocument, CreativeWork>("Orvane::CreativeWork", "");
        addClass<EmailMessage, CreativeWork>("Orvane::CreativeWork", "");
        addClass<ProgramMembership>(
            "", "programName membershipNumber member subjectOf token tokenType tokenData validFrom validUntil");
        addClass<Ticket>("",
            "name issuedBy ticketNumber ticketedSeat ticketToken ticketTokenType ticketTokenData "
            "underName subjectOf validFrom validUntil");
        addClass<Seat>("", "seatNumber seatRow seatSection seatingType");
        addClass<TrainTrip>("",
            "arrivalPlatform arrivalStation arrivalTime departurePlatform departureStation "
            "departureTime trainName trainNumber provider departureDay");
        addClass<BusTrip>("",
            "arrivalPlatform arrivalBusStop arrivalTime departurePlatform departureBusStop "
            "departureTime busName busNumber provider");
        addClass<BoatTrip>("", "name arrivalBoatTerminal arrivalTime departureBoatTerminal departureTime");
        addClass<RentalCar>("", "name model rentalCompany brand");
        addClass<Brand>("", "name");
        addClass<Taxi>("", "name");
        addClass<TouristAttractionVisit>("", "touristAttraction arrivalTime departureTime");
        addClass<Action>("", "target result");
        addClass<CancelAction, Action>("Orvane::Action", "");
        addClass<CheckInAction, Action>("Orvane::Action", "");
        addClass<DownloadAction, Action>("Orvane::Action", "");
        addClass<ReserveAction, Action>("Orvane::Action", "");
        addClass<UpdateAction, Action>("Orvane::Action", "");
        addClass<ViewAction, Action>("Orvane::Action", "");
    }

    // Meta-type name, meta-object chain, every property as moc sees it, className
    // through the meta-object, and one shared default record per class.
    void classes()
    {
        QFETCH(int, typeId);
        QFETCH(QByteArray, superClass);
        QFETCH(QStringList, ownProperties);
        QFETCH(quintptr, defaultRecord);
        QFETCH(quintptr, baseDefaultRecord);
        // The tag is the unqualified class name, so the expected "Orvane::" names and the
        // className value all derive from it.
        const QString name = QString::fromLatin1(QTest::currentDataTag());

        QCOMPARE(QMetaType::typeName(typeId), QByteArray("Orvane::" + name.toLatin1()).constData());
        const QMetaObject *mo = QMetaType::metaObjectForType(typeId);
        QVERIFY(mo);
        QCOMPARE(mo->className(), QByteArray("Orvane::" + name.toLatin1()).constData());
        // A root gadget has no superclass; that case is mapped to an empty byte array, which
        // matches the "" in the table.
        QCOMPARE(mo->superClass() ? QByteArray(mo->superClass()->className()) : QByteArray(), superClass);

        QStringList declared;
        // Starting at propertyOffset() leaves out inherited properties, which are checked in the
        // row of the class that declares them.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const auto prop = mo->property(i);
            const QString propName = QString::fromLatin1(prop.name());
            declared.push_back(propName);
            const bool computed = computedProperties.contains(propName);
            // Compares two booleans: a computed property must not be stored and any other must be.
            // The writable check works the same way.
            QVERIFY2(prop.isStored() != computed, prop.name());
            QVERIFY2(prop.isWritable() != computed, prop.name());
            QVERIFY2(prop.userType() != QMetaType::UnknownType, prop.name());
            if (prop.userType() >= QMetaType::User) {
                // moc records a type as it is spelled in the declaration, so a property declared
                // without its namespace fails here.
                QVERIFY2(QByteArray(prop.typeName()).startsWith("Orvane::"), prop.typeName());
            }
        }
        QCOMPARE(declared, ownProperties);

        // Two objects show that default construction hands out the same record each time, the one
        // whose address was noted in classes_data.
        void *a = QMetaType::create(typeId);
        void *b = QMetaType::create(typeId);
        QCOMPARE(quintptr(recordAt(a)), defaultRecord);
        QCOMPARE(quintptr(recordAt(b)), defaultRecord);
        // A subclass must not borrow its base's default record: a copy detached from that record
        // would have the base's dynamic type.
        QVERIFY(defaultRecord != baseDefaultRecord);
        const auto classNameProp = mo->property(mo->indexOfProperty("className"));
        // Read through the meta-object from an untyped object, so this covers the property's
        // accessor and not just the C++ method.
        QCOMPARE(classNameProp.readOnGadget(a).toString(), name);
        QMetaType::destroy(typeId, a);
        QMetaType::destroy(typeId, b);
    }

    // Two equal objects with every stored property set; one property changed on one of them through the
    // meta-object makes them differ, unless the class's equality leaves the property out by design.
    void equalityCoversEveryField_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("propertyIndex");
        QTest::addColumn<EqualFunction>("equal");
        QTest::addColumn<bool>("differs");
        // The unnamed object only carries the type list for deduction.
        addEqualityRows(ValueClasses());
    }
    void equalityCoversEveryField()
    {
        QFETCH(int, typeId);
        QFETCH(int, propertyIndex);
        QFETCH(EqualFunction, equal);
        QFETCH(bool, differs);
        const QMetaObject *mo = QMetaType::metaObjectForType(typeId);
        const auto prop = mo->property(propertyIndex);
        // Seed 1, while both objects are filled with seed 0, so the value differs from the one
        // already held. For TrainTrip::departureDay that is 3 January against the 2 January of the
        // filled departure time, so its setter does not drop it as the derived day.
        const auto value = valueFor(prop, 1);
        QVERIFY2(value.isValid(), prop.typeName());

        void *a = QMetaType::create(typeId);
        void *b = QMetaType::create(typeId);
        // Every stored field is set, so the comparison before the write covers two separately
        // built objects with full content instead of two defaults that share one record.
        fill(mo, a, 0);
        fill(mo, b, 0);
        const bool equalBefore = equal(a, b);
        // A copy that holds b's record. Without this second owner the setter could write in place,
        // and the address would stay the same although the value changed.
        void *shared = QMetaType::create(typeId, b);
        const bool written = prop.writeOnGadget(b, value);
        // the setter detached: it took the value as a change
        const bool changed = recordAt(b) != recordAt(shared);
        const bool equalAfter = equal(a, b);
        // Equality must not depend on which operand holds the changed field.
        const bool symmetric = equal(b, a) == equalAfter;
        // The outcomes are kept in variables and the objects destroyed first, because a failing
        // QVERIFY returns from the function at once.
        for (void *object : { a, b, shared }) {
            QMetaType::destroy(typeId, object);
        }
        QVERIFY(equalBefore);
        QVERIFY(written);
        QVERIFY(changed);
        QVERIFY(symmetric);
        // For the departure days this expects equality to survive, even though the check above has
        // shown that the setter took the new value.
        QCOMPARE(!equalAfter, differs);
    }

    void enumerations()
    {
        const auto &mo = Reservation::staticMetaObject;
        const auto prop = mo.property(mo.indexOfProperty("reservationStatus"));
        // The property must be known as an enum, not just as an int, for valueFor and for access
        // by key name to work.
        QVERIFY(prop.isEnumType());
        QCOMPARE(prop.typeName(), "Orvane::Reservation::ReservationStatus");
        // Registered first: the comparison's operands may be evaluated in either order (clang goes left to right).
        const int statusType = qMetaTypeId<Reservation::ReservationStatus>();
        QCOMPARE(prop.userType(), statusType);
        QCOMPARE(prop.enumerator().name(), "ReservationStatus");
        QCOMPARE(prop.enumerator().keyToValue("ReservationPending"), 3);

        QCOMPARE(Token::staticMetaObject.className(), "Orvane::Token");
        QCOMPARE(QMetaType::typeName(qMetaTypeId<Token::TokenType>()), "Orvane::Token::TokenType");
        const auto tokenType = QMetaEnum::fromType<Token::TokenType>();
        // The key counts are pinned so that a key added to or removed from either enum has to be
        // reflected here.
        QCOMPARE(tokenType.keyCount(), 9);
        QCOMPARE(tokenType.valueToKey(Token::EAN13), "EAN13");
        const auto ticketEnum = QMetaEnum::fromType<Ticket::TicketTokenType>();
        QCOMPARE(ticketEnum.keyCount(), 7);
        for (int i = 0; i < ticketEnum.keyCount(); ++i) {
            // Keys are matched by name and not by index, as the ticket enum has 7 of the 9. Each
            // must exist in Token::TokenType with the same number, since the ticket's property
            // reports its type as a Token::TokenType.
            QCOMPARE(ticketEnum.value(i), tokenType.keyToValue(ticketEnum.key(i)));
        }

        const auto &tmo = Ticket::staticMetaObject;
        Ticket ticket;
        ticket.setTicketToken(QStringLiteral("aztecCode:X"));
        // Reads the computed property by name and checks that the variant carries Token's enum
        // type, not the ticket's own.
        const auto v = tmo.property(tmo.indexOfProperty("ticketTokenType")).readOnGadget(&ticket);
        QCOMPARE(v.userType(), qMetaTypeId<Token::TokenType>());
        QCOMPARE(v.value<Token::TokenType>(), Token::AztecCode);
    }

    void defaultsInVariant()
    {
        const QVariant a = Airport();
        QVariant b = Airport();
        // Both sides are defaults and so hold the same shared record. Variants of value classes
        // compare by record, as variantsCompareByRecord shows, so this would fail if each default
        // had its own.
        QCOMPARE(a, b);
        auto airport = b.value<Airport>();
        // Writing the values the fields already hold must keep the shared record. A needless
        // detach here would make the variants below unequal although no content changed.
        airport.setName(QString());
        airport.setGeo(GeoCoordinates());
        b = airport;
        QCOMPARE(a, b);
        airport.setIataCode(QStringLiteral("FRA"));
        QVERIFY(a != QVariant(airport));
    }

    void copyOnWrite()
    {
        FlightReservation original;
        original.setReservationNumber(QStringLiteral("XYZ123"));
        original.setAirplaneSeat(QStringLiteral("12A"));
        auto copy = original;
        // Copying shares the record; only the write below separates the two.
        QCOMPARE(recordOf(copy), recordOf(original));

        copy.setReservationNumber(QStringLiteral("ABC987"));
        QVERIFY(recordOf(copy) != recordOf(original));
        QCOMPARE(original.reservationNumber(), QStringLiteral("XYZ123"));
        // The detached record is a full copy: the field that was not written keeps its value, and
        // it belongs to the subclass.
        QCOMPARE(copy.airplaneSeat(), QStringLiteral("12A"));
        QVERIFY(copy != original);

        // Detached through the base class, the record stays a flight reservation's.
        Reservation base = original;
        base.setReservationNumber(QStringLiteral("ABC987"));
        QCOMPARE(recordTypeOf(base), recordTypeOf(FlightReservation()));
        QVERIFY(recordTypeOf(base) != recordTypeOf(Reservation()));
    }

    // Variant fields compare as QVariant does, also where one side is unset.
    void variantFieldEquality_data()
    {
        QTest::addColumn<QVariant>("lhs");
        QTest::addColumn<QVariant>("rhs");
        QTest::addColumn<bool>("equal");
        Flight flight;
        flight.setFlightNumber(QStringLiteral("123"));
        QTest::newRow("unset vs value object") << QVariant() << QVariant::fromValue(Flight()) << false;
        QTest::newRow("value object vs unset") << QVariant::fromValue(flight) << QVariant() << false;
        // A variant holding a null string has a type and an unset variant has none, so they differ
        // although neither has content.
        QTest::newRow("unset vs null string") << QVariant() << QVariant(QString()) << false;
        QTest::newRow("both unset") << QVariant() << QVariant() << true;
        // Both variants hold copies of one flight and hence one record, which is what makes them
        // equal.
        QTest::newRow("equal value objects") << QVariant::fromValue(flight) << QVariant::fromValue(flight) << true;
        QTest::newRow("different value objects")
            << QVariant::fromValue(flight) << QVariant::fromValue(Flight()) << false;
    }

    void variantFieldEquality()
    {
        QFETCH(QVariant, lhs);
        QFETCH(QVariant, rhs);
        QFETCH(bool, equal);
        Reservation a;
        a.setReservationFor(lhs);
        // b begins as a copy with lhs, so the next call makes the setter compare the two variants.
        // If it wrongly took them as equal, b would keep lhs and the check of the stored value
        // would fail.
        Reservation b = a;
        b.setReservationFor(rhs);
        QCOMPARE(b.reservationFor(), rhs);
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
    }

    // Setting the value a field already holds must not detach.
    void unchangedSetter_data()
    {
        // Each row is a function, because the rows work on different classes. It returns true when
        // the setter kept the record.
        QTest::addColumn<std::function<bool()>>("keepsRecord");
        const auto row = [](const char *name, std::function<bool()> f) { QTest::newRow(name) << f; };
        // A new object holds the shared default record, so any detach must show as another
        // address. The other rows that begin with a default value rely on the same thing.
        row("null string", [] {
            Person p;
            const auto r = recordOf(p);
            p.setName(QString());
            return recordOf(p) == r;
        });
        row("empty url", [] {
            Event e;
            const auto r = recordOf(e);
            e.setUrl(QUrl());
            return recordOf(e) == r;
        });
        row("null date-time, null variant, empty list", [] {
            Reservation res;
            const auto r = recordOf(res);
            res.setModifiedTime(QDateTime());
            res.setReservationFor(QVariant());
            res.setSubjectOf({});
            return recordOf(res) == r;
        });
        // Confirmed is the default status, so setting it is no change. The subclass goes through
        // the setter it inherits from Reservation.
        row("confirmed status", [] {
            TrainReservation res;
            const auto r = recordOf(res);
            res.setReservationStatus(Reservation::ReservationConfirmed);
            return recordOf(res) == r;
        });
        row("party size 0", [] {
            FoodEstablishmentReservation res;
            const auto r = recordOf(res);
            res.setPartySize(0);
            return recordOf(res) == r;
        });
        row("equal nested value", [] {
            Ticket t;
            Seat seat;
            seat.setSeatRow(QStringLiteral("4"));
            t.setTicketedSeat(seat);
            const auto r = recordOf(t);
            Seat same;
            same.setSeatRow(QStringLiteral("4"));
            t.setTicketedSeat(same);
            // By now t alone owns its record, so an assignment would happen in place and leave the
            // first half true. The second half shows that the equal seat was not assigned: t still
            // holds the record of the first one.
            return recordOf(t) == r && recordOf(t.ticketedSeat()) == recordOf(seat);
        });
        // The two attractions have separate records with the same name, so the setter must compare
        // content and not addresses.
        row("attraction equal by place fields", [] {
            TouristAttractionVisit v;
            TouristAttraction a;
            a.setName(QStringLiteral("Castle"));
            v.setTouristAttraction(a);
            const auto r = recordOf(v);
            TouristAttraction b;
            b.setName(QStringLiteral("Castle"));
            v.setTouristAttraction(b);
            return recordOf(v) == r;
        });
        row("copy of one flight in reservationFor", [] {
            Flight f;
            f.setFlightNumber(QStringLiteral("LH 123"));
            FlightReservation res;
            res.setReservationFor(f);
            const auto r = recordOf(res);
            // Flight(f) shares f's record, so the new variant equals the stored one. A flight
            // built separately with the same number would count as a change.
            res.setReservationFor(QVariant::fromValue(Flight(f)));
            return recordOf(res) == r;
        });
    }

    void unchangedSetter()
    {
        QFETCH(std::function<bool()>, keepsRecord);
        QVERIFY(keepsRecord());
    }

    void nullAndEmptyStrings()
    {
        Person p;
        // Makes an empty string that is not null. The two must stay apart: the setter stores the
        // empty one, and the object then differs from a default one.
        p.setName(QLatin1String(""));
        QVERIFY(recordOf(p) != recordOf(Person()));
        QVERIFY(p.name().isEmpty());
        QVERIFY(!p.name().isNull());
        QVERIFY(p != Person());
        const auto emptyRecord = recordOf(p);
        p.setName(QString());
        QVERIFY(p.name().isNull());
        // p has its own record here and still equals a default object, so equality goes by content
        // where the records differ.
        QCOMPARE(p, Person());
        QCOMPARE(recordOf(p), emptyRecord); // unshared, so changed in place

        PostalAddress addr;
        addr.setAddressCountry(QStringLiteral("DE"));
        QVERIFY(!addr.isEmpty());
        PostalAddress blank;
        blank.setStreetAddress(QLatin1String(""));
        // An address counts as empty if its strings are empty, null or not, while equality still
        // tells the two apart. So isEmpty() does not imply being equal to a default address.
        QVERIFY(blank.isEmpty());
        QVERIFY(blank != PostalAddress());
    }

    void dateTimes_data()
    {
        QTest::addColumn<QDateTime>("lhs");
        QTest::addColumn<QDateTime>("rhs");
        QTest::addColumn<bool>("equal");
        const QDate day(2024, 3, 5);
        const QTimeZone berlin("Europe/Berlin");
        const QTimeZone paris("Europe/Paris");
        // 11:00 at +01:00 and 12:00 at +02:00 are both 10:00 UTC. With the same kind of time spec
        // on both sides, the instant decides and the offset itself does not.
        QTest::newRow("same instant, offsets differ") << QDateTime(day, QTime(11, 0), Qt::OffsetFromUTC, 3600)
                                                      << QDateTime(day, QTime(12, 0), Qt::OffsetFromUTC, 7200) << true;
        // Also 10:00 UTC on both sides, but the kinds of time spec differ, and that is enough to
        // make them unequal.
        QTest::newRow("UTC vs offset") << QDateTime(day, QTime(10, 0), Qt::UTC)
                                       << QDateTime(day, QTime(11, 0), Qt::OffsetFromUTC, 3600) << false;
        QTest::newRow("UTC vs local time")
            << QDateTime(day, QTime(10, 0), Qt::UTC) << QDateTime(day, QTime(11, 0), Qt::LocalTime) << false;
        QTest::newRow("same zone") << QDateTime(day, QTime(11, 0), berlin) << QDateTime(day, QTime(11, 0), berlin)
                                   << true;
        // Both zones are one hour ahead of UTC in March, so only the zone itself differs. Zoned
        // times must agree in it to be equal.
        QTest::newRow("same instant, other zone")
            << QDateTime(day, QTime(11, 0), berlin) << QDateTime(day, QTime(11, 0), paris) << false;
        QTest::newRow("both invalid") << QDateTime() << QDateTime() << true;
        QTest::newRow("invalid vs valid") << QDateTime() << QDateTime(day, QTime(11, 0), Qt::UTC) << false;
    }

    void dateTimes()
    {
        QFETCH(QDateTime, lhs);
        QFETCH(QDateTime, rhs);
        QFETCH(bool, equal);
        Event a;
        a.setStartDate(lhs);
        Event b;
        b.setStartDate(rhs);
        QCOMPARE(a == b, equal);

        // A setter's change test is the same rule.
        const auto before = recordOf(a);
        // Keeps a second owner of the record, so a setter that takes the value must detach and
        // cannot write in place.
        const auto copy = a;
        a.setStartDate(rhs);
        QCOMPARE(recordOf(a) == before, equal);
    }

    void subclassHeldAsBase()
    {
        Airline lh;
        lh.setName(QStringLiteral("Star"));
        lh.setIataCode(QStringLiteral("LH"));
        Airline lx;
        lx.setName(QStringLiteral("Star"));
        lx.setIataCode(QStringLiteral("LX"));
        // As airlines they differ in the IATA code; below, the same two values held as
        // Organization are equal.
        QVERIFY(lh != lx);

        // The base objects share the airlines' records. Which fields count is decided by the
        // static type, so the code in the record is ignored.
        Organization a = lh;
        const Organization b = lx;
        QCOMPARE(a, b);
        // className follows the static type as well, both directly and through the meta-object,
        // whatever kind of record is held.
        QCOMPARE(a.className(), QStringLiteral("Organization"));
        const auto &mo = Organization::staticMetaObject;
        QCOMPARE(
            mo.property(mo.indexOfProperty("className")).readOnGadget(&a).toString(), QStringLiteral("Organization"));
        const auto &amo = Airport::staticMetaObject;
        const Airport airport;
        QCOMPARE(amo.property(amo.indexOfProperty("className")).readOnGadget(&airport).toString(),
            QStringLiteral("Airport"));

        QCOMPARE(recordOf(a), recordOf(lh));
        // lh still holds the record, so this detaches. The new record keeps the airline type and
        // lh keeps its name.
        a.setName(QStringLiteral("Other"));
        QVERIFY(recordOf(a) != recordOf(lh));
        QCOMPARE(recordTypeOf(a), recordTypeOf(Airline()));
        QVERIFY(recordTypeOf(a) != recordTypeOf(Organization()));
        QCOMPARE(lh.name(), QStringLiteral("Star"));

        TrainReservation train;
        train.setReservationNumber(QStringLiteral("ABC"));
        BusReservation bus;
        bus.setReservationNumber(QStringLiteral("ABC"));
        // Reservations of different kinds are equal once converted to the base, if the base's
        // fields agree. The pkpass serial number is a base field, so it breaks this equality
        // afterwards.
        QCOMPARE(Reservation(train), Reservation(bus));
        train.setPkpassSerialNumber(QStringLiteral("1"));
        QVERIFY(Reservation(train) != Reservation(bus));

        EmailMessage mail;
        mail.setName(QStringLiteral("Booking"));
        DigitalDocument doc;
        doc.setName(QStringLiteral("Booking"));
        QCOMPARE(CreativeWork(mail), CreativeWork(doc));
    }

    // Place-typed properties keep the subclass record but compare as Place.
    void placeProperties()
    {
        Airport fra;
        fra.setName(QStringLiteral("Frankfurt"));
        fra.setGeo({ 50.03f, 8.57f });
        fra.setIataCode(QStringLiteral("FRA"));
        TaxiReservation taxi;
        taxi.setPickupLocation(fra);
        QCOMPARE(taxi.pickupLocation().name(), QStringLiteral("Frankfurt"));
        QCOMPARE(taxi.pickupLocation().geo(), GeoCoordinates(50.03f, 8.57f));
        // The getter returns a Place that still refers to the airport's record, IATA code
        // included.
        QCOMPARE(recordOf(taxi.pickupLocation()), recordOf(fra));

        Airport other = fra;
        other.setIataCode(QStringLiteral("XXX"));
        const auto before = recordOf(taxi);
        // other differs from fra only in the IATA code, which Place does not compare, so the
        // setter sees no change. The reservation keeps fra's record and the code "XXX" is not
        // taken over.
        taxi.setPickupLocation(other);
        QCOMPARE(recordOf(taxi), before);
        QCOMPARE(recordOf(taxi.pickupLocation()), recordOf(fra));

        // A field declared Airport compares the IATA code too.
        Flight f1;
        f1.setDepartureAirport(fra);
        Flight f2;
        f2.setDepartureAirport(other);
        QVERIFY(f1 != f2);
    }

    void variantsCompareByRecord()
    {
        TrainTrip trip;
        trip.setTrainNumber(QStringLiteral("ICE 1"));
        TrainTrip sameContent;
        sameContent.setTrainNumber(QStringLiteral("ICE 1"));
        // Compared directly, the two trips are equal by content although each has its own record.
        QCOMPARE(trip, sameContent);

        TrainReservation a;
        a.setReservationFor(trip);
        TrainReservation b;
        b.setReservationFor(sameContent);
        // The same trips inside variants are compared by record, so the reservations differ. They
        // become equal only once b is given a trip that shares the record held by a.
        QVERIFY(a != b);
        b.setReservationFor(trip);
        QCOMPARE(a, b);
    }

    void reservationDefaults()
    {
        const FoodEstablishmentReservation res;
        QCOMPARE(res.reservationStatus(), Reservation::ReservationConfirmed);
        QVERIFY(res.reservationFor().isNull());
        QVERIFY(res.potentialAction().isEmpty());
        QVERIFY(res.subjectOf().isEmpty());
        // An unset nested value holds the shared default record of its class, so the getter's
        // result has the same record as a fresh default object.
        QCOMPARE(recordOf(res.provider()), recordOf(Organization()));
        QCOMPARE(recordOf(res.programMembershipUsed()), recordOf(ProgramMembership()));
        QCOMPARE(res.partySize(), 0);
        QCOMPARE(recordOf(Ticket().ticketedSeat()), recordOf(Seat()));
    }

    void geoCoordinates_data()
    {
        QTest::addColumn<float>("lat1");
        QTest::addColumn<float>("lon1");
        QTest::addColumn<float>("lat2");
        QTest::addColumn<float>("lon2");
        QTest::addColumn<bool>("equal");
        // The rows fit a tolerance relative to the value: at 50, with a factor of 100000, a
        // difference of 0.0004 gives 40 and passes, while 0.0006 gives 60 and does not.
        QTest::newRow("within tolerance") << 50.0f << 8.0f << 50.0004f << 8.0f << true;
        QTest::newRow("outside tolerance") << 50.0f << 8.0f << 50.0006f << 8.0f << false;
        // A relative tolerance shrinks to nothing at zero, so 0.000001 already differs from it.
        QTest::newRow("zero is exact") << 0.0f << 8.0f << 0.000001f << 8.0f << false;
        QTest::newRow("zero and negative zero") << 0.0f << 8.0f << -0.0f << 8.0f << true;
        // NaN in either half makes coordinates invalid, and all invalid ones are equal, whatever
        // the other half holds.
        QTest::newRow("both invalid, halves differ") << 1.0f << NAN << 2.0f << NAN << true;
        QTest::newRow("valid vs invalid") << 1.0f << 2.0f << 1.0f << NAN << false;
    }

    void geoCoordinates()
    {
        QFETCH(float, lat1);
        QFETCH(float, lon1);
        QFETCH(float, lat2);
        QFETCH(float, lon2);
        QFETCH(bool, equal);
        QCOMPARE(GeoCoordinates(lat1, lon1) == GeoCoordinates(lat2, lon2), equal);
    }

    void geoCoordinateDefaults()
    {
        GeoCoordinates geo;
        QVERIFY(!geo.isValid());
        QVERIFY(std::isnan(geo.latitude()));
        // Zero is a real coordinate; only NaN marks one as unset.
        QVERIFY(GeoCoordinates(0.0f, 0.0f).isValid());
        // Passing NaN explicitly gives a separate record, not the shared default, although both
        // objects are invalid.
        QVERIFY(recordOf(GeoCoordinates(NAN, NAN)) != recordOf(geo));
        // NaN never equals the stored NaN, so it is always a change.
        const auto before = recordOf(geo);
        geo.setLatitude(NAN);
        QVERIFY(recordOf(geo) != before);
    }

    void departureDay_data()
    {
        QTest::addColumn<bool>("train");
        QTest::addColumn<QDateTime>("departureTime");
        QTest::addColumn<QDateTime>("boardingTime");
        QTest::addColumn<QDate>("storedDay");
        QTest::addColumn<QDate>("expected");
        const QDateTime none;
        const QDate noDay;
        // Half past midnight on 11 March at +05:00 is still 10 March in UTC, so it tells apart the
        // day as written and the day after conversion. The expected day is the written one.
        const auto offsetTime = dt("2024-03-11T00:30:00+05:00");
        QTest::newRow("flight: day as the time states it")
            << false << offsetTime << none << noDay << QDate(2024, 3, 11);
        // Without a departure time a flight falls back to its boarding time.
        QTest::newRow("flight: boarding time")
            << false << none << dt("2024-05-01T09:00:00") << noDay << QDate(2024, 5, 1);
        // A time in 1970 or earlier does not count as a date, so the flight goes on to its
        // boarding time. In the next row both times are too early and the day stays null, while
        // 1971 is the first year accepted.
        QTest::newRow("flight: 1970 departure falls to boarding")
            << false << dt("1970-06-01T09:00:00") << dt("2024-05-01T09:00:00") << noDay << QDate(2024, 5, 1);
        QTest::newRow("flight: 1970 only")
            << false << dt("1970-06-01T09:00:00") << dt("1969-01-01T09:00:00") << noDay << noDay;
        QTest::newRow("flight: 1971") << false << dt("1971-01-01T08:00:00") << none << noDay << QDate(1971, 1, 1);
        // A day that was set explicitly takes precedence over the one derived from the times.
        QTest::newRow("flight: stored day wins")
            << false << offsetTime << none << QDate(2024, 1, 2) << QDate(2024, 1, 2);
        QTest::newRow("train: local time") << true << dt("2024-03-05T23:30:00") << none << noDay << QDate(2024, 3, 5);
        QTest::newRow("train: day as the time states it") << true << offsetTime << none << noDay << QDate(2024, 3, 11);
        QTest::newRow("train: 1970") << true << dt("1970-01-01T08:00:00") << none << noDay << noDay;
        QTest::newRow("train: 1971") << true << dt("1971-01-01T08:00:00") << none << noDay << QDate(1971, 1, 1);
        QTest::newRow("train: stored day wins") << true << offsetTime << none << QDate(2024, 1, 2) << QDate(2024, 1, 2);
    }

    void departureDay()
    {
        QFETCH(bool, train);
        QFETCH(QDateTime, departureTime);
        QFETCH(QDateTime, boardingTime);
        QFETCH(QDate, storedDay);
        QFETCH(QDate, expected);
        // Catches a mistyped time in the table: dt() would return an invalid value without
        // complaint, and rows that expect a null day would pass for the wrong reason.
        QVERIFY(departureTime.isValid() || boardingTime.isValid());
        if (train) {
            TrainTrip trip;
            trip.setDepartureTime(departureTime);
            // A null storedDay means the setter is not called at all, which leaves the object with
            // its derived day.
            if (storedDay.isValid()) {
                trip.setDepartureDay(storedDay);
            }
            QCOMPARE(trip.departureDay(), expected);
            // The property must report the same day as the getter, derived or stored.
            const auto &mo = TrainTrip::staticMetaObject;
            QCOMPARE(mo.property(mo.indexOfProperty("departureDay")).readOnGadget(&trip).toDate(), expected);
        } else {
            Flight flight;
            flight.setDepartureTime(departureTime);
            flight.setBoardingTime(boardingTime);
            if (storedDay.isValid()) {
                flight.setDepartureDay(storedDay);
            }
            QCOMPARE(flight.departureDay(), expected);
        }
        // Under the pinned zone the UTC instant of 00:30+05:00 lies on the day before.
        QCOMPARE(dt("2024-03-11T00:30:00+05:00").toLocalTime().date(), QDate(2024, 3, 10));
    }

    // Flight stores whatever day it is given; TrainTrip only a day that differs
    // from the derived one. Neither compares the day.
    void setDepartureDay_data()
    {
        QTest::addColumn<bool>("train");
        QTest::addColumn<QDate>("storedBefore");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("detaches");
        QTest::addColumn<QDate>("dayAfterRescheduling");
        const QDate implied(2024, 3, 5);
        const QDate other(2024, 3, 1);
        const QDate rescheduled(2024, 3, 6);
        // Both classes run through the same four cases; the expectations differ only in the first.
        for (const bool train : { false, true }) {
            const QByteArray kind = train ? "train: " : "flight: ";
            // A flight stores 5 March and stays on it after the departure moves to 6 March. A
            // train trip drops the day as equal to the derived one, so it does not detach and
            // later follows to 6 March.
            QTest::newRow(kind + "implied day")
                << train << QDate() << implied << !train << (train ? rescheduled : implied);
            QTest::newRow(kind + "other day") << train << QDate() << other << true << other;
            // A null day is written even when none is stored: for the train it differs from the
            // derived 5 March, and a flight stores what it is given. Afterwards the day is derived
            // again and so follows the new time.
            QTest::newRow(kind + "null day on a derived day") << train << QDate() << QDate() << true << rescheduled;
            QTest::newRow(kind + "null day clears a stored day") << train << other << QDate() << true << rescheduled;
        }
    }

    void setDepartureDay()
    {
        QFETCH(bool, train);
        QFETCH(QDate, storedBefore);
        QFETCH(QDate, day);
        QFETCH(bool, detaches);
        QFETCH(QDate, dayAfterRescheduling);
        // A generic lambda, so one sequence serves both classes. It takes the object by value and
        // works on its own copy.
        const auto check = [&](auto trip) {
            trip.setDepartureTime(dt("2024-03-05T10:00:00"));
            if (storedBefore.isValid()) {
                trip.setDepartureDay(storedBefore);
            }
            // Holds the record, so that storing a day has to detach, and serves as the other side
            // of the equality check.
            const auto copy = trip;
            trip.setDepartureDay(day);
            QCOMPARE(recordOf(trip) != recordOf(copy), detaches);
            // The day is outside equality, so the two stay equal even when the setter has
            // detached.
            QCOMPARE(trip, copy);
            // Moving the departure shows which kind of day is held: a stored one stays put, a
            // derived one moves along.
            trip.setDepartureTime(dt("2024-03-06T10:00:00"));
            QCOMPARE(trip.departureDay(), dayAfterRescheduling);
        };
        if (train) {
            check(TrainTrip());
        } else {
            check(Flight());
        }
    }

    void departureDayProperty()
    {
        // Writing the property by name goes through the comparing setter.
        TrainTrip trip;
        trip.setDepartureTime(dt("2024-03-05T10:00:00"));
        const auto copy = trip;
        const auto prop
            = TrainTrip::staticMetaObject.property(TrainTrip::staticMetaObject.indexOfProperty("departureDay"));
        // Writing the derived day succeeds yet leaves the record shared, exactly as a direct call
        // to the setter would.
        QVERIFY(prop.writeOnGadget(&trip, QDate(2024, 3, 5)));
        QCOMPARE(recordOf(trip), recordOf(copy));
        QVERIFY(prop.writeOnGadget(&trip, QDate(2024, 2, 2)));
        QCOMPARE(trip.departureDay(), QDate(2024, 2, 2));
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<Token::TokenType>("type");
        QTest::addColumn<QVariant>("data");
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end. The bytes are not valid UTF-8 either, so decoding them as text on the way
        // would damage them.
        const QByteArray bytes("\x00\x01\xfe\xff", 4);
        const QString b64 = QString::fromLatin1(bytes.toBase64());
        // The prefix is matched without regard to case, and only what follows the colon is data.
        QTest::newRow("upper-case prefix") << "QRCode:ABC" << Token::QRCode << QVariant(QStringLiteral("ABC"));
        QTest::newRow("empty payload") << "qrcode:" << Token::QRCode << QVariant(QLatin1String(""));
        // Without a colon the code type is still recognized, but nothing is cut off and the whole
        // token is the data. The aztec and pdf417 stem rows follow the same rule.
        QTest::newRow("stem without colon") << "qrcodeABC" << Token::QRCode << QVariant(QStringLiteral("qrcodeABC"));
        // A "bin" prefix means a Base64 payload, which comes back decoded as a QByteArray and not
        // as a string.
        QTest::newRow("binary qr") << "qrcodebin:" + b64 << Token::QRCode << QVariant(bytes);
        QTest::newRow("aztec text") << "aztecCode:A B" << Token::AztecCode << QVariant(QStringLiteral("A B"));
        QTest::newRow("aztec bytes, mixed case") << "AztecBin:" + b64 << Token::AztecCode << QVariant(bytes);
        QTest::newRow("aztec stem") << "aztecXYZ" << Token::AztecCode << QVariant(QStringLiteral("aztecXYZ"));
        QTest::newRow("pdf417 bytes") << "pdf417bin:" + b64 << Token::PDF417 << QVariant(bytes);
        QTest::newRow("pdf417 stem") << "PDF417" << Token::PDF417 << QVariant(QStringLiteral("PDF417"));
        QTest::newRow("code 128") << "barcode128:12 34" << Token::Code128 << QVariant(QStringLiteral("12 34"));
        // Here the colon is required: the bare stem is not recognized and is returned whole as
        // unknown.
        QTest::newRow("code 128 without colon")
            << "barcode128" << Token::Unknown << QVariant(QStringLiteral("barcode128"));
        QTest::newRow("data matrix") << "dataMatrix:x" << Token::DataMatrix << QVariant(QStringLiteral("x"));
        QTest::newRow("ean13") << "EAN13:4006381333931" << Token::EAN13 << QVariant(QStringLiteral("4006381333931"));
        QTest::newRow("code39") << "code39:AB-1" << Token::Code39 << QVariant(QStringLiteral("AB-1"));
        // A URL is its own payload, so the scheme is not stripped and its case is kept.
        QTest::newRow("url") << "HTTPS://example.org/t?id=1" << Token::Url
                             << QVariant(QStringLiteral("HTTPS://example.org/t?id=1"));
        QTest::newRow("unknown prefix") << "xyz:abc" << Token::Unknown << QVariant(QStringLiteral("xyz:abc"));
        // Only an empty token gives an unset variant; an unknown one still returns its text.
        QTest::newRow("empty") << QString() << Token::Unknown << QVariant();
    }

    void tokens()
    {
        QFETCH(QString, token);
        QFETCH(Token::TokenType, type);
        QFETCH(QVariant, data);
        QCOMPARE(Token::tokenType(token), type);
        const auto actual = Token::tokenData(token);
        // Types are compared first because QVariant may convert when comparing, so a byte array
        // could pass as an equal string.
        QCOMPARE(actual.userType(), data.userType());
        QCOMPARE(actual, data);
        if (data.userType() == QMetaType::QString) {
            // QString treats null and empty as equal, so the comparison above cannot tell them
            // apart. An empty payload such as in "qrcode:" must come back as an empty string that
            // is not null.
            QCOMPARE(actual.toString().isNull(), false);
        }

        // The ticket and the membership must give the same answers for a token as the functions in
        // Token.
        Ticket ticket;
        ticket.setTicketToken(token);
        QCOMPARE(ticket.ticketTokenType(), type);
        QCOMPARE(ticket.ticketTokenData(), data);
        ProgramMembership card;
        card.setToken(token);
        QCOMPARE(card.tokenType(), type);
        QCOMPARE(card.tokenData(), data);
    }

    void ticketEquality()
    {
        QCOMPARE(Ticket(), Ticket());
        Seat s1;
        s1.setSeatRow(QStringLiteral("3"));
        Seat s2;
        s2.setSeatRow(QStringLiteral("4"));
        Ticket t1;
        t1.setTicketedSeat(s1);
        Ticket t2;
        t2.setTicketedSeat(s2);
        // The tickets differ only inside the nested seat, so equality has to reach into nested
        // values.
        QVERIFY(t1 != t2);

        Brand b1;
        b1.setName(QStringLiteral("VW"));
        RentalCar c1;
        c1.setBrand(b1);
        RentalCar c2;
        // One side has a brand and the other still holds the default one, so an unset nested value
        // must compare as different from a set one.
        QVERIFY(c1 != c2);
    }
};

// Runs without a GUI application object, as the tests need only the core event loop classes. The
// moc output is included after it because a class with Q_OBJECT is defined in this source and not
// in a header.
QTEST_GUILESS_MAIN(ValueClassesTest)
#include "valueclassestest.moc"
