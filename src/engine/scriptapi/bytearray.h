#pragma once

#include "orvane_export.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

class QJSEngine;

namespace Orvane {
namespace JsApi {

/// Raw byte handling for scripts. Bytes cross into and out of scripts as copies.
class ORVANE_EXPORT ByteArray : public QObject
{
    Q_OBJECT
public:
    explicit ByteArray(QJSEngine *engine);
    ~ByteArray() override;

    /// Decompresses a zlib or gzip stream; undefined on error.
    Q_INVOKABLE QJSValue inflate(const QByteArray &input) const;
    Q_INVOKABLE QString toBase64(const QByteArray &input) const;
    Q_INVOKABLE QJSValue fromBase64(const QString &b64) const;
    /// The bytes up to the first NUL byte as UTF-8 text.
    Q_INVOKABLE QString decodeUtf8(const QByteArray &input) const;
    /// The bytes up to the first NUL byte as Latin-1 text.
    Q_INVOKABLE QString decodeLatin1(const QByteArray &input) const;
    Q_INVOKABLE QVariant toBitArray(const QByteArray &input) const;
    /// A protobuf reader over a copy of the bytes.
    Q_INVOKABLE QVariant toProtobufStreamReader(const QByteArray &input) const;
    /// The payload of an RSP-6 ticket text; an empty buffer when it does not decode.
    Q_INVOKABLE QJSValue decodeRsp6Ticket(const QString &text) const;
    Q_INVOKABLE QJSValue toArrayBuffer(const QByteArray &input) const;

private:
    QJSEngine *m_engine;
};

} // namespace JsApi
} // namespace Orvane
