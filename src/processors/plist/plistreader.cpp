/*
 * Decodes binary property lists on demand from the raw bytes and rebuilds keyed archives as JSON.
 * An object index is looked up in the offset table that the trailer describes, the marker byte at
 * that offset gives type and length, and the payload is converted to a QVariant. Arrays and
 * dictionaries come back as views into the reader's buffer whose entries are again object indexes,
 * resolved through the same reader when asked for. Later table reads rely on the constructor's
 * check of trailer and table, while object offsets and payload spans are checked at each access.
 */
#include "plistreader.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextCodec>

#include <limits>
#include <vector>

using namespace Orvane;

static constexpr int TrailerSize = 32;
// Larger than any data size, so the callers' test for an offset past the end also catches a failed
// lookup.
static constexpr quint64 NoOffset = std::numeric_limits<quint64>::max();

// Takes at most eight bytes, as more would shift the first ones out; 0x01 0x2C gives 300. The cast
// keeps bytes from 0x80 up from being sign-extended.
static quint64 readBigEndian(const char *p, int count)
{
    quint64 v = 0;
    for (int i = 0; i < count; ++i) {
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    }
    return v;
}

struct MarkerRow
{
    uint8_t value;
    uint8_t mask;
    PListObjectType type;
};
// A row matches when the masked marker equals its value. The rows do not overlap, so their order
// is free; mask 0xE0 lets one row cover 0x60 to 0x7F.
static constexpr MarkerRow markerTable[] = {
    { 0x00, 0xFF, PListObjectType::Null },
    { 0x08, 0xFE, PListObjectType::Bool },
    { 0x0C, 0xFE, PListObjectType::Url },
    { 0x0E, 0xFF, PListObjectType::Uuid },
    { 0x0F, 0xFF, PListObjectType::Fill },
    { 0x10, 0xF8, PListObjectType::Int },
    { 0x20, 0xF8, PListObjectType::Real },
    { 0x33, 0xFF, PListObjectType::Date },
    { 0x40, 0xF0, PListObjectType::Data },
    { 0x50, 0xF0, PListObjectType::String },
    { 0x60, 0xE0, PListObjectType::String },
    { 0x80, 0xF0, PListObjectType::Uid },
    { 0xA0, 0xF0, PListObjectType::Array },
    { 0xB0, 0xF0, PListObjectType::OrderedSet },
    { 0xC0, 0xF0, PListObjectType::Set },
    { 0xD0, 0xF0, PListObjectType::Dict },
};

static PListObjectType markerType(uint8_t marker)
{
    for (const auto &row : markerTable) {
        if ((marker & row.mask) == row.value) {
            return row.type;
        }
    }
    return PListObjectType::Unknown;
}

// overflow-checked a * b + c
static bool mulAdd(quint64 a, quint64 b, quint64 c, quint64 &result)
{
    quint64 product;
    return !__builtin_mul_overflow(a, b, &product) && !__builtin_add_overflow(product, c, &result);
}

bool Orvane::looksLikeBinaryPList(const QByteArray &data)
{
    if (data.size() < TrailerSize || !data.startsWith("bplist")) {
        return false;
    }
    qDebug() << "found plist version:" << data.mid(6, 2);
    const auto trailer = data.constData() + data.size() - TrailerSize;
    const int offsetSize = static_cast<uint8_t>(trailer[6]);
    const int refSize = static_cast<uint8_t>(trailer[7]);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) {
        return false;
    }
    // The offset table has to end inside the data: 10 objects with 2-byte offsets and a table at
    // 300 end at 320, so at least 321 bytes are needed. Huge counts fail through the overflow
    // check instead of wrapping to a small end.
    quint64 end;
    return mulAdd(readBigEndian(trailer + 8, 8), offsetSize, readBigEndian(trailer + 24, 8), end)
        && end < static_cast<quint64>(data.size());
}

// Rejected data is not kept: the empty buffer marks the reader invalid and makes its counts and
// sizes read as 0.
PListReader::PListReader(const QByteArray &data)
{
    if (looksLikeBinaryPList(data)) {
        m_data = data;
    }
}

bool PListReader::isValid() const
{
    return !m_data.isEmpty();
}

quint64 PListReader::trailerNumber(int offset) const
{
    return m_data.isEmpty() ? 0 : readBigEndian(m_data.constData() + m_data.size() - TrailerSize + offset, 8);
}

int PListReader::offsetSize() const
{
    return m_data.isEmpty() ? 0 : static_cast<uint8_t>(m_data.at(m_data.size() - TrailerSize + 6));
}

