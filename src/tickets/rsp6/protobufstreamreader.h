#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Orvane {

/// Reads the protobuf wire format field by field, without a schema; varint and length-delimited fields only.
///
/// A reader shares its byte array with the readers of its nested messages, so each stays readable on its own.
class ORVANE_EXPORT ProtobufStreamReader
{
    Q_GADGET
public:
    enum WireType {
        VARINT = 0,
        I64 = 1,
        LEN = 2,
        SGROUP = 3,
        EGROUP = 4,
        I32 = 5,
    };
    Q_ENUM(WireType)

    /// A reader with nothing to read.
    ProtobufStreamReader();
    /// A reader over a shared copy of @p data.
    explicit ProtobufStreamReader(const QByteArray &data);

    /// The field number of the key at the cursor; the cursor stays.
    Q_INVOKABLE quint64 fieldNumber();
    /// The wire type of the key at the cursor; the cursor stays.
    Q_INVOKABLE Orvane::ProtobufStreamReader::WireType wireType();
    /// Consumes the key and returns the value varint behind it.
    Q_INVOKABLE quint64 readVarintField();
    /// The payload of a length-delimited field as UTF-8; empty when the field is of another type or too long.
    Q_INVOKABLE QString readString();
    /// A reader over the payload of a length-delimited field; empty under the same conditions as readString().
    Q_INVOKABLE Orvane::ProtobufStreamReader readSubMessage();
    /// Whether the cursor is at the end.
    Q_INVOKABLE bool atEnd() const;
    /// Moves behind the field at the cursor; an unsupported wire type ends the reading.
    Q_INVOKABLE void skip();

private:
    ProtobufStreamReader(const QByteArray &data, int begin, int size);
    uint64_t readVarint();
    uint64_t peekVarint();
    /// Consumes a length-delimited field and gives its payload's position, or false.
    bool readLengthDelimited(int *begin, int *size);

    QByteArray m_data;
    int m_begin = 0;
    int m_size = 0;
    int m_cursor = 0;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::ProtobufStreamReader)
