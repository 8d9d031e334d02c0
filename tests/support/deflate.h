#pragma once

#include <QByteArray>

namespace Orvane::Test {

/// @p data deflated in one go at compression @p level (0 to 9, -1 zlib's default). @p windowBits chooses the
/// framing as zlib's deflateInit2() does: 15 a zlib stream, 31 a gzip member, -15 a raw deflate stream.
QByteArray deflated(const QByteArray &data, int windowBits, int level = -1);

/// The CRC-32 of @p data, as ZIP and gzip headers carry it.
quint32 crc32(const QByteArray &data);

} // namespace Orvane::Test
