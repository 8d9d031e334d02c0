#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QUrl>

class QNetworkReply;

namespace Orvane {

class HttpResponsePrivate;

/// One recorded HTTP response: the URL asked for, the decoded body and when it was requested.
class ORVANE_EXPORT HttpResponse
{
    Q_GADGET
    Q_PROPERTY(QUrl url READ url)
    Q_PROPERTY(QByteArray content READ content)
    Q_PROPERTY(QDateTime requestDateTime READ requestDateTime)
public:
    HttpResponse();
    HttpResponse(const HttpResponse &);
    ~HttpResponse();
    HttpResponse &operator=(const HttpResponse &);

    QUrl url() const;
    QByteArray content() const;
    QDateTime requestDateTime() const;

    operator QVariant() const;

    /// Takes what is still readable from @p reply (consuming it), dated now.
    static HttpResponse fromNetworkReply(QNetworkReply *reply);

private:
    friend class HttpResponsePrivate;
    QExplicitlySharedDataPointer<HttpResponsePrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::HttpResponse)
