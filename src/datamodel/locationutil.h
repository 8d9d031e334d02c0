#pragma once

#include "orvane_export.h"

#include <QUrl>
#include <QVariant>

namespace ZuPeople {
class Address;
}

namespace Orvane {

class PostalAddress;

/// Location questions about value objects held in QVariants.
namespace LocationUtil {

/// The "geo" URI of a place-like object: its coordinates when valid, else its
/// address as a query, else an empty URL.
ORVANE_EXPORT QUrl geoUri(const QVariant &location);

/// The address in the contacts layer's form, each text copied unchanged.
ORVANE_EXPORT ZuPeople::Address toContactsAddress(const PostalAddress &address);

} // namespace LocationUtil
} // namespace Orvane
