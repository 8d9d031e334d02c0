#pragma once

#include "orvane_export.h"

#include <QVariant>

namespace Orvane {

/// Content identifiers of documents that belong to a value object, kept in its
/// "subjectOf" property.
namespace DocumentUtil {

/// The identifier of a document: SHA-256 of its bytes as 64 lower-case hexadecimal digits.
ORVANE_EXPORT QString idForContent(const QByteArray &data);
/// The object's "subjectOf" list; empty when the object has no such property.
ORVANE_EXPORT QVariantList documentIds(const QVariant &obj);
/// Replaces "subjectOf"; nothing happens on an object without it.
ORVANE_EXPORT void setDocumentIds(QVariant &obj, const QVariantList &docIds);
/// Adds @p id unless present; false when it was present or the object cannot hold it.
ORVANE_EXPORT bool addDocumentId(QVariant &obj, const QString &id);
/// Removes every copy of @p id; false when it was absent.
ORVANE_EXPORT bool removeDocumentId(QVariant &obj, const QString &id);

} // namespace DocumentUtil
} // namespace Orvane
