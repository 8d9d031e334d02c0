#include "fcbenums.h"

using namespace Orvane::Fcb;

namespace {
// Enumeration-typed properties then hold values of these enumerations rather than plain integers.
template <typename... Ts> bool registerEnums()
{
    (qRegisterMetaType<Ts>(), ...);
    return true;
}

const bool enumsRegistered
    = registerEnums<GeoUnitType, GeoCoordinateSystemType, HemisphereLongitudeType, HemisphereLatitudeType, GenderType,
        PassengerType, CodeTableType, TravelClassType, ServiceType, CompartmentPositionType, BerthTypeType,
        CompartmentGenderType, PriceTypeType, RoofRackType, LoadingDeckType, ConfirmationType, TicketType, LinkMode>();
} // namespace
