/*
 * Holds the data behind HttpResponse and fills it in make, before the new object is shared; later
 * writes would show in every copy.
 */
#pragma once

#include "httpresponse.h"

#include <QSharedData>

namespace Orvane {
class HttpResponsePrivate : public QSharedData
{
public:
    static HttpResponse make(const QUrl &url, const QByteArray &content, const QDateTime &requestDateTime)
    {
        HttpResponse r;
        r.d->url = url;
        r.d->content = content;
        r.d->requestDateTime = requestDateTime;
        return r;
    }

    QUrl url;
    QByteArray content;
    QDateTime requestDateTime;
};
} // namespace Orvane
