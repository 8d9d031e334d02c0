#pragma once

#include "httpresponse.h"

#include <QVector>

class QJsonObject;

namespace Orvane {
namespace Internal {
/// The entries of an HTTP Archive (HAR) file, in order; empty when it is not JSON.
ORVANE_EXPORT QVector<HttpResponse> parseHarArchive(const QByteArray &data);
/// One HAR entry; missing members give empty values.
ORVANE_EXPORT HttpResponse parseHarEntry(const QJsonObject &entry);
} // namespace Internal
} // namespace Orvane
