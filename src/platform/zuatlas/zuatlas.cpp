/*
 * Answers time zone, country and subdivision queries from static, generated tables. A position
 * goes through zoneNumberAt to a zone number, zoneName turns that into an id, and the country
 * lookup searches the zone table for this id. Codes and names are first brought to the form the
 * tables store (packCode, foldName, upperAscii) and then mostly found by binary search, so the
 * tables must stay sorted exactly as the comparisons here order them. Country and region objects
 * hold just a row index, with -1 for invalid.
 */
#include "platform/zuatlas/zuatlas.h"
#include "platform/zuatlas/zuatlas_p.h"

#include <QtCore/private/qlocale_p.h>

#include <algorithm>
#include <cstring>

using namespace Orvane;
using namespace Orvane::ZuAtlasData;

namespace {
constexpr uint16_t NoCountry = 0xffff;

const char *zoneName(int number)
{
    // Zone numbers are 1-based and 0 means no zone, hence the row number - 1. The result points
    // into zoneNames itself, which is why the same zone yields the same pointer each time.
    return number > 0 && number <= zoneCount ? zoneNames + zones[number - 1].nameOffset : nullptr;
}

QList<const char *> zoneList(const uint16_t *numbers, int count)
{
    QList<const char *> ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Numbers that name no zone are skipped, so the list can be shorter than count but holds
        // no null.
        if (const char *id = zoneName(numbers[i])) {
            ids.push_back(id);
        }
    }
    return ids;
}

int countryIndex(uint16_t alpha2)
{
    const auto end = countries + countryCount;
    const auto it
        = std::lower_bound(countries, end, alpha2, [](const Country &c, uint16_t id) { return c.alpha2 < id; });
    // lower_bound gives the first row not below the code, so equality still has to be checked.
    // Code 0 is what packCode returns for bad input and must not match a row; -1 makes an invalid
    // country.
    return it != end && it->alpha2 == alpha2 && alpha2 != 0 ? int(it - countries) : -1;
}

// Codes are ASCII: full case mapping would turn 'ß' into "SS", a valid code.
QString upperAscii(QStringView code)
{
    QString s = code.toString();
    for (QChar &c : s) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return s;
}

// Compares as the generator sorts: byte-wise, shorter first on a common prefix.
int compareBytes(const char *lhs, int lhsLength, const char *rhs, int rhsLength)
{
    // memcmp compares bytes as unsigned, which keeps UTF-8 names in a fixed order whether or not
    // char is signed. "niger" against "nigeria" ties on 5 bytes, then 5 - 7 = -2 puts "niger"
    // first.
    const int r = std::memcmp(lhs, rhs, size_t(std::min(lhsLength, rhsLength)));
    return r != 0 ? r : lhsLength - rhsLength;
}
} // namespace

uint16_t ZuAtlasData::packCode(QStringView code, int n)
{
    if (n < 2 || n > 3 || code.size() != n) {
        return 0;
    }
    uint16_t packed = 0;
    for (const QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return 0;
        }
        // Subtracting '@' maps 'A'..'Z' to 1..26, which fits 5 bits, so three letters take 15
        // bits. "US" gives 21 * 32 + 19 = 691. Codes of equal length sort as numbers in
        // alphabetical order, as the binary search needs.
        packed = uint16_t((packed << 5) | (c.unicode() - '@'));
    }
    return packed;
}

QString ZuAtlasData::unpackCode(uint16_t code, int n)
{
    if (code == 0 || n < 2 || n > 3) {
        return {};
    }
    QString s(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        // Takes the letters from the most significant group down: 691 >> 5 is 21, 'U', and 691 &
        // 31 is 19, 'S'.
        s[i] = QLatin1Char(char(((code >> (5 * (n - 1 - i))) & 31) + '@'));
    }
    return s;
}

int ZuAtlasData::zoneNumberAt(double latitude, double longitude)
{
    // Range checks first: NaN fails them, so no NaN ever reaches the conversion to int.
    if (!(latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0)) {
        return 0;
    }
    constexpr int side = 1 << GridDepth;
    // Longitude 180 would give cell 131072, one past the end, so the upper edges are clamped into
    // the last cell. Longitude 0 gives x = 65536.
    const int x = std::min(int((longitude + 180.0) / 360.0 * side), side - 1);
    const int y = std::min(int((latitude + 90.0) / 180.0 * side), side - 1);
    constexpr int shift = GridDepth - TopDepth;
    // The upper 6 of the 17 bits of x and y choose the top cell, with rows running northwards.
    // Latitude 0, longitude 0 gives 32 in both directions, so index 32 * 64 + 32 = 2080.
    const uint32_t top = zoneGridTop[(y >> shift) * (1 << TopDepth) + (x >> shift)];
    if (!(top & TopBlockFlag)) {
        return int(top);
    }
    const uint32_t base = top & ~TopBlockFlag;
    uint32_t block = base;
    // Each of the remaining 11 bits, highest first, halves the cell in both directions. The loop
    // ends early at a zone entry, so large uniform areas need few steps.
    for (int s = shift - 1; s >= 0; --s) {
        if (block >= uint32_t(zoneBlockCount)) {
            return 0;
        }
        // The y bit selects south or north and the x bit west or east, matching the order of
        // ZoneBlock::child.
        const uint16_t entry = zoneBlocks[block].child[((y >> s) & 1) * 2 + ((x >> s) & 1)];
        if (!(entry & BlockFlag)) {
            return entry;
        }
        // Child references count from the tree's root block, not from the start of zoneBlocks; 15
        // bits would otherwise limit the whole table.
        block = base + (entry & ~BlockFlag);
    }
    return 0;
}

