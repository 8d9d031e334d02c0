#pragma once

#include "knowledge/knowledgedb.h"
#include "orvane_export.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Orvane {
namespace KnowledgeDb {

/// A word of exactly one airport's name. 6 bytes; rows in word order (byte-wise, shorter first).
struct AirportUniqueToken
{
    uint16_t offsetHigh; // bits 8..23 of the offset into airportUniqueTokenPool
    uint8_t offsetLow; // bits 0..7
    uint8_t length; // bytes
    uint16_t airport; // row in airportTable
};
static_assert(sizeof(AirportUniqueToken) == 6, "unique token rows are 6 bytes");

/// A word shared by several airports' names; its airports are airportSharedTokenLists[first, first + count).
struct AirportSharedToken
{
    uint16_t offset; // into airportSharedTokenPool
    uint16_t length; // bytes
    uint16_t first;
    uint16_t count;
};
static_assert(sizeof(AirportSharedToken) == 8, "shared token rows are 8 bytes");

extern ORVANE_TESTS_EXPORT const AirportUniqueToken airportUniqueTokenTable[];
extern ORVANE_TESTS_EXPORT const int airportUniqueTokenCount;
extern ORVANE_TESTS_EXPORT const char airportUniqueTokenPool[];
extern ORVANE_TESTS_EXPORT const AirportSharedToken airportSharedTokenTable[];
extern ORVANE_TESTS_EXPORT const int airportSharedTokenCount;
extern ORVANE_TESTS_EXPORT const char airportSharedTokenPool[];
extern ORVANE_TESTS_EXPORT const uint16_t airportSharedTokenLists[];
extern ORVANE_TESTS_EXPORT const int airportSharedTokenListSize;

/// The form in which name words are compared and stored in the tables.
ORVANE_EXPORT QString normalizeNameFragment(const QString &word);
/// The airport whose name alone holds this normalized word; invalid when none.
ORVANE_EXPORT IataCode iataCodeForUniqueToken(const QString &word);
/// Candidate airports for normalized words: those of unique words if any, else the
/// intersection of the shared words' airports. Sorted.
ORVANE_EXPORT std::vector<IataCode> iataCodesForFragments(const QStringList &words);

} // namespace KnowledgeDb
} // namespace Orvane
