#pragma once

#include "datamodel/datatypes_p.h"
#include "datamodel/jsonld_p.h"

#include <QMetaObject>
#include <QVariant>

namespace Orvane {
namespace Internal {

/// The variant holds a T or an object of a class derived from it. No conversions between value
/// classes are registered, so this goes through the meta-objects.
template <typename T> inline bool derivesFrom(const QVariant &v)
{
    const auto mo = JsonLd::gadgetMetaObject(v.userType());
    return mo && mo->inherits(&T::staticMetaObject);
}

} // namespace Internal
} // namespace Orvane