int PListReader::referenceSize() const
{
    return m_data.isEmpty() ? 0 : static_cast<uint8_t>(m_data.at(m_data.size() - TrailerSize + 7));
}

quint64 PListReader::objectCount() const
{
    return trailerNumber(8);
}

quint64 PListReader::rootObjectIndex() const
{
    return trailerNumber(16);
}

// Out-of-range indexes give no offset at all rather than the header byte at offset 0.
quint64 PListReader::objectOffset(quint64 index) const
{
    if (m_data.isEmpty() || index >= objectCount() || offsetSize() == 0) {
        return NoOffset;
    }
    // the constructor checked count * size + table offset < data size
    const auto pos = trailerNumber(24) + static_cast<quint64>(offsetSize()) * index;
    return readBigEndian(m_data.constData() + pos, offsetSize());
}

PListObjectType PListReader::objectType(quint64 index) const
{
    const auto offset = objectOffset(index);
    if (offset >= static_cast<quint64>(m_data.size())) {
        return PListObjectType::Unknown;
    }
    return markerType(static_cast<uint8_t>(m_data.at(static_cast<int>(offset))));
}

quint64 PListReader::readNumber(quint64 position, int count) const
{
    // Only one to seven bytes are read; other widths give 0, which callers cannot tell from a
    // stored 0.
    if (count >= 8) {
        qDebug() << "oversized int not supported" << position << count;
        return 0;
    }
    if (count <= 0) {
        return 0;
    }
    // The first test has to come first: once position is below the data size, adding count cannot
    // wrap.
    if (position >= static_cast<quint64>(m_data.size()) || position + count >= static_cast<quint64>(m_data.size())) {
        qDebug() << "attempting to read number beyond input data" << position << count;
        return 0;
    }
    return readBigEndian(m_data.constData() + position, count);
}

// Yields the element count and leaves position at the first payload byte. The unit depends on the
// type: bytes, UTF-16 units, references or key-value pairs. A failed bounds check gives 0 and
// leaves position alone.
quint64 PListReader::readLength(quint64 &position, uint8_t marker) const
{
    const int n = marker & 0x0F;
    if (position >= static_cast<quint64>(m_data.size()) || position + n >= static_cast<quint64>(m_data.size())) {
        qDebug() << "attempt to read data beyond bounds";
        return 0;
    }
    if (n < 15) {
        return n;
    }
    // A low nibble of 15 means that an integer object with the real length follows: after marker
    // 0x5F, the bytes 0x10 0x14 give a width of 1 and a length of 20, and position moves on by 2.
    const int count = 1 << (static_cast<uint8_t>(m_data.at(static_cast<int>(position))) & 7);
    const auto length = readNumber(position + 1, count);
    position += 1 + count;
    return length;
}

quint64 PListReader::readReference(const char *ref) const
{
    return readBigEndian(ref, referenceSize());
}

QVariant PListReader::object(quint64 index) const
{
    const auto offset = objectOffset(index);
    const auto size = static_cast<quint64>(m_data.size());
    if (offset >= size) {
        return {};
    }
    const auto marker = static_cast<uint8_t>(m_data.at(static_cast<int>(offset)));
    quint64 pos = offset + 1;
    const auto type = markerType(marker);
    // every span check below is "pos + span < size" with pos < size, overflow-checked
    auto fits = [&](quint64 count, quint64 unit) {
        quint64 end;
        return pos < size && mulAdd(count, unit, pos, end) && end < size;
    };
    switch (type) {
    case PListObjectType::Null:
    case PListObjectType::Fill:
    case PListObjectType::Unknown:
        return {};
    case PListObjectType::Bool:
        return marker == 0x09;
    case PListObjectType::Int:
        // The low three bits are the exponent of the width: 0x12 reads 4 bytes.
        return readNumber(pos, 1 << (marker & 7));
    case PListObjectType::Data:
    case PListObjectType::String: {
        const auto length = readLength(pos, marker);
        const auto kind = marker & 0xF0;
        // For this kind the length counts UTF-16 units, so a length of 5 covers 10 bytes.
        if (kind == 0x60) {
            if (!fits(length, 2)) {
                return QString();
            }
            return QTextCodec::codecForName("UTF-16BE")
                ->toUnicode(m_data.constData() + pos, static_cast<int>(2 * length));
        }
        QByteArray bytes;
        if (fits(length, 1)) {
            bytes = m_data.mid(static_cast<int>(pos), static_cast<int>(length));
        }
        if (kind == 0x70) {
            return QString::fromUtf8(bytes);
        }
        if (kind == 0x40) {
            return bytes;
        }
        return QString::fromLatin1(bytes);
    }
    case PListObjectType::Uid:
        // The low nibble is the width minus one, so 0x81 reads two bytes.
        return QVariant::fromValue(PListUid { readNumber(pos, (marker & 0x0F) + 1) });
    case PListObjectType::Array: {
        const auto length = readLength(pos, marker);
        // A list running past the data becomes an empty view, so loops over it simply end;
        // otherwise the view receives its length in bytes, not entries.
        if (!fits(length, referenceSize())) {
            return QVariant::fromValue(PListArray(nullptr, 0, this));
        }
        return QVariant::fromValue(PListArray(m_data.constData() + pos, length * referenceSize(), this));
    }
    case PListObjectType::Dict: {
        const auto length = readLength(pos, marker);
        if (!fits(length, 2 * static_cast<quint64>(referenceSize()))) {
            return QVariant::fromValue(PListDict(nullptr, 0, this));
        }
        return QVariant::fromValue(PListDict(m_data.constData() + pos, length * 2 * referenceSize(), this));
    }
    default:
        qDebug() << "unsupposed plist object type:" << static_cast<int>(type) << marker;
        return {};
    }
}

