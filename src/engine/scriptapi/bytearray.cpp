/*
 * Converts between script buffers, text and decoded forms of raw bytes. Methods that hand a buffer
 * back to the script do so through toArrayBuffer(), which copies the bytes first; the bit array
 * and protobuf readers get their own copy in the same way. inflate() is the one method that works
 * in a loop, growing its output up to a fixed cap.
 */
#include "bytearray.h"
#include "bitarray.h"

#include "datamodel/logging.h"
#include "tickets/rsp6/protobufstreamreader.h"
#include "tickets/rsp6/rsp6decoder.h"

#include <QJSEngine>

#include <zlib.h>

using namespace Orvane;

// A script's ArrayBuffer and the QByteArray made from it share their bytes.
static QByteArray detached(const QByteArray &data)
{
    // Constructing from pointer and size copies the bytes, whereas copying the QByteArray would
    // just share them.
    return QByteArray(data.constData(), data.size());
}

static QByteArray upToNul(const QByteArray &data)
{
    // Without a NUL the input comes back unchanged; with one in front the result is empty.
    const auto idx = data.indexOf('\0');
    return idx < 0 ? data : data.left(idx);
}

// Caps what a small compressed input can blow up to.
enum : int { MaximumInflatedSize = 16 * 1024 * 1024, InflateChunkSize = 64 * 1024 };

JsApi::ByteArray::ByteArray(QJSEngine *engine)
    : m_engine(engine)
{ }

JsApi::ByteArray::~ByteArray() = default;

QJSValue JsApi::ByteArray::inflate(const QByteArray &input) const
{
    z_stream stream {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    // 32 kB window, zlib or gzip header recognised automatically
    if (inflateInit2(&stream, 47) != Z_OK) {
        qCWarning(logCategory) << "zlib decompression failed " << stream.msg;
        return {};
    }

    QByteArray output;
    int produced = 0;
    int ret = Z_OK;
    while (true) {
        // Grows the buffer just when it is full, by 64 KiB at a time, so the cap is reached after
        // 256 chunks. Leaving the loop at the cap keeps ret at Z_OK, which is how the code below
        // recognises a cut.
        if (produced == output.size()) {
            if (output.size() >= MaximumInflatedSize) {
                break;
            }
            output.resize(std::min(output.size() + InflateChunkSize, int(MaximumInflatedSize)));
        }
        // Set anew on each pass, since resize() may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + produced);
        stream.avail_out = uInt(output.size() - produced);
        ret = ::inflate(&stream, Z_NO_FLUSH);
        produced = output.size() - int(stream.avail_out);
        // Input that ends early gives Z_OK while it still makes progress, then Z_BUF_ERROR on the
        // next pass, so the loop ends.
        if (ret != Z_OK) {
            break;
        }
    }

    // Both values are taken before inflateEnd() tears the stream down.
    const auto unconsumed = stream.avail_in;
    const QByteArray message(stream.msg ? stream.msg : "");
    inflateEnd(&stream);
    output.truncate(produced);

    if (ret == Z_STREAM_END) {
        return toArrayBuffer(output);
    }
    if (ret == Z_OK || (ret == Z_BUF_ERROR && produced > 0)) {
        // cut by the size cap, or the input ended before the stream did
        qCWarning(logCategory) << "zlib decompression incomplete, returning" << produced << "bytes";
        return toArrayBuffer(output);
    }
    // Corrupt data lands here even if some output was produced, and that output is dropped; so
    // does empty input.
    qCWarning(logCategory).nospace() << "zlib decompression failed " << message.constData() << " " << unconsumed;
    return {};
}

QString JsApi::ByteArray::toBase64(const QByteArray &input) const
{
    // Base64 is plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(input.toBase64());
}

QJSValue JsApi::ByteArray::fromBase64(const QString &b64) const
{
    // Characters outside the Base64 alphabet are skipped by Qt, not reported as an error.
    return toArrayBuffer(QByteArray::fromBase64(b64.toUtf8()));
}

QString JsApi::ByteArray::decodeUtf8(const QByteArray &input) const
{
    return QString::fromUtf8(upToNul(input));
}

QString JsApi::ByteArray::decodeLatin1(const QByteArray &input) const
{
    return QString::fromLatin1(upToNul(input));
}

QVariant JsApi::ByteArray::toBitArray(const QByteArray &input) const
{
    return QVariant::fromValue(BitArray(detached(input)));
}

QVariant JsApi::ByteArray::toProtobufStreamReader(const QByteArray &input) const
{
    return QVariant::fromValue(ProtobufStreamReader(detached(input)));
}

QJSValue JsApi::ByteArray::decodeRsp6Ticket(const QString &text) const
{
    return toArrayBuffer(Rsp6Decoder::decode(text.toLatin1()));
}

QJSValue JsApi::ByteArray::toArrayBuffer(const QByteArray &input) const
{
    return m_engine->toScriptValue(detached(input));
}
