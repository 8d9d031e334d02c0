#pragma once

#include "orvane_export.h"

#include <QVariant>

#include <memory>
#include <vector>

struct QMetaObject;

namespace Orvane {

class ExtractorValidatorPrivate;

/// Decides whether an extracted value object is complete enough to show:
/// a flight needs airports and a day, an event a name and a start, and so on.
class ORVANE_EXPORT ExtractorValidator
{
public:
    ExtractorValidator();
    ~ExtractorValidator();
    ExtractorValidator(const ExtractorValidator &) = delete;
    ExtractorValidator &operator=(const ExtractorValidator &) = delete;

    /// Classes accepted at the top level (a subclass of one counts); empty accepts every class.
    void setAcceptedTypes(std::vector<const QMetaObject *> &&acceptedTypes);
    /// When false, a cancellation notice that names no trip or venue passes too.
    void setAcceptOnlyCompleteElements(bool accept);

    /// True when @p elem is of an accepted type and complete.
    bool isValidElement(const QVariant &elem) const;

private:
    std::unique_ptr<ExtractorValidatorPrivate> d;
};

} // namespace Orvane