PListArray::PListArray(const char *data, quint64 length, const PListReader *reader)
    : m_data(data)
    , m_length(length)
    , m_reader(reader)
{ }

quint64 PListArray::size() const
{
    if (!m_reader || m_reader->referenceSize() == 0) {
        return 0;
    }
    return m_length / m_reader->referenceSize();
}

quint64 PListArray::objectIndex(quint64 position) const
{
    if (!m_reader || m_reader->referenceSize() == 0) {
        return 0;
    }
    const quint64 refSize = m_reader->referenceSize();
    // Index 0 is also a real object, so a caller cannot detect the failure and has to keep
    // position below size().
    if (position >= m_length / refSize) {
        qDebug() << "object reference read beyond data size";
        return 0;
    }
    return m_reader->readReference(m_data + position * refSize);
}

PListObjectType PListArray::objectType(quint64 position) const
{
    return m_reader ? m_reader->objectType(objectIndex(position)) : PListObjectType::Unknown;
}

QVariant PListArray::value(quint64 position) const
{
    return m_reader ? m_reader->object(objectIndex(position)) : QVariant();
}

PListDict::PListDict(const char *data, quint64 length, const PListReader *reader)
    : m_refs(data, length, reader)
{ }

// The reference block holds all keys first and then all values, so half of it is the entry count;
// with 3 entries, key 1 is reference 1 and its value reference 4.
quint64 PListDict::size() const
{
    return m_refs.size() / 2;
}

quint64 PListDict::keyIndex(quint64 position) const
{
    return m_refs.objectIndex(position);
}

quint64 PListDict::valueIndex(quint64 position) const
{
    return m_refs.objectIndex(position + size());
}

// Many keys may refer to one long string; a key whose length rules it out is not converted.
bool PListReader::mayReadAs(quint64 index, const QString &text) const
{
    const auto offset = objectOffset(index);
    const auto size = static_cast<quint64>(m_data.size());
    if (offset >= size) {
        return true;
    }
    const auto marker = static_cast<uint8_t>(m_data.at(static_cast<int>(offset)));
    const auto kind = marker & 0xF0;
    if (kind != 0x40 && kind != 0x50 && kind != 0x60 && kind != 0x70) {
        return true;
    }
    quint64 pos = offset + 1;
    const auto length = readLength(pos, marker);
    const auto units = static_cast<quint64>(text.size());
    if (kind == 0x50 || kind == 0x60) {
        // Both kinds store one length unit per UTF-16 unit of the text, so "$class" can match only
        // a string of length 6.
        return length == units;
    }
    // UTF-8: one to four bytes per UTF-16 unit
    return length >= units && length / 4 <= units;
}

QVariant PListDict::value(const QString &key) const
{
    if (!m_refs.m_reader || key.isEmpty()) {
        return {};
    }
    // A lookup may visit every key, which the archive converter charges to its work limit. The
    // value is converted only after its key matched.
    for (quint64 i = 0; i < size(); ++i) {
        const auto keyRef = keyIndex(i);
        if (m_refs.m_reader->mayReadAs(keyRef, key) && m_refs.m_reader->object(keyRef).toString() == key) {
            return m_refs.m_reader->object(valueIndex(i));
        }
    }
    return {};
}