QByteArray ZuAtlasData::foldName(QStringView name)
{
    QString folded;
    folded.reserve(name.size());
    bool blank = false;
    // Compatibility decomposition splits an accented letter into its base and a mark, so that the
    // loop can drop the mark.
    for (const QChar c : QString::fromRawData(name.data(), name.size()).normalized(QString::NormalizationForm_KD)) {
        if (c.isMark()) {
            continue;
        }
        if (c.isSpace() || c.isPunct()) {
            // A blank is only noted here and written before the next kept character, so runs
            // collapse and none stands at either end: " Côte  d'Ivoire " becomes "cote d ivoire".
            blank = !folded.isEmpty();
            continue;
        }
        if (blank) {
            folded.push_back(QLatin1Char(' '));
            blank = false;
        }
        folded.push_back(c.toCaseFolded());
    }
    return folded.toUtf8();
}

const char *ZuAtlasZone::fromLocation(float latitude, float longitude)
{
    return zoneName(zoneNumberAt(latitude, longitude));
}

ZuAtlasCountry ZuAtlasZone::country(const char *zoneId)
{
    if (!zoneId) {
        return {};
    }
    const auto end = zones + zoneCount;
    // Compares the text, not the pointer, so an id from elsewhere works as well as an interned
    // one.
    const auto it = std::lower_bound(zones, end, zoneId,
        [](const Zone &z, const char *id) { return std::strcmp(zoneNames + z.nameOffset, id) < 0; });
    if (it == end || std::strcmp(zoneNames + it->nameOffset, zoneId) != 0 || it->country == NoCountry) {
        return {};
    }
    return ZuAtlasCountry(it->country);
}

ZuAtlasCountry ZuAtlasCountry::fromAlpha2(QStringView code)
{
    return ZuAtlasCountry(countryIndex(packCode(upperAscii(code), 2)));
}

ZuAtlasCountry ZuAtlasCountry::fromAlpha3(QStringView code)
{
    const auto id = packCode(upperAscii(code), 3);
    if (id == 0) {
        return {};
    }
    // The table is sorted by alpha2, so this search has to be linear. Rows with an unknown
    // three-letter code hold 0, which is why id 0 was turned away above.
    const auto it
        = std::find_if(countries, countries + countryCount, [id](const Country &c) { return c.alpha3 == id; });
    return it != countries + countryCount ? ZuAtlasCountry(int(it - countries)) : ZuAtlasCountry();
}

ZuAtlasCountry ZuAtlasCountry::fromName(QStringView name)
{
    const QByteArray key = foldName(name);
    if (key.isEmpty()) {
        return {};
    }
    const auto end = countryNames + countryNameCount;
    const auto it = std::lower_bound(countryNames, end, key, [](const CountryName &n, const QByteArray &k) {
        return compareBytes(countryNamePool + n.offset, n.length, k.constData(), k.size()) < 0;
    });
    if (it == end || compareBytes(countryNamePool + it->offset, it->length, key.constData(), key.size()) != 0) {
        return {};
    }
    return ZuAtlasCountry(it->country);
}

ZuAtlasCountry ZuAtlasCountry::fromLocation(float latitude, float longitude)
{
    return ZuAtlasZone::country(ZuAtlasZone::fromLocation(latitude, longitude));
}

ZuAtlasCountry ZuAtlasCountry::fromQLocale(QLocale::Country country)
{
    // Qt's code table also covers territories without locale data (Antarctica, Bouvet Island);
    // values outside the enumeration have no entry in it.
    if (country <= QLocale::AnyCountry || country > QLocale::LastCountry) {
        return {};
    }
    return fromAlpha2(QString(QLocalePrivate::countryToCode(country)));
}

QString ZuAtlasCountry::alpha2() const
{
    return isValid() ? unpackCode(countries[m_index].alpha2, 2) : QString();
}

QList<const char *> ZuAtlasCountry::timeZoneIds() const
{
    if (!isValid()) {
        return {};
    }
    return zoneList(countryZones + countries[m_index].firstZone, countries[m_index].zoneCount);
}

ZuAtlasRegion ZuAtlasRegion::fromCode(QStringView code)
{
    const QByteArray key = upperAscii(code).toLatin1();
    // The stored codes are NUL-padded: a NUL in the input would end the comparison early.
    if (key.size() < 4 || key.size() >= int(sizeof(Region::code)) || key.contains('\0')) {
        return {};
    }
    const auto end = regions + regionCount;
    const auto it = std::lower_bound(regions, end, key, [](const Region &r, const QByteArray &k) {
        return std::strncmp(r.code, k.constData(), sizeof(Region::code)) < 0;
    });
    if (it == end || std::strncmp(it->code, key.constData(), sizeof(Region::code)) != 0) {
        return {};
    }
    return ZuAtlasRegion(int(it - regions));
}

QList<const char *> ZuAtlasRegion::timeZoneIds() const
{
    if (!isValid()) {
        return {};
    }
    return zoneList(regionZones + regions[m_index].firstZone, regions[m_index].zoneCount);
}
