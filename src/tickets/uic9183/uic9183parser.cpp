#include "uic9183parser.h"
#include "uic9183parser_p.h"

#include "datamodel/logging.h"

#include <zlib.h>

using namespace Orvane;

namespace {
// One fixed buffer and one inflate call; longer payloads are cut here.
constexpr int MaximumPayloadSize = 4096;

// Renfe (1071) writes a U_HEAD one byte too long and a U_TLAY with a one-digit version, a layout standard
// off by one byte and a stray byte in its first field.
void repairRenfeLayout(QByteArray &payload)
{
    if (payload.size() <= 600 || !payload.startsWith("U_HEAD0100531071") || payload[54] != 'U' || payload[36] != ' ') {
        return;
    }
    qCWarning(logCategory) << "Applying Renfe workaround for broken UIC 913.8 content...";
    payload.remove(36, 1);

    const int e = payload.indexOf("U_TLAY00");
    // The edits below reach up to e + 20 after the insertion: leave a payload too short for them alone.
    if (e < 0 || payload.size() + 1 < e + 21 || payload.mid(e + 12, 4) == "RCT2") {
        return;
    }
    payload.insert(e + 7, '1');
    payload.replace(e + 12, 4, "RCT2");
    payload.remove(e + 20, 1);
    qCDebug(logCategory) << payload;
}
} // namespace

Uic9183Parser::Uic9183Parser()
    : d(new Uic9183ParserPrivate)
{ }

Uic9183Parser::Uic9183Parser(const Uic9183Parser &) = default;
Uic9183Parser::~Uic9183Parser() = default;
Uic9183Parser &Uic9183Parser::operator=(const Uic9183Parser &) = default;

void Uic9183Parser::parse(const QByteArray &data)
{
    d->data.clear();
    d->payload.clear();

    const Uic9183Header header(data);
    if (!header.isValid()) {
        return;
    }
    d->data = data;

    const int offset = header.compressedMessageOffset();
    QByteArray payload(MaximumPayloadSize, Qt::Uninitialized);
    z_stream stream {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + offset));
    stream.avail_in = uInt(data.size() - offset);
    stream.next_out = reinterpret_cast<Bytef *>(payload.data());
    stream.avail_out = uInt(payload.size());

    int result = inflateInit(&stream);
    if (result == Z_OK) {
        result = inflate(&stream, Z_NO_FLUSH);
    }
    if (result != Z_OK && result != Z_STREAM_END) {
        qCWarning(logCategory) << "UIC 918.3 payload zlib decompression failed"
                               << (stream.msg ? stream.msg : zError(result));
        inflateEnd(&stream);
        return;
    }
    inflateEnd(&stream);
    payload.truncate(MaximumPayloadSize - int(stream.avail_out));
    repairRenfeLayout(payload);
    d->payload = payload;
}

void Uic9183Parser::setContextDate(const QDateTime &) { }

bool Uic9183Parser::isValid() const
{
    return !d->payload.isEmpty();
}

QByteArray Uic9183Parser::rawData() const
{
    return d->data;
}

Uic9183Header Uic9183Parser::header() const
{
    return Uic9183Header(d->data);
}

Uic9183Block Uic9183Parser::firstBlock() const
{
    return Uic9183Block(d->payload, 0);
}

Uic9183Block Uic9183Parser::findBlock(const char *id) const
{
    for (auto block = firstBlock(); !block.isNull(); block = block.nextBlock()) {
        if (block.isA(id)) {
            return block;
        }
    }
    return {};
}

bool Uic9183Parser::maybeUic9183(const QByteArray &data)
{
    return Uic9183Header(data).isValid();
}