namespace {
// Keyed archives share objects constantly, so sharing is fine; an object referring back to one of
// its ancestors is a cycle and becomes null. The budget bounds graphs that fan out (each level
// referring to the next twice) and the depth bounds the stack. Sharing also lets a small archive
// refer to one long string or one large dictionary again and again, so the text produced and the
// dictionary entries searched are bounded by a few times the size of the data as well.
struct ArchiveConverter
{
    PListArray objects;
    // Indexes of the dictionaries being converted right now, outermost first; an index found here
    // again is a cycle.
    std::vector<quint64> path;
    int budget = 100000;
    // Characters and dictionary entries left to process; set from the data size before the first
    // call.
    qint64 work = 0;
    static constexpr std::size_t MaxDepth = 256;

    // Amounts are never negative, so once work drops below zero it stays there and every later
    // convert() returns null.
    bool spend(qint64 amount)
    {
        work -= amount;
        return work >= 0;
    }

    QJsonValue convert(quint64 i)
    {
        if (--budget < 0 || work < 0 || path.size() >= MaxDepth) {
            return QJsonValue::Null;
        }
        const auto type = objects.objectType(i);
        const auto value = objects.value(i);
        switch (type) {
        case PListObjectType::Int:
            return value.toInt();
        case PListObjectType::String: {
            auto s = value.toString();
            return spend(s.size()) ? QJsonValue(std::move(s)) : QJsonValue::Null;
        }
        case PListObjectType::Dict:
            break;
        default:
            qDebug() << "unhandled class" << static_cast<int>(type);
            return QJsonValue::Null;
        }
        if (std::find(path.begin(), path.end(), i) != path.end()) {
            return QJsonValue::Null;
        }
        // The index stays on the path only while its own content is converted; without the
        // removal, a second reference from a sibling would be taken for a cycle.
        path.push_back(i);
        const auto result = convertDict(i, value.value<PListDict>());
        path.pop_back();
        return result;
    }

    QJsonValue convertDict(quint64 i, const PListDict &dict)
    {
        // "$class" and at most two further lookups
        if (!spend(3 * static_cast<qint64>(dict.size()))) {
            return QJsonValue::Null;
        }
        // The entry holds a UID, which selects the class dictionary in the object table. A missing
        // entry gives a default UID of 0; if no dictionary is there, no names follow and the
        // result is null.
        const auto cls = objects.value(dict.value(QStringLiteral("$class")).value<PListUid>().value).value<PListDict>();
        if (!spend(static_cast<qint64>(cls.size()))) {
            return QJsonValue::Null;
        }
        const auto names = cls.value(QStringLiteral("$classes")).value<PListArray>();
        // The listed names are tried in turn, so a class listed as NSMutableArray and then NSArray
        // is converted as an array.
        for (quint64 n = 0; n < names.size(); ++n) {
            const auto name = names.value(n).toString();
            if (!spend(name.size() + 1)) {
                return QJsonValue::Null;
            }
            if (name == QLatin1String("NSDictionary")) {
                const auto keys = dict.value(QStringLiteral("NS.keys")).value<PListArray>();
                const auto values = dict.value(QStringLiteral("NS.objects")).value<PListArray>();
                QJsonObject obj;
                // Keys and values are paired by position and a surplus on either side is ignored.
                // When the work limit is hit at a key, the entries gathered so far are returned.
                for (quint64 j = 0; j < std::min(keys.size(), values.size()); ++j) {
                    const auto key = objects.value(keys.value(j).value<PListUid>().value).toString();
                    if (!spend(key.size())) {
                        break;
                    }
                    obj.insert(key, convert(values.value(j).value<PListUid>().value));
                }
                return obj;
            }
            if (name == QLatin1String("NSArray")) {
                const auto values = dict.value(QStringLiteral("NS.objects")).value<PListArray>();
                QJsonArray array;
                for (quint64 j = 0; j < values.size(); ++j) {
                    array.push_back(convert(values.value(j).value<PListUid>().value));
                }
                return array;
            }
        }
        qDebug() << "unhandled dict object" << i;
        return QJsonValue::Null;
    }
};
} // namespace

QJsonValue PListReader::keyedArchiveToJson() const
{
    const auto root = object(rootObjectIndex()).value<PListDict>();
    const auto archiver = root.value(QStringLiteral("$archiver")).toString();
    if (archiver != QLatin1String("NSKeyedArchiver")) {
        qDebug() << "not NSKeyedArchiver data" << archiver;
        return QJsonValue::Null;
    }
    const auto top = root.value(QStringLiteral("$top")).value<PListDict>();
    ArchiveConverter converter;
    // For 1000 bytes of data this allows 69536 units of work; the constant part keeps small
    // archives from running out early.
    converter.work = 4 * static_cast<qint64>(m_data.size()) + 65536;
    converter.objects = root.value(QStringLiteral("$objects")).value<PListArray>();
    const auto start = top.value(QStringLiteral("root")).value<PListUid>().value;
    return converter.convert(start);
}
