#pragma once

#include "datatypes.h"
#include "organization.h"

namespace Orvane {

class BrandPrivate;

/// The make of a car.
class ORVANE_EXPORT Brand
{
    ORVANE_BASE_GADGET(Brand)
    ORVANE_PROPERTY(QString, name, setName)
};

class RentalCarPrivate;

/// A rental car: what a rental-car reservation is for.
class ORVANE_EXPORT RentalCar
{
    ORVANE_BASE_GADGET(RentalCar)
    /// Name of the car or car group.
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(QString, model, setModel)
    ORVANE_PROPERTY(Orvane::Organization, rentalCompany, setRentalCompany)
    ORVANE_PROPERTY(Orvane::Brand, brand, setBrand)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Brand)
Q_DECLARE_METATYPE(Orvane::RentalCar)
