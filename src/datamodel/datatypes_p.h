#pragma once

#include "datatypes.h"

#include <QDateTime>
#include <QSharedData>
#include <QTimeZone>
#include <QVariantList>

#include <algorithm>
#include <type_traits>

namespace Orvane {
namespace Internal {

/// Date-time equality of the data model: same time spec, same instant and, for
/// named zones, the same zone. Plain QDateTime equality ignores time spec and zone.
inline bool equalDateTime(const QDateTime &a, const QDateTime &b)
{
    if (a.timeSpec() != b.timeSpec() || !(a == b)) {
        return false;
    }
    return a.timeSpec() != Qt::TimeZone || a.timeZone() == b.timeZone();
}

/// Field equality; the same rule decides whether a setter's value is a change.
template <typename T> inline bool equalValue(const T &a, const T &b)
{
    return a == b;
}
/// A null and an empty non-null string differ.
template <> inline bool equalValue<QString>(const QString &a, const QString &b)
{
    if (a.isEmpty() && b.isEmpty()) {
        return a.isNull() == b.isNull();
    }
    return a == b;
}
/// An unset variant never equals a value class (Qt finds no conversion either way); answering that
/// up front spares QVariant's conversion search in every first set of such a property.
template <> inline bool equalValue<QVariant>(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid() && std::max(a.userType(), b.userType()) >= QMetaType::User) {
        return false;
    }
    return a == b;
}
template <> inline bool equalValue<QDateTime>(const QDateTime &a, const QDateTime &b)
{
    return equalDateTime(a, b);
}

template <typename Record, typename... Fields>
inline bool equalFields([[maybe_unused]] const Record *a, [[maybe_unused]] const Record *b, Fields... fields)
{
    return (equalValue(a->*fields, b->*fields) && ...);
}

/// The record of a value object, cast to the record type of the class asking.
template <typename Record, typename Base> inline const Record *record(const QExplicitlySharedDataPointer<Base> &d)
{
    return static_cast<const Record *>(d.constData());
}
template <typename Record, typename Base> inline Record *mutableRecord(QExplicitlySharedDataPointer<Base> &d)
{
    return static_cast<Record *>(d.data());
}

/// The variant holds exactly a T (not a subclass of it).
template <typename T> inline bool holds(const QVariant &v)
{
    return v.userType() == qMetaTypeId<T>();
}

/// The value object held in @p v read as @p Base. A subclass object has the layout of its base (one
/// pointer to a record of the subclass type), so this is valid whenever the held class derives from Base.
template <typename Base> inline const Base &valueAs(const QVariant &v)
{
    return *static_cast<const Base *>(v.constData());
}

/// Makes the record unshared. Family records copy through their virtual clone so
/// a subclass record stays one; plain records are copy-constructed.
template <typename Record> inline void detach(QExplicitlySharedDataPointer<Record> &d)
{
    if (d->ref.loadRelaxed() == 1) {
        return;
    }
    if constexpr (std::is_polymorphic_v<Record>) {
        d = d->clone();
    } else {
        d = new Record(*d.constData());
    }
}

} // namespace Internal
} // namespace Orvane

/// Virtual destructor and clone of a family root record.
#define ORVANE_PRIVATE_BASE(Class)                                                                                     \
public:                                                                                                                \
    Class##Private() = default;                                                                                        \
    Class##Private(const Class##Private &) = default;                                                                  \
    virtual ~Class##Private() = default;                                                                               \
    virtual Class##Private *clone() const                                                                              \
    {                                                                                                                  \
        return new Class##Private(*this);                                                                              \
    }

/// Destructor and clone of a family subclass record.
#define ORVANE_PRIVATE(Class, Base)                                                                                    \
public:                                                                                                                \
    Class##Private() = default;                                                                                        \
    Class##Private(const Class##Private &) = default;                                                                  \
    ~Class##Private() override = default;                                                                              \
    Class##Private *clone() const override                                                                             \
    {                                                                                                                  \
        return new Class##Private(*this);                                                                              \
    }

