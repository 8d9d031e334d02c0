/*
 * Reads HAR archives, which are JSON, into responses by following log.entries and converting each
 * entry on its own.
 */
#include "harreader.h"
#include "httpresponse_p.h"

#include "datamodel/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Orvane;

QVector<HttpResponse> Internal::parseHarArchive(const QByteArray &data)
{
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(logCategory) << "Failed to parse HAR archive:" << error.errorString() << "at offset" << error.offset;
        return {};
    }
    // A missing or wrongly typed member turns into an empty object or array at each step, so valid
    // JSON of another shape gives an empty list.
    const auto entries = doc.object().value(QLatin1String("log")).toObject().value(QLatin1String("entries")).toArray();
    QVector<HttpResponse> result;
    result.reserve(entries.size());
    for (const auto &entry : entries) {
        result.push_back(parseHarEntry(entry.toObject()));
    }
    return result;
}

HttpResponse Internal::parseHarEntry(const QJsonObject &entry)
{
    const auto url = QUrl(
        entry.value(QLatin1String("request")).toObject().value(QLatin1String("url")).toString(), QUrl::TolerantMode);
    const auto content = entry.value(QLatin1String("response")).toObject().value(QLatin1String("content")).toObject();
    auto body = content.value(QLatin1String("text")).toString().toUtf8();
    // Bodies are stored as text unless the entry declares base64, as HAR does for binary data;
    // only then are they decoded.
    if (content.value(QLatin1String("encoding")).toString() == QLatin1String("base64")) {
        body = QByteArray::fromBase64(body);
    }
    // A missing or malformed time gives an invalid QDateTime, and the entry is still kept.
    const auto dt = QDateTime::fromString(entry.value(QLatin1String("startedDateTime")).toString(), Qt::ISODateWithMs);
    return HttpResponsePrivate::make(url, body, dt);
}
