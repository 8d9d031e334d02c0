#pragma once

#include "orvane_export.h"

#include <QLatin1String>
#include <QVector>

class QJsonValue;
class QMetaProperty;
class QVariant;
struct QMetaObject;

namespace Orvane {
namespace JsonLd {
/// The schema.org vocabulary IRI as written before enumeration keys and stripped from incoming types.
/// Only the http form: the https form is deliberately not recognised.
/// The lengths are given: strlen is constexpr only as a GCC extension.
constexpr QLatin1String vocabularyPrefix("http://schema.org/", 18);
/// The same IRI without the trailing slash, the "@context" of top-level objects.
constexpr QLatin1String contextIri("http://schema.org", 17);

/// The meta-object of a value class held in a variant of this type, or null for anything else.
const QMetaObject *gadgetMetaObject(int metaTypeId);
/// Writes @p value into a gadget property, storing a subclass object in a property of its base class.
bool writeConvertedProperty(const QMetaProperty &prop, void *gadget, const QVariant &value);
/// QJsonValue::fromVariant(@p value), the same value, for the lists, maps, strings, numbers and dates that the
/// script engine makes of script values: written as text and parsed, where Qt's own conversion inserts member by
/// member. Anything else in the tree goes through Qt's conversion.
ORVANE_TESTS_EXPORT QJsonValue jsonFromScriptVariant(const QVariant &value);
/// The names in the JSON-LD type registry, in registry order; for its order checks.
ORVANE_TESTS_EXPORT QVector<const char *> registeredTypeNames();
} // namespace JsonLd
} // namespace Orvane
