#include "locationutil.h"
#include "organization.h"
#include "place.h"

#include "platform/zupeople/address.h"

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

ZuPeople::Address LocationUtil::toContactsAddress(const PostalAddress &addr)
{
    ZuPeople::Address a;
    a.setStreet(addr.streetAddress());
    a.setPostalCode(addr.postalCode());
    a.setLocality(addr.addressLocality());
    a.setRegion(addr.addressRegion());
    a.setCountry(addr.addressCountry());
    return a;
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
    query.addQueryItem(QStringLiteral("q"), toContactsAddress(addr).formatted(ZuPeople::GeoUriQueryStyle, QString(), QString()));
    url.setQuery(query);
    return url;
}
