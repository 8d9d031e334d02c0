#include "locationutil.h"
#include "organization.h"
#include "place.h"

#include <QUrlQuery>

using namespace Orvane;

static GeoCoordinates geoOf(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<Place>()) {
        return v.value<Place>().geo();
    }
    if (v.userType() == qMetaTypeId<Organization>()) {
        return v.value<Organization>().geo();
    }
    return {};
}

static PostalAddress addressOf(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<Place>()) {
        return v.value<Place>().address();
    }
    if (v.userType() == qMetaTypeId<Organization>()) {
        return v.value<Organization>().address();
    }
    return {};
}

// Interim one-line address text until the contacts address formatting is in place.
static QString formatAddress(const PostalAddress &a)
{
    QStringList parts;
    for (const auto &s : {a.streetAddress(), a.postalCode() + QLatin1Char(' ') + a.addressLocality(), a.addressRegion(),
                          a.addressCountry()}) {
        if (!s.trimmed().isEmpty()) {
            parts.push_back(s.trimmed());
        }
    }
    return parts.join(QLatin1String(", "));
}

QUrl LocationUtil::geoUri(const QVariant &location)
{
    QUrl url;
    url.setScheme(QStringLiteral("geo"));
    const auto geo = geoOf(location);
    if (geo.isValid()) {
        url.setPath(QString::number(double(geo.latitude()), 'g', 6) + QLatin1Char(',')
                        + QString::number(double(geo.longitude()), 'g', 6),
                    QUrl::DecodedMode);
        return url;
    }
    const auto addr = addressOf(location);
    if (addr.isEmpty()) {
        return {};
    }
    url.setPath(QStringLiteral("0,0"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), formatAddress(addr));
    url.setQuery(query);
    return url;
}
