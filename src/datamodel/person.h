#pragma once

#include "datatypes.h"

namespace Orvane {

class PersonPrivate;

/// A person: whom a reservation, ticket or membership is for.
class ORVANE_EXPORT Person
{
    ORVANE_BASE_GADGET(Person)
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(QString, email, setEmail)
    ORVANE_PROPERTY(QString, familyName, setFamilyName)
    ORVANE_PROPERTY(QString, givenName, setGivenName)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Person)