/// One default record per class, made once (thread-safe) and held until unload.
#define ORVANE_MAKE_DEFAULT_RECORD(Class)                                                                              \
    static Class##Private *Class##_defaultRecord()                                                                     \
    {                                                                                                                  \
        static const QExplicitlySharedDataPointer<Class##Private> s_default(new Class##Private);                       \
        return const_cast<Class##Private *>(s_default.constData());                                                    \
    }

#define ORVANE_MAKE_COMMON(Class)                                                                                      \
    Class::Class(const Class &) = default;                                                                             \
    Class::~Class() = default;                                                                                         \
    Class &Class::operator=(const Class &) = default;                                                                  \
    QString Class::className() const                                                                                   \
    {                                                                                                                  \
        return QStringLiteral(#Class);                                                                                 \
    }                                                                                                                  \
    const char *Class::typeName()                                                                                      \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    Class::operator QVariant() const                                                                                   \
    {                                                                                                                  \
        return QVariant::fromValue(*this);                                                                             \
    }

/// Definitions for a class made with ORVANE_BASE_GADGET.
#define ORVANE_MAKE_CLASS(Class)                                                                                       \
    ORVANE_MAKE_DEFAULT_RECORD(Class)                                                                                  \
    Class::Class()                                                                                                     \
        : d(Class##_defaultRecord())                                                                                   \
    { }                                                                                                                \
    Class::Class(Class##Private *dd)                                                                                   \
        : d(dd)                                                                                                        \
    { }                                                                                                                \
    ORVANE_MAKE_COMMON(Class)

/// Definitions for a family subclass made with ORVANE_GADGET.
#define ORVANE_MAKE_SUB_CLASS(Class, Base)                                                                             \
    ORVANE_MAKE_DEFAULT_RECORD(Class)                                                                                  \
    Class::Class()                                                                                                     \
        : Base(Class##_defaultRecord())                                                                                \
    { }                                                                                                                \
    Class::Class(Class##Private *dd)                                                                                   \
        : Base(dd)                                                                                                     \
    { }                                                                                                                \
    ORVANE_MAKE_COMMON(Class)

/// Getter and compare-then-detach setter of a stored property.
#define ORVANE_MAKE_PROPERTY(Class, Type, name, setter)                                                                \
    Type Class::name() const                                                                                           \
    {                                                                                                                  \
        return Orvane::Internal::record<Class##Private>(d)->name;                                                      \
    }                                                                                                                  \
    void Class::setter(typename Orvane::Internal::SetterParameter<Type>::type value)                                   \
    {                                                                                                                  \
        if (Orvane::Internal::equalValue<Type>(Orvane::Internal::record<Class##Private>(d)->name, value)) {            \
            return;                                                                                                    \
        }                                                                                                              \
        Orvane::Internal::detach(d);                                                                                   \
        Orvane::Internal::mutableRecord<Class##Private>(d)->name = value;                                              \
    }

/// Equality of a class without a base: the listed record fields (member pointers).
#define ORVANE_MAKE_EQUALITY(Class, ...)                                                                               \
    bool Class::operator==(const Class &other) const                                                                   \
    {                                                                                                                  \
        if (d == other.d) {                                                                                            \
            return true;                                                                                               \
        }                                                                                                              \
        return Orvane::Internal::equalFields(Orvane::Internal::record<Class##Private>(d),                              \
            Orvane::Internal::record<Class##Private>(other.d), __VA_ARGS__);                                           \
    }

/// Equality of a family subclass: its own fields (if any), then the base's comparison.
/// The record type never takes part.
#define ORVANE_MAKE_SUB_EQUALITY(Class, Base, ...)                                                                     \
    bool Class::operator==(const Class &other) const                                                                   \
    {                                                                                                                  \
        if (d == other.d) {                                                                                            \
            return true;                                                                                               \
        }                                                                                                              \
        return Orvane::Internal::equalFields(Orvane::Internal::record<Class##Private>(d),                              \
                   Orvane::Internal::record<Class##Private>(other.d), ##__VA_ARGS__)                                   \
            && Base::operator==(other);                                                                                \
    }
