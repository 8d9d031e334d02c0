/*
 * Stores a rental car and its make, and generates accessors and equality for both. Brand is a
 * value class of its own, with separate shared data, that RentalCar holds as one field.
 */
#include "rentalcar.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class BrandPrivate : public QSharedData
{
public:
    QString name;
};

class RentalCarPrivate : public QSharedData
{
public:
    QString name;
    QString model;
    Organization rentalCompany;
    // Enters the equality of the car as one value; Brand's own equality lists the name only.
    Brand brand;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Brand)
ORVANE_MAKE_PROPERTY(Brand, QString, name, setName)
ORVANE_MAKE_EQUALITY(Brand, &BrandPrivate::name)

ORVANE_MAKE_CLASS(RentalCar)
ORVANE_MAKE_PROPERTY(RentalCar, QString, name, setName)
ORVANE_MAKE_PROPERTY(RentalCar, QString, model, setModel)
ORVANE_MAKE_PROPERTY(RentalCar, Organization, rentalCompany, setRentalCompany)
ORVANE_MAKE_PROPERTY(RentalCar, Brand, brand, setBrand)
ORVANE_MAKE_EQUALITY(RentalCar, &RentalCarPrivate::name, &RentalCarPrivate::model, &RentalCarPrivate::rentalCompany,
    &RentalCarPrivate::brand)
