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

/// The property @p name of @p gadget.
template <typename Gadget> QVariant gadgetProperty(const Gadget &gadget, const char *name)
{
    return gadgetProperty(Gadget::staticMetaObject, &gadget, name);
}

/// The property @p name of the gadget held in @p value; an invalid QVariant when it holds none.
inline QVariant gadgetProperty(const QVariant &value, const char *name)
{
    const auto mo = QMetaType::metaObjectForType(value.userType());
    return mo ? gadgetProperty(*mo, value.constData(), name) : QVariant();
}

} // namespace Orvane::Test
