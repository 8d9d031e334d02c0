#pragma once

#include "orvane_export.h"

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>
#include <QVariant>

/// Building blocks of the value classes.
///
/// Every value class is a Qt gadget holding one pointer to a reference-counted
/// private record. A class header reads like its property table:
///
///     class AirportPrivate;
///     class ORVANE_EXPORT Airport : public Place {
///         ORVANE_GADGET(Airport)
///         ORVANE_PROPERTY(QString, iataCode, setIataCode)
///     };
///     Q_DECLARE_METATYPE(Orvane::Airport)
///
/// Classes without a base (plain records and the roots of the five families)
/// use ORVANE_BASE_GADGET instead, which adds the record pointer. The matching
/// definitions are made with the ORVANE_MAKE_* macros of datatypes_p.h.

namespace Orvane {
namespace Internal {
/// Setters take small arithmetic values by value, everything else by const reference.
template <typename T> struct SetterParameter
{
    using type = const T &;
};
template <> struct SetterParameter<float>
{
    using type = float;
};
template <> struct SetterParameter<int>
{
    using type = int;
};
} // namespace Internal
} // namespace Orvane

#define ORVANE_GADGET_COMMON(Class)                                                                                    \
    Q_GADGET                                                                                                           \
    Q_PROPERTY(QString className READ className STORED false CONSTANT)                                                 \
public:                                                                                                                \
    Class();                                                                                                           \
    Class(const Class &other);                                                                                         \
    ~Class();                                                                                                          \
    Class &operator=(const Class &other);                                                                              \
    bool operator==(const Class &other) const;                                                                         \
    bool operator!=(const Class &other) const                                                                          \
    {                                                                                                                  \
        return !(*this == other);                                                                                      \
    }                                                                                                                  \
    /** The bare class name, e.g. "Airport"; also the JSON-LD type. */                                                 \
    QString className() const;                                                                                         \
    static const char *typeName();                                                                                     \
    operator QVariant() const;                                                                                         \
    /** Shares the given record; used for default construction and by subclasses. */                                   \
    explicit Class(Class##Private *dd);

/// A class with no value-class base: it owns the record pointer.
#define ORVANE_BASE_GADGET(Class)                                                                                      \
    ORVANE_GADGET_COMMON(Class)                                                                                        \
protected:                                                                                                             \
    QExplicitlySharedDataPointer<Class##Private> d;                                                                    \
                                                                                                                       \
private:

/// A family subclass: no data member of its own, its record derives from the base's.
#define ORVANE_GADGET(Class)                                                                                           \
    ORVANE_GADGET_COMMON(Class)                                                                                        \
private:

/// A stored property with getter and comparing setter.
#define ORVANE_PROPERTY(Type, name, setter)                                                                            \
    Q_PROPERTY(Type name READ name WRITE setter STORED true)                                                           \
public:                                                                                                                \
    Type name() const;                                                                                                 \
    void setter(typename Orvane::Internal::SetterParameter<Type>::type value);                                         \
                                                                                                                       \
private:
