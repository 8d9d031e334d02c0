#include "plistbuilder.h"

namespace Orvane::Test::PListBuilder {

// Binary property list from encoded objects; reference size 1 unless given, offsets as wide as needed.
QByteArray bplist(const QVector<QByteArray> &objects, int root, int refSize)
{
    QByteArray data("bplist00");
    QVector<int> offsets;
    for (const auto &o : objects) {
        offsets.push_back(data.size());
        data += o;
    }
    const int offsetSize = data.size() > 0xFFFF ? 4 : data.size() > 0xFF ? 2 : 1;
    const int tableOffset = data.size();
    for (auto off : offsets) {
        for (int i = offsetSize - 1; i >= 0; --i) {
            data += char((off >> (8 * i)) & 0xFF);
        }
    }
    QByteArray trailer(32, '\0');
    trailer[6] = char(offsetSize);
    trailer[7] = char(refSize);
    auto put64 = [&](int at, quint64 v) {
        for (int i = 7; i >= 0; --i, v >>= 8) {
            trailer[at + i] = char(v & 0xFF);
        }
    };
    put64(8, objects.size());
    put64(16, root);
    put64(24, tableOffset);
    return data + trailer;
}

QByteArray marker(int kind, int length)
{
    if (length < 15) {
        return QByteArray(1, char(kind | length));
    }
    return QByteArray(1, char(kind | 0x0F)) + char(0x10) + char(length);
}
QByteArray str(const QByteArray &s)
{
    return marker(0x50, s.size()) + s;
}
QByteArray uid(int i)
{
    return QByteArray("\x80", 1) + char(i);
}
QByteArray refs(std::initializer_list<int> l)
{
    QByteArray r;
    for (auto i : l) {
        r += char(i);
    }
    return r;
}
QByteArray dict(std::initializer_list<int> keys, std::initializer_list<int> values)
{
    return marker(0xD0, int(keys.size())) + refs(keys) + refs(values);
}
QByteArray array(std::initializer_list<int> values)
{
    return marker(0xA0, int(values.size())) + refs(values);
}

// A keyed archive: objects 0..8 are its frame, the caller's objects follow from index 9 and
// make up $objects, so UIDs count positions from there.
QByteArray keyedArchive(const QVector<QByteArray> &archived, const QByteArray &archiver, int rootPosition)
{
    QVector<QByteArray> objs;
    // 0: {$archiver: 1, $top: 2, $objects: 3}
    objs << dict({ 4, 5, 6 }, { 1, 2, 3 });
    objs << str(archiver); // 1
    objs << dict({ 7 }, { 8 }); // 2: $top = {root: UID 1}
    QByteArray objectsArray = marker(0xA0, archived.size());
    for (int i = 0; i < archived.size(); ++i) {
        objectsArray += char(9 + i);
    }
    objs << objectsArray; // 3
    objs << str("$archiver") << str("$top") << str("$objects") << str("root"); // 4..7
    objs << uid(rootPosition); // 8
    objs += archived; // 9..
    return bplist(objs);
}

// {"@type": "FlightReservation", "name": 42}, archived as a subclass of NSDictionary with a surplus key.
QByteArray flightArchive()
{
    // positions in $objects; dictionary references are object indexes (position + 9)
    constexpr int o = 9;
    return keyedArchive({
        str("$null"), // 0
        char(0xD0 | 3) + refs({ o + 4, o + 5, o + 6 }) + refs({ o + 7, o + 8, o + 3 }), // 1: the root object
        char(0xD0 | 1) + refs({ o + 9 }) + refs({ o + 10 }), // 2: its class
        uid(2), // 3
        str("NS.keys"), // 4
        str("NS.objects"), // 5
        str("$class"), // 6
        array({ o + 11, o + 12, o + 13 }), // 7: three keys
        array({ o + 14, o + 15 }), // 8: two values
        str("$classes"), // 9
        array({ o + 16, o + 17 }), // 10: subclass first
        uid(18), uid(19), uid(20), // 11..13
        uid(21), uid(22), // 14, 15
        str("NSMutableDictionary"), str("NSDictionary"), // 16, 17
        str("@type"), str("name"), str("extra"), // 18..20
        str("FlightReservation"), QByteArray("\x10\x2a", 2), // 21, 22
    });
}

} // namespace Orvane::Test::PListBuilder
