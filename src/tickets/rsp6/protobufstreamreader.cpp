/*
 * Walks protobuf fields with a cursor over a window of a shared byte array. The caller looks at
 * the key through fieldNumber() and wireType(), then consumes the field with the matching read
 * method or skip(), until atEnd(). At the end a peek yields 0, which looks like a VARINT key of
 * field 0, so atEnd() has to be checked first.
 */
#include "protobufstreamreader.h"

#include <QDebug>
#include <QMetaEnum>

using namespace Orvane;

ProtobufStreamReader::ProtobufStreamReader() = default;

ProtobufStreamReader::ProtobufStreamReader(const QByteArray &data)
    : m_data(data)
    , m_size(data.size())
{ }

ProtobufStreamReader::ProtobufStreamReader(const QByteArray &data, int begin, int size)
    : m_data(data)
    , m_begin(begin)
    , m_size(size)
{ }

// Seven bits per byte, lowest group first: AC 02 is 44 + (2 << 7) = 300. Input that stops in the
// middle of a varint returns the bits read so far.
uint64_t ProtobufStreamReader::readVarint()
{
    uint64_t value = 0;
    int shift = 0;
    const auto data = reinterpret_cast<const uint8_t *>(m_data.constData()) + m_begin;
    while (m_cursor < m_size) {
        const auto byte = data[m_cursor++];
        // Bits beyond 64 are dropped; the varint still ends at the first byte with bit 7 clear.
        if (shift < 64) {
            value |= uint64_t(byte & 0x7f) << shift;
            shift += 7;
        }
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    return value;
}

uint64_t ProtobufStreamReader::peekVarint()
{
    const auto cursor = m_cursor;
    const auto value = readVarint();
    m_cursor = cursor;
    return value;
}

quint64 ProtobufStreamReader::fieldNumber()
{
    // The low three bits hold the wire type: a key of 0x12 is field 2 of type LEN.
    return peekVarint() >> 3;
}

ProtobufStreamReader::WireType ProtobufStreamReader::wireType()
{
    return WireType(peekVarint() & 7);
}

quint64 ProtobufStreamReader::readVarintField()
{
    // The key is dropped unchecked, so the caller must have seen wireType() return VARINT.
    readVarint();
    return readVarint();
}

bool ProtobufStreamReader::readLengthDelimited(int *begin, int *size)
{
    // Nothing is consumed for another type, so the field can still be read or skipped.
    if (wireType() != LEN) {
        return false;
    }
    readVarint();
    const auto length = readVarint();
    // Compared with what is left, never added to the cursor first.
    if (length > uint64_t(m_size - m_cursor)) {
        return false;
    }
    *begin = m_begin + m_cursor;
    *size = int(length);
    m_cursor += int(length);
    return true;
}

QString ProtobufStreamReader::readString()
{
    int begin = 0;
    int size = 0;
    if (!readLengthDelimited(&begin, &size)) {
        return {};
    }
    return QString::fromUtf8(m_data.constData() + begin, size);
}

ProtobufStreamReader ProtobufStreamReader::readSubMessage()
{
    int begin = 0;
    int size = 0;
    if (!readLengthDelimited(&begin, &size)) {
        return {};
    }
    // The position counts from the start of the whole array, which keeps it right at any nesting
    // depth.
    return ProtobufStreamReader(m_data, begin, size);
}

bool ProtobufStreamReader::atEnd() const
{
    return m_cursor >= m_size;
}

void ProtobufStreamReader::skip()
{
    const auto type = wireType();
    switch (type) {
    case VARINT:
        readVarintField();
        return;
    case LEN: {
        int begin = 0;
        int size = 0;
        readLengthDelimited(&begin, &size);
        return;
    }
    default:
        break;
    }
    const auto name = QMetaEnum::fromType<WireType>().valueToKey(type);
    if (name) {
        qWarning() << "encountered deprecated or unsupported protobuf wire type!" << name;
    } else {
        qWarning() << "encountered deprecated or unsupported protobuf wire type!" << int(type);
    }
    // The next key cannot be located, so a loop on atEnd() stops here instead of taking value
    // bytes for keys.
    m_cursor = m_size;
}
