#pragma once

#include "orvane_export.h"

#include <QString>
#include <QStringView>
#include <QVariant>

namespace Orvane {

class Person;

/// Restores the written form of a person's name (case, diacritics, spaces, a
/// given name cut short by a barcode field) from the text of the same document.
namespace NameOptimizer {

/// The value with every Person reachable through stored value-class and variant
/// properties optimized; persons inside lists stay as they are.
ORVANE_EXPORT QVariant optimizeNameRecursive(const QString &text, const QVariant &value);

/// The person with name, family name and given name replaced by better spellings from text.
ORVANE_EXPORT Person optimizeName(const QString &text, const Person &person);

/// The better spelling of name found as a whole word in text, or name unchanged.
ORVANE_EXPORT QString optimizeNameString(const QString &text, const QString &name);

/// The trimmed text is "DR", "MR", "MRS" or "MS" (case-sensitive).
ORVANE_EXPORT bool isHonorific(QStringView text);

/// Equal characters, or equal once a canonically decomposed one is replaced by
/// its base letter ('é' equals 'e', but not 'è').
ORVANE_EXPORT bool equalIgnoringDiacritic(QChar a, QChar b);

} // namespace NameOptimizer
} // namespace Orvane
