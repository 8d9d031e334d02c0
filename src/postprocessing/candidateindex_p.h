#pragma once

#include <QtGlobal>

#include <limits>
#include <unordered_map>
#include <vector>

struct QMetaObject;

namespace Orvane {

/// Narrows the pairwise tests of the post-processor to the elements that can pass them: values
/// are filed by a family (only values of one family can be the same) and a day (only values
/// within a few days of each other), or as matching any day when no day is needed to be the same.
/// Ids are the caller's element numbers; candidates come back in ascending order.
class CandidateIndex
{
public:
    static constexpr qint64 AnyDay = std::numeric_limits<qint64>::min();
    /// Offsets from UTC stay below a day, so one instant lies on clock dates at most two days apart.
    static constexpr qint64 DayTolerance = 2;

    struct Key
    {
        const QMetaObject *family = nullptr; ///< null: the value matches nothing and is not filed
        qint64 day = AnyDay;
    };

    void clear();
    void insert(int id, Key key);
    void remove(int id, Key key);
    /// The ids that a value of @p key may match, sorted and unique; replaces @p out.
    void candidates(Key key, std::vector<int> &out) const;

private:
    struct Family
    {
        std::unordered_map<qint64, std::vector<int>> byDay; // the wildcard under AnyDay
        std::vector<int> all;
    };
    std::unordered_map<const QMetaObject *, Family> m_families;
};

} // namespace Orvane
