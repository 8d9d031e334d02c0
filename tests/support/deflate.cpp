/*
 * Compresses a whole buffer with a single zlib deflate call and computes CRC-32 checksums.
 */
#include "deflate.h"

#include <zlib.h>

namespace Orvane::Test {

QByteArray deflated(const QByteArray &data, int windowBits, int level)
{
    z_stream s {};
    deflateInit2(&s, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the worst-case size for this stream's settings, so one Z_FINISH call
    // has room to complete; the unused tail is truncated afterwards.
    QByteArray out(int(deflateBound(&s, uLong(data.size()))) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.truncate(int(s.total_out));
    deflateEnd(&s);
    return out;
}

quint32 crc32(const QByteArray &data)
{
    return quint32(::crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

} // namespace Orvane::Test
