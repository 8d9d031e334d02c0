#include "taxi.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class TaxiPrivate : public QSharedData
{
public:
    QString name;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(Taxi)
ORVANE_MAKE_PROPERTY(Taxi, QString, name, setName)
ORVANE_MAKE_EQUALITY(Taxi, &TaxiPrivate::name)
