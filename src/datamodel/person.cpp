/*
 * Provides the data, accessors and comparison of the person value class through the datatypes_p.h
 * macros.
 */
#include "person.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
// The full name is a field of its own; nothing here derives it from givenName and familyName.
class PersonPrivate : public QSharedData
{
public:
    QString name;
    QString email;
    QString familyName;
    QString givenName;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Person)
ORVANE_MAKE_PROPERTY(Person, QString, name, setName)
ORVANE_MAKE_PROPERTY(Person, QString, email, setEmail)
ORVANE_MAKE_PROPERTY(Person, QString, familyName, setFamilyName)
ORVANE_MAKE_PROPERTY(Person, QString, givenName, setGivenName)
ORVANE_MAKE_EQUALITY(
    Person, &PersonPrivate::name, &PersonPrivate::email, &PersonPrivate::familyName, &PersonPrivate::givenName)
