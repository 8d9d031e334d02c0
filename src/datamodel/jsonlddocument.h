#pragma once

#include "orvane_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QVector>

struct QMetaObject;

namespace Orvane {

namespace JsonLd {
/// Whether a property value counts as unset: an empty list, a null string, an
/// invalid date or URL, a null date-time, a NaN float or a null variant.
/// Value objects, integers, booleans and enumerations are never unset.
ORVANE_EXPORT bool valueIsNull(const QVariant &value);
} // namespace JsonLd

/// Conversion between value objects (held in QVariant) and schema.org JSON-LD,
/// and generic access to the properties of value objects by name.
class ORVANE_EXPORT JsonLdDocument
{
public:
    /// Reads every element of a JSON-LD array; elements yielding nothing are skipped.
    static QVector<QVariant> fromJson(const QJsonArray &array);
    /// Reads one JSON-LD object; normalisation can turn it into several values.
    static QVector<QVariant> fromJson(const QJsonObject &object);
    /// The first value read from the object, or a null variant.
    static QVariant fromJsonSingular(const QJsonObject &object);

    /// Writes value objects as top-level JSON-LD objects; values that do not write as an object are dropped.
    static QJsonArray toJson(const QVector<QVariant> &values);
    /// Writes one value object as a top-level JSON-LD object, or an empty object.
    static QJsonObject toJson(const QVariant &value);
    /// Writes any supported value as JSON; null when there is nothing to write.
    static QJsonValue toJsonValue(const QVariant &value);

    /// The named property of the value object in @p object, or a null variant.
    static QVariant readProperty(const QVariant &object, const char *name);
    /// Sets the named property of the value object in @p object; a value that does not convert is ignored.
    static void writeProperty(QVariant &object, const char *name, const QVariant &value);
    /// Typed form of writeProperty() for a gadget held directly.
    static void writePropertyImpl(const QMetaObject *metaObject, void *gadget, const char *name, const QVariant &value);
    /// Resets the named property to the default value of its type.
    static void removeProperty(QVariant &object, const char *name);

    /// @p lhs overlaid with everything set in @p rhs, nested value objects merged field by field.
    /// Null when the two hold different types.
    static QVariant apply(const QVariant &lhs, const QVariant &rhs);

    /// Adds a value class to the JSON-LD type registry. @p name is not copied and must stay valid.
    static void registerType(const char *name, const QMetaObject *metaObject, int metaTypeId);
};

} // namespace Orvane
