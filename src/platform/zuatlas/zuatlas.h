#pragma once

#include "orvane_export.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Orvane {

class ZuAtlasCountry;

/// Time zones by position. Zone ids are IANA ids in static storage, interned: the same zone
/// always comes back as the same pointer, so ids can be compared for identity.
class ORVANE_EXPORT ZuAtlasZone
{
public:
    /// The zone at a position, or null over the open sea, for NaN or out-of-range input.
    static const char *fromLocation(float latitude, float longitude);
    /// The country a zone belongs to; invalid for a null or unknown id.
    static ZuAtlasCountry country(const char *zoneId);
};

/// An ISO 3166-1 country or territory with its time zones and names.
class ORVANE_EXPORT ZuAtlasCountry
{
public:
    ZuAtlasCountry() = default;

    /// From a two-letter code (either case); invalid when unknown.
    static ZuAtlasCountry fromAlpha2(QStringView code);
    /// From a three-letter code (either case); invalid when unknown.
    static ZuAtlasCountry fromAlpha3(QStringView code);
    /// From a country name in any of the languages of the data, ignoring case and accents.
    static ZuAtlasCountry fromName(QStringView name);
    /// The country whose time zone covers the position; invalid at sea or for bad input.
    static ZuAtlasCountry fromLocation(float latitude, float longitude);
    /// The country of a locale country.
    static ZuAtlasCountry fromQLocale(QLocale::Country country);

    bool isValid() const { return m_index >= 0; }
    /// Two-letter code; empty for an invalid country.
    QString alpha2() const;
    /// The country's zones, interned (see ZuAtlasZone), in the order of the tz database's zone table.
    QList<const char *> timeZoneIds() const;

    bool operator==(const ZuAtlasCountry &other) const { return m_index == other.m_index; }
    bool operator!=(const ZuAtlasCountry &other) const { return m_index != other.m_index; }

private:
    explicit ZuAtlasCountry(int index)
        : m_index(index)
    { }
    friend class ZuAtlasZone;
    int m_index = -1;
};

/// An ISO 3166-2 subdivision, with the zones of the airports that lie in it.
class ORVANE_EXPORT ZuAtlasRegion
{
public:
    ZuAtlasRegion() = default;

    /// From a code such as "US-CA" (country, hyphen, subdivision); invalid when unknown.
    static ZuAtlasRegion fromCode(QStringView code);

    bool isValid() const { return m_index >= 0; }
    /// The subdivision's zones, interned, most common first; empty for an invalid region.
    QList<const char *> timeZoneIds() const;

private:
    explicit ZuAtlasRegion(int index)
        : m_index(index)
    { }
    int m_index = -1;
};

} // namespace Orvane
