#pragma once

#include "datatypes.h"

namespace Orvane {

class TaxiPrivate;

/// A taxi: what a taxi reservation is for.
class ORVANE_EXPORT Taxi
{
    ORVANE_BASE_GADGET(Taxi)
    ORVANE_PROPERTY(QString, name, setName)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Taxi)
