#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>

// Layout of the generated locale tables; shared by the lookups and the table generator.
namespace Orvane {
namespace ZuAtlasData {

/// Depth of the finest zone cells: 2^17 of them over 360 degrees of longitude and over 180
/// degrees of latitude. Most of the world is covered by far coarser cells.
constexpr int GridDepth = 17;
/// The top level is a plain grid of 2^TopDepth x 2^TopDepth cells, each the root of a quadtree.
constexpr int TopDepth = 6;
/// A tree entry at or above this value refers to a child block, below it names a zone (0: none).
constexpr uint16_t BlockFlag = 0x8000;
/// A top-level entry with this bit refers to its tree's root block, else it names a zone.
constexpr uint32_t TopBlockFlag = 0x80000000u;

struct ZoneBlock
{
    uint16_t child[4]; // south-west, south-east, north-west, north-east
};

struct Zone
{
    uint16_t nameOffset; // into zoneNames
    uint16_t country; // index into countries, 0xffff when none
};

struct Country
{
    uint16_t alpha2; // packCode of the two-letter code
    uint16_t alpha3; // packCode of the three-letter code, 0 when unknown
    uint16_t firstZone; // into countryZones
    uint16_t zoneCount;
};

struct CountryName
{
    uint32_t offset; // into countryNamePool
    uint16_t length;
    uint16_t country;
};

struct Region
{
    char code[7]; // NUL-padded ISO 3166-2 code
    uint8_t zoneCount;
    uint16_t firstZone; // into regionZones
};

// Zones sorted by id; zone number n (1-based) is row n - 1.
extern ORVANE_TESTS_EXPORT const char zoneNames[];
extern ORVANE_TESTS_EXPORT const Zone zones[];
extern ORVANE_TESTS_EXPORT const int zoneCount;

extern ORVANE_TESTS_EXPORT const uint32_t zoneGridTop[1 << (2 * TopDepth)];
extern ORVANE_TESTS_EXPORT const ZoneBlock zoneBlocks[];
extern ORVANE_TESTS_EXPORT const int zoneBlockCount;

// Sorted by alpha2.
extern ORVANE_TESTS_EXPORT const Country countries[];
extern ORVANE_TESTS_EXPORT const int countryCount;
extern ORVANE_TESTS_EXPORT const uint16_t countryZones[]; // zone numbers

// Sorted by the folded name's bytes (shorter first on a common prefix).
extern ORVANE_TESTS_EXPORT const char countryNamePool[];
extern ORVANE_TESTS_EXPORT const CountryName countryNames[];
extern ORVANE_TESTS_EXPORT const int countryNameCount;

// Sorted by code.
extern ORVANE_TESTS_EXPORT const Region regions[];
extern ORVANE_TESTS_EXPORT const int regionCount;
extern ORVANE_TESTS_EXPORT const uint16_t regionZones[]; // zone numbers

/// Name key of the name table: case-folded, decomposed, marks dropped, punctuation and
/// whitespace runs as one blank, as UTF-8.
ORVANE_EXPORT QByteArray foldName(QStringView name);

/// A country code of @p n letters 'A'..'Z' (2 or 3), 5 bits a letter with the first most significant and
/// 'A' = 1, as the country table stores and sorts it; 0 for anything else.
ORVANE_EXPORT uint16_t packCode(QStringView code, int n);
/// The letters of a packed code; a null string for 0.
QString unpackCode(uint16_t code, int n);

/// Zone number (1-based, 0 for none) at a position, from the grid.
int zoneNumberAt(double latitude, double longitude);

} // namespace ZuAtlasData
} // namespace Orvane
