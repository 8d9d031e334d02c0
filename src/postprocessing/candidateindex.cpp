/*
 * Keeps, for each family, sorted id lists per day and one list of all its ids, so that a lookup
 * touches only plausible partners. insert and remove update both lists together, and candidates
 * picks one or merges several.
 */
#include "candidateindex_p.h"

#include <algorithm>

using namespace Orvane;

namespace {
// Keeps the list ascending and free of duplicates: 3 put into {2, 5} gives {2, 3, 5}, while 5
// changes nothing.
void insertSorted(std::vector<int> &ids, int id)
{
    const auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it == ids.end() || *it != id) {
        ids.insert(it, id);
    }
}

void removeSorted(std::vector<int> &ids, int id)
{
    const auto it = std::lower_bound(ids.begin(), ids.end(), id);
    if (it != ids.end() && *it == id) {
        ids.erase(it);
    }
}
} // namespace

void CandidateIndex::clear()
{
    m_families.clear();
}

void CandidateIndex::insert(int id, Key key)
{
    if (!key.family) {
        return;
    }
    auto &family = m_families[key.family];
    insertSorted(family.byDay[key.day], id);
    insertSorted(family.all, id);
}

// The key must equal the one given to insert, since only that day's list is searched.
void CandidateIndex::remove(int id, Key key)
{
    if (!key.family) {
        return;
    }
    const auto familyIt = m_families.find(key.family);
    if (familyIt == m_families.end()) {
        return;
    }
    auto &family = familyIt->second;
    const auto dayIt = family.byDay.find(key.day);
    if (dayIt != family.byDay.end()) {
        removeSorted(dayIt->second, id);
    }
    removeSorted(family.all, id);
}

void CandidateIndex::candidates(Key key, std::vector<int> &out) const
{
    out.clear();
    if (!key.family) {
        return;
    }
    const auto familyIt = m_families.find(key.family);
    if (familyIt == m_families.end()) {
        return;
    }
    const auto &family = familyIt->second;
    // Returning here also keeps the day arithmetic below from overflowing on the minimum value.
    if (key.day == AnyDay) {
        out = family.all;
        return;
    }
    const auto append = [&](qint64 day) {
        const auto it = family.byDay.find(day);
        if (it != family.byDay.end()) {
            out.insert(out.end(), it->second.begin(), it->second.end());
        }
    };
    append(AnyDay);
    // Day 100 collects days 98 to 102.
    for (qint64 day = key.day - DayTolerance; day <= key.day + DayTolerance; ++day) {
        append(day);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
