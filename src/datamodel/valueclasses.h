#pragma once

// Every value class of the data model, for code that handles them all (the JSON-LD type registry).

#include "action.h"
#include "boattrip.h"
#include "bustrip.h"
#include "creativework.h"
#include "event.h"
#include "flight.h"
#include "geocoordinates.h"
#include "organization.h"
#include "person.h"
#include "place.h"
#include "postaladdress.h"
#include "programmembership.h"
#include "rentalcar.h"
#include "reservation.h"
#include "taxi.h"
#include "ticket.h"
#include "touristattractionvisit.h"
#include "traintrip.h"
