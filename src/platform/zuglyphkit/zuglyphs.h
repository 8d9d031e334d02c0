#pragma once

#include "orvane_export.h"

#include <QString>

namespace Orvane {

/// Character handling of text from documents, over libxml2.
namespace ZuGlyphs {

/// Replaces HTML character references: named ones ("&amp;", "&eacute;", "&apos;")
/// and numeric ones, decimal ("&#233;") and hexadecimal ("&#xE9;"). References
/// that are unknown, unterminated or name no valid code point stay as they stand.
ORVANE_EXPORT QString resolveEntities(const QString &text);

} // namespace ZuGlyphs
} // namespace Orvane
