/*
 * Implements a read-only value whose copies share one reference-counted data block; the block is
 * filled once, in HttpResponsePrivate::make.
 */
#include "httpresponse.h"
#include "httpresponse_p.h"

#include <QNetworkReply>

using namespace Orvane;

HttpResponse::HttpResponse()
    : d(new HttpResponsePrivate)
{ }

// Defaulted here rather than in the header because the shared pointer needs the complete private
// class to copy and delete it.
HttpResponse::HttpResponse(const HttpResponse &) = default;
HttpResponse::~HttpResponse() = default;
HttpResponse &HttpResponse::operator=(const HttpResponse &) = default;

QUrl HttpResponse::url() const
{
    return d->url;
}

QByteArray HttpResponse::content() const
{
    return d->content;
}

QDateTime HttpResponse::requestDateTime() const
{
    return d->requestDateTime;
}

HttpResponse::operator QVariant() const
{
    return QVariant::fromValue(*this);
}

HttpResponse HttpResponse::fromNetworkReply(QNetworkReply *reply)
{
    // A null reply gives an empty response instead of a crash.
    if (!reply) {
        return {};
    }
    return HttpResponsePrivate::make(reply->url(), reply->readAll(), QDateTime::currentDateTime());
}
