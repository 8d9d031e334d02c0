#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QVariant>

namespace Orvane::Test {

/// The property @p name of the gadget at @p gadget, read by name as scripts and filters read it; an invalid
/// QVariant when @p mo has no such property.
inline QVariant gadgetProperty(const QMetaObject &mo, const void *gadget, const char *name)
{
    const int index = mo.indexOfProperty(name);
    return index < 0 ? QVariant() : mo.property(index).readOnGadget(gadget);
}

} // namespace Orvane::Test
