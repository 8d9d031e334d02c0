// Writing of value objects as JSON-LD, property access by name and apply().

#include "jsonlddocument.h"
#include "jsonld_p.h"
#include "logging.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

using namespace Orvane;

const QMetaObject *JsonLd::gadgetMetaObject(int metaTypeId)
{
    // An enumeration declared with Q_ENUM also has a meta-object (its enclosing
    // class); only a real gadget may be handed to readOnGadget/writeOnGadget.
    if (metaTypeId == QMetaType::UnknownType || !(QMetaType::typeFlags(metaTypeId) & QMetaType::IsGadget)) {
        return nullptr;
    }
    return QMetaType::metaObjectForType(metaTypeId);
}

bool JsonLd::writeConvertedProperty(const QMetaProperty &prop, void *gadget, const QVariant &value)
{
    const int propType = prop.userType();
    if (propType != QMetaType::QVariant && value.isValid() && value.userType() != propType) {
        // A subclass object goes into a property of one of its bases the way the
        // value classes store it there: the base shares the subclass record. No
        // converters are registered, so QVariant would refuse this on its own.
        const auto valueMo = gadgetMetaObject(value.userType());
        const auto propMo = gadgetMetaObject(propType);
        if (valueMo && propMo && valueMo->inherits(propMo)) {
            // Sound because a subclass adds no data member: its base part is the whole object.
            return prop.writeOnGadget(gadget, QVariant(propType, value.constData()));
        }
    }
    return prop.writeOnGadget(gadget, value);
}

bool JsonLd::valueIsNull(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantList:
        return value.toList().isEmpty();
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    case QMetaType::QUrl:
        return !value.toUrl().isValid();
    case QMetaType::Float:
        return std::isnan(value.toFloat());
    default:
        return value.isNull();
    }
}

static QJsonValue writeDateTime(const QDateTime &dt)
{
    if (dt.timeSpec() == Qt::TimeZone) {
        QJsonObject obj;
        obj.insert(QStringLiteral("@type"), QStringLiteral("QDateTime"));
        obj.insert(QStringLiteral("@value"), dt.toString(Qt::ISODate));
        obj.insert(QStringLiteral("timezone"), QString::fromUtf8(dt.timeZone().id()));
        return obj;
    }
    return dt.toString(Qt::ISODate);
}

namespace {
// What the writer needs to know of one stored property; meta-object look-ups by name are what writing cost.
struct WrittenProperty
{
    enum Kind { Value, Enum, Enumeration };
    QMetaProperty prop;
    // For reading through the declaring class's static meta-call: QMetaProperty::read looks the type up
    // by name on every call, under a lock.
    const QMetaObject *declaringClass = nullptr;
    int relativeIndex = -1;
    int userType = QMetaType::UnknownType;

    QVariant read(const void *gadget) const
    {
        if (!declaringClass) {
            return prop.readOnGadget(gadget);
        }
        QVariant value;
        int status = -1;
        void *argv[] = { nullptr, &value, &status };
        if (userType == QMetaType::QVariant) {
            argv[0] = &value;
        } else {
            value = QVariant(userType, nullptr);
            argv[0] = value.data();
        }
        declaringClass->d.static_metacall(
            reinterpret_cast<QObject *>(const_cast<void *>(gadget)), QMetaObject::ReadProperty, relativeIndex, argv);
        if (userType != QMetaType::QVariant && argv[0] != value.data()) {
            return QVariant(userType, argv[0]);
        }
        return value;
    }
    /// Reads a property of type T (its userType) in place; only with a declaring class.
    template <typename T> T readAs(const void *gadget) const
    {
        T value {};
        if (!declaringClass || userType != qMetaTypeId<T>()) {
            return prop.readOnGadget(gadget).template value<T>();
        }
        QVariant unused;
        int status = -1;
        void *argv[] = { &value, &unused, &status };
        declaringClass->d.static_metacall(
            reinterpret_cast<QObject *>(const_cast<void *>(gadget)), QMetaObject::ReadProperty, relativeIndex, argv);
        return value;
    }

    /// Reads the property into @p storage, an object of its type; only with a declaring class.
    void readInto(const void *gadget, void *storage) const
    {
        QVariant unused;
        int status = -1;
        void *argv[] = { storage, &unused, &status };
        declaringClass->d.static_metacall(
            reinterpret_cast<QObject *>(const_cast<void *>(gadget)), QMetaObject::ReadProperty, relativeIndex, argv);
    }

    QString key;
    /// The key as JSON text with its colon; property names need no escaping.
    std::string jsonKey;
    Kind kind = Value;
    QMetaEnum enumerator;
    /// For a property holding a value object: its class and type, to read it in place.
    const QMetaObject *gadgetClass = nullptr;
    std::shared_ptr<const QMetaType> type; // QMetaType cannot be copied
    /// Enumeration keys as JSON text, filled as values are met.
    mutable QHash<int, std::string> enumJson;
};

struct WrittenClass
{
    QVector<WrittenProperty> properties;
    int classNameIndex = -1;
    WrittenProperty className;
    QString fallbackTypeName;
    bool ownClass = false;
    // A value class whose object still shares the default record writes what that record writes, once.
    int metaTypeId = QMetaType::UnknownType;
    bool hasDefaultRecord = false;
    QJsonValue defaultJson;
    QByteArray defaultBytes;
    std::string defaultText[2]; // without and with "@context"
    bool defaultTextExact = true;
};

WrittenProperty writtenProperty(const QMetaProperty &prop)
{
    WrittenProperty p;
    p.prop = prop;
    p.key = QString::fromUtf8(prop.name());
    p.jsonKey = '"' + std::string(prop.name()) + "\":";
    p.userType = prop.userType();
    const QMetaObject *declaring = prop.enclosingMetaObject();
    if (p.userType != QMetaType::UnknownType && declaring && declaring->d.static_metacall) {
        p.declaringClass = declaring;
        p.relativeIndex = prop.propertyIndex() - declaring->propertyOffset();
    }
    p.gadgetClass = JsonLd::gadgetMetaObject(p.userType);
    if (p.gadgetClass) {
        p.type = std::make_shared<const QMetaType>(p.userType);
    }
    if (prop.isEnumType()) {
        p.kind = WrittenProperty::Enum;
        p.enumerator = prop.enumerator();
    } else if (QMetaType::typeFlags(prop.userType()) & QMetaType::IsEnumeration) {
        p.kind = WrittenProperty::Enumeration;
    }
    return p;
}

WrittenClass &writtenClass(const QMetaObject *mo)
{
    // Per thread, so that readers need no lock; meta-objects live as long as the process.
    thread_local QHash<const QMetaObject *, std::shared_ptr<WrittenClass>> cache;
    auto &entry = cache[mo];
    if (entry) {
        return *entry;
    }
    entry = std::make_shared<WrittenClass>();
    auto &c = *entry;
    c.classNameIndex = mo->indexOfProperty("className");
    if (c.classNameIndex >= 0) {
        c.className = writtenProperty(mo->property(c.classNameIndex));
    }
    const char *className = mo->className();
    const char *sep = std::strstr(className, "::");
    c.fallbackTypeName = QString::fromUtf8(sep ? sep + 2 : className);
    c.ownClass = std::strncmp(className, "Orvane::", 8) == 0;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        if (!prop.isStored()) {
            continue;
        }
        c.properties.push_back(writtenProperty(prop));
    }
    return c;
}

} // namespace

static QJsonValue toJsonValueDirect(const QVariant &value);

static QJsonValue writeGadgetProperties(const WrittenClass &c, const void *gadget)
{
    QJsonObject obj;
    QString typeName;
    if (c.classNameIndex >= 0) {
        typeName = c.className.read(gadget).toString();
    }
    obj.insert(QStringLiteral("@type"), typeName.isEmpty() ? c.fallbackTypeName : typeName);

    for (const auto &p : c.properties) {
        const QVariant value = p.read(gadget);
        switch (p.kind) {
        case WrittenProperty::Enum: {
            const QString enumKey = QString::fromUtf8(p.enumerator.valueToKey(value.toInt()));
            obj.insert(p.key, c.ownClass ? JsonLd::vocabularyPrefix + enumKey : enumKey);
            continue;
        }
        case WrittenProperty::Enumeration:
            obj.insert(p.key, value.toString());
            continue;
        case WrittenProperty::Value:
            break;
        }
        if (JsonLd::valueIsNull(value)) {
            continue;
        }
        const QJsonValue json = toJsonValueDirect(value);
        if (!json.isNull()) {
            obj.insert(p.key, json);
        }
    }

    if (obj.size() < 2) {
        return QJsonValue();
    }
    return obj;
}

static bool sharesDefaultRecord(WrittenClass &c, int metaTypeId, const void *gadget);

static QJsonValue writeGadget(const QMetaObject *mo, int metaTypeId, const void *gadget)
{
    auto &c = writtenClass(mo);
    if (sharesDefaultRecord(c, metaTypeId, gadget)) {
        return c.defaultJson;
    }
    return writeGadgetProperties(c, gadget);
}

// The value as a QJsonValue built key by key; the reference form of what the text writer below produces.
static QJsonValue toJsonValueDirect(const QVariant &value)
{
    if (const auto mo = JsonLd::gadgetMetaObject(value.userType())) {
        return writeGadget(mo, value.userType(), value.constData());
    }

    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return writeDateTime(value.toDateTime());
    case QMetaType::QUrl:
        return value.toUrl().toString();
    default:
        break;
    }

    if (value.canConvert<QVariantList>()) {
        const auto list = value.value<QVariantList>();
        if (list.isEmpty()) {
            return QJsonValue();
        }
        QJsonArray array;
        for (const auto &element : list) {
            array.push_back(toJsonValueDirect(element));
        }
        return array;
    }

    qCDebug(Orvane::logCategory) << "unhandled value:" << value;
    return QJsonValue();
}

namespace {
// Writes the same structure as toJsonValueDirect() as JSON text, for Qt's parser to turn into objects:
// Qt builds a parsed object in one pass, while inserting key by key re-encodes every value, which made
// writing cost ten times what parsing the result does. Whatever the text cannot carry exactly (an
// infinite number, a string with a lone surrogate) clears exact, and the caller writes directly instead.
// Room for a value object read in place: ours are one pointer.
using GadgetStorage = std::aligned_storage_t<64, alignof(std::max_align_t)>;

class TextWriter
{
public:
    std::string out;
    bool exact = true;

    /// Appends @p value; false, with nothing appended, where the direct form gives a null value.
    bool writeValue(const QVariant &value);
    bool writeGadget(const QMetaObject *mo, int metaTypeId, const void *gadget, bool withContext);
    /// Appends what QJsonValue::fromVariant() makes of @p value; false where the text cannot say that exactly.
    bool writeScriptVariant(const QVariant &value);

private:
    bool writeGadgetProperties(const WrittenClass &c, const void *gadget, bool withContext);
    void writeString(const QString &text);
    void writeIsoDate(const QDate &date);
    void writeIsoDateTime(const QDateTime &dt);
    void writeDateTimeValue(const QDateTime &dt);
    void writeNumber(double number);
};

// Printable ASCII, most of what is written (names, codes, Base64 tokens), is copied in one tight loop. From the
// first character that needs more, characters go through a small buffer and are appended in blocks: appending
// byte by byte cost as much as the parser takes for the whole text.
void TextWriter::writeString(const QString &text)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    const auto start = out.size();
    out.resize(start + size + 2);
    char *plain = &out[start];
    *plain++ = '"';
    int done = 0;
    for (; done < size; ++done) {
        const auto u = chars[done].unicode();
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') {
            break;
        }
        *plain++ = char(u);
    }
    if (done == size) {
        *plain = '"';
        return;
    }
    out.resize(start + 1 + done);

    int ascii = done;
    while (ascii < size && chars[ascii].unicode() < 0x80) {
        ++ascii;
    }
    QByteArray utf8;
    if (ascii < size) {
        // The rest as UTF-8; a lone surrogate would not survive that.
        const QStringView rest = QStringView(text).mid(ascii);
        if (!rest.isValidUtf16()) {
            exact = false;
        }
        utf8 = rest.toUtf8();
    }

    char buffer[256];
    char *d = buffer;
    const auto put = [&](uchar c) {
        if (d >= buffer + sizeof(buffer) - 7) {
            out.append(buffer, d - buffer);
            d = buffer;
        }
        if (c == '"' || c == '\\') {
            *d++ = '\\';
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            *d++ = '\\';
            *d++ = 'u';
            *d++ = '0';
            *d++ = '0';
            *d++ = hex[c >> 4];
            *d++ = hex[c & 0xf];
            return;
        }
        *d++ = char(c);
    };
    for (int i = done; i < ascii; ++i) {
        put(uchar(chars[i].unicode()));
    }
    for (const char ch : qAsConst(utf8)) {
        put(uchar(ch));
    }
    *d++ = '"';
    out.append(buffer, d - buffer);
}

namespace {
// Writes @p count decimal digits of @p value at @p p and moves past them.
void putDigits(char *&p, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    p += count;
}

// "yyyy-MM-dd" of a date of the years 1 to 9999; false, with nothing written, for any other.
bool putIsoDate(char *&p, const QDate &date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day); // one calendar computation rather than three
    if (!date.isValid() || year < 1 || year > 9999) {
        return false;
    }
    putDigits(p, year, 4);
    *p++ = '-';
    putDigits(p, month, 2);
    *p++ = '-';
    putDigits(p, day, 2);
    return true;
}
} // namespace

// QDate's and QDateTime's toString(Qt::ISODate) go through a printf-style formatter, which was a tenth of
// writing time. The common range is written here digit by digit, the same text; anything else is left to Qt.
void TextWriter::writeIsoDate(const QDate &date)
{
    char buffer[16];
    char *p = buffer;
    *p++ = '"';
    if (!putIsoDate(p, date)) {
        writeString(date.toString(Qt::ISODate));
        return;
    }
    *p++ = '"';
    out.append(buffer, p - buffer);
}

void TextWriter::writeIsoDateTime(const QDateTime &dt)
{
    const QTime time = dt.time();
    char buffer[32];
    char *p = buffer;
    *p++ = '"';
    if (!time.isValid() || !putIsoDate(p, dt.date())) {
        writeString(dt.toString(Qt::ISODate));
        return;
    }
    *p++ = 'T';
    putDigits(p, time.hour(), 2);
    *p++ = ':';
    putDigits(p, time.minute(), 2);
    *p++ = ':';
    putDigits(p, time.second(), 2);
    switch (dt.timeSpec()) {
    case Qt::LocalTime:
        break;
    case Qt::UTC:
        *p++ = 'Z';
        break;
    case Qt::OffsetFromUTC:
    case Qt::TimeZone: {
        int offset = dt.offsetFromUtc();
        *p++ = offset < 0 ? '-' : '+';
        offset = std::abs(offset);
        putDigits(p, offset / 3600, 2);
        *p++ = ':';
        putDigits(p, offset / 60 % 60, 2);
        break;
    }
    }
    *p++ = '"';
    out.append(buffer, p - buffer);
}

void TextWriter::writeNumber(double number)
{
    if (!std::isfinite(number)) {
        exact = false;
        out += '0';
        return;
    }
    const QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    out.append(text.constData(), text.size());
    // Without a fraction or exponent Qt would read the number back as an integer.
    if (text.indexOf('.') < 0 && text.indexOf('e') < 0) {
        out += ".0";
    }
}

void TextWriter::writeDateTimeValue(const QDateTime &dt)
{
    if (dt.timeSpec() == Qt::TimeZone) {
        out += "{\"@type\":\"QDateTime\",\"@value\":";
        writeIsoDateTime(dt);
        out += ",\"timezone\":";
        writeString(QString::fromUtf8(dt.timeZone().id()));
        out += '}';
    } else {
        writeIsoDateTime(dt);
    }
}

bool TextWriter::writeGadgetProperties(const WrittenClass &c, const void *gadget, bool withContext)
{
    const auto start = out.size();
    QString typeName;
    if (c.classNameIndex >= 0) {
        typeName = c.className.readAs<QString>(gadget);
    }
    out += '{';
    out += "\"@type\":";
    writeString(typeName.isEmpty() ? c.fallbackTypeName : typeName);
    int members = 1;

    for (const auto &p : c.properties) {
        if (p.kind == WrittenProperty::Value && p.declaringClass) {
            // The common types are read in place, without a variant, with the same null rules.
            const auto member = [&] {
                out += ',';
                out += p.jsonKey;
                ++members;
            };
            switch (p.userType) {
            case QMetaType::QString: {
                const auto v = p.readAs<QString>(gadget);
                if (!v.isNull()) {
                    member();
                    writeString(v);
                }
                continue;
            }
            case QMetaType::QDateTime: {
                const auto v = p.readAs<QDateTime>(gadget);
                if (!v.isNull()) {
                    member();
                    writeDateTimeValue(v);
                }
                continue;
            }
            case QMetaType::QDate: {
                const auto v = p.readAs<QDate>(gadget);
                if (v.isValid()) {
                    member();
                    writeIsoDate(v);
                }
                continue;
            }
            case QMetaType::QUrl: {
                const auto v = p.readAs<QUrl>(gadget);
                if (v.isValid()) {
                    member();
                    writeString(v.toString());
                }
                continue;
            }
            case QMetaType::Bool:
                member();
                out += p.readAs<bool>(gadget) ? "true" : "false";
                continue;
            case QMetaType::Int:
                member();
                out += std::to_string(p.readAs<int>(gadget));
                continue;
            case QMetaType::Float: {
                const auto v = p.readAs<float>(gadget);
                if (!std::isnan(v)) {
                    member();
                    writeNumber(v);
                }
                continue;
            }
            case QMetaType::Double:
                member();
                writeNumber(p.readAs<double>(gadget));
                continue;
            default:
                if (p.gadgetClass && p.type->isValid() && p.type->sizeOf() <= int(sizeof(GadgetStorage))) {
                    GadgetStorage storage;
                    p.type->construct(&storage, nullptr);
                    p.readInto(gadget, &storage);
                    const auto memberStart = out.size();
                    member();
                    if (!writeGadget(p.gadgetClass, p.userType, &storage, false)) {
                        out.resize(memberStart);
                        --members;
                    }
                    p.type->destruct(&storage);
                    continue;
                }
                break;
            }
        }

        const QVariant value = p.read(gadget);
        switch (p.kind) {
        case WrittenProperty::Enum: {
            const int key = value.toInt();
            auto it = p.enumJson.find(key);
            if (it == p.enumJson.end()) {
                const QString enumKey = QString::fromUtf8(p.enumerator.valueToKey(key));
                TextWriter writer;
                writer.writeString(c.ownClass ? JsonLd::vocabularyPrefix + enumKey : enumKey);
                it = p.enumJson.insert(key, writer.out);
            }
            out += ',';
            out += p.jsonKey;
            out += it.value();
            ++members;
            continue;
        }
        case WrittenProperty::Enumeration:
            out += ',';
            out += p.jsonKey;
            writeString(value.toString());
            ++members;
            continue;
        case WrittenProperty::Value:
            break;
        }
        if (JsonLd::valueIsNull(value)) {
            continue;
        }
        const auto memberStart = out.size();
        out += ',';
        out += p.jsonKey;
        if (writeValue(value)) {
            ++members;
        } else {
            out.resize(memberStart);
        }
    }

    if (members < 2) {
        out.resize(start);
        return false;
    }
    if (withContext) {
        out += ',';
        out += "\"@context\":";
        writeString(JsonLd::contextIri);
    }
    out += '}';
    return true;
}

bool TextWriter::writeGadget(const QMetaObject *mo, int metaTypeId, const void *gadget, bool withContext)
{
    auto &c = writtenClass(mo);
    if (sharesDefaultRecord(c, metaTypeId, gadget)) {
        if (c.defaultJson.isNull()) {
            return false;
        }
        auto &text = c.defaultText[withContext];
        if (text.empty()) {
            TextWriter writer;
            writer.writeGadgetProperties(c, gadget, withContext);
            text = writer.out;
            c.defaultTextExact = writer.exact;
        }
        exact = exact && c.defaultTextExact;
        out += text;
        return true;
    }
    return writeGadgetProperties(c, gadget, withContext);
}

// The meta-type registry answers under a lock; a type's gadget flag never changes once it is registered.
static const QMetaObject *cachedGadgetMetaObject(int metaTypeId)
{
    if (metaTypeId < QMetaType::User) {
        return nullptr;
    }
    thread_local QHash<int, const QMetaObject *> cache;
    const auto it = cache.constFind(metaTypeId);
    if (it != cache.constEnd()) {
        return it.value();
    }
    return *cache.insert(metaTypeId, JsonLd::gadgetMetaObject(metaTypeId));
}

bool TextWriter::writeValue(const QVariant &value)
{
    if (const auto mo = cachedGadgetMetaObject(value.userType())) {
        return writeGadget(mo, value.userType(), value.constData(), false);
    }

    switch (value.userType()) {
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return true;
    case QMetaType::Int:
        out += std::to_string(value.toInt());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        writeNumber(value.toDouble());
        return true;
    case QMetaType::QString:
        writeString(value.toString());
        return true;
    case QMetaType::QDate:
        writeIsoDate(value.toDate());
        return true;
    case QMetaType::QTime:
        writeString(value.toTime().toString(Qt::ISODate));
        return true;
    case QMetaType::QDateTime:
        writeDateTimeValue(value.toDateTime());
        return true;
    case QMetaType::QUrl:
        writeString(value.toUrl().toString());
        return true;
    default:
        break;
    }

    if (value.canConvert<QVariantList>()) {
        const auto list = value.value<QVariantList>();
        if (list.isEmpty()) {
            return false;
        }
        out += '[';
        bool first = true;
        for (const auto &element : list) {
            if (!first) {
                out += ',';
            }
            first = false;
            if (!writeValue(element)) {
                out += "null";
            }
        }
        out += ']';
        return true;
    }

    qCDebug(Orvane::logCategory) << "unhandled value:" << value;
    return false;
}

bool TextWriter::writeScriptVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType: // undefined
    case QMetaType::Nullptr:
        out += "null";
        return true;
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return true;
    case QMetaType::Int:
        out += std::to_string(value.toInt());
        return true;
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (!std::isfinite(number)) {
            out += "null";
            return true;
        }
        // Qt keeps whole numbers up to 2^63 as integers where its parser reads large ones as doubles, and a
        // negative zero as a double where its parser reads an integer 0.
        if (std::abs(number) >= 9007199254740992.0 || (number == 0 && std::signbit(number))) {
            return false;
        }
        writeNumber(number);
        return true;
    }
    case QMetaType::QString:
        writeString(value.toString());
        return exact;
    case QMetaType::QDateTime:
        // Qt's conversion takes the variant's text, the empty text of an invalid date included.
        writeString(value.toString());
        return exact;
    case QMetaType::QVariantList: {
        out += '[';
        bool first = true;
        for (const auto &element : *static_cast<const QVariantList *>(value.constData())) {
            if (!first) {
                out += ',';
            }
            first = false;
            if (!writeScriptVariant(element)) {
                return false;
            }
        }
        out += ']';
        return true;
    }
    case QMetaType::QVariantMap: {
        out += '{';
        const auto &map = *static_cast<const QVariantMap *>(value.constData());
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it != map.constBegin()) {
                out += ',';
            }
            writeString(it.key());
            out += ':';
            if (!writeScriptVariant(it.value())) {
                return false;
            }
        }
        out += '}';
        return exact;
    }
    default:
        return false;
    }
}

QJsonDocument parseWritten(const TextWriter &writer)
{
    if (!writer.exact) {
        return {};
    }
    QJsonParseError error;
    const auto doc
        = QJsonDocument::fromJson(QByteArray::fromRawData(writer.out.data(), int(writer.out.size())), &error);
    return error.error == QJsonParseError::NoError ? doc : QJsonDocument();
}
} // namespace

// Our value classes are one pointer to a record, and a default-constructed object shares one default record:
// the same pointer means the same, unchanged content. Nested properties that were never set are mostly that.
static bool sharesDefaultRecord(WrittenClass &c, int metaTypeId, const void *gadget)
{
    if (c.metaTypeId == QMetaType::UnknownType) {
        c.metaTypeId = metaTypeId;
        c.hasDefaultRecord = c.ownClass && QMetaType::sizeOf(metaTypeId) == int(sizeof(void *));
        if (c.hasDefaultRecord) {
            QVariant defaultValue(metaTypeId, nullptr);
            c.defaultBytes = QByteArray(static_cast<const char *>(defaultValue.constData()), sizeof(void *));
            c.defaultJson = writeGadgetProperties(c, defaultValue.constData());
        }
    }
    return c.hasDefaultRecord && c.metaTypeId == metaTypeId
        && std::memcmp(gadget, c.defaultBytes.constData(), sizeof(void *)) == 0;
}

QJsonValue JsonLdDocument::toJsonValue(const QVariant &value)
{
    const auto mo = JsonLd::gadgetMetaObject(value.userType());
    if (mo || (value.userType() != QMetaType::QString && value.canConvert<QVariantList>())) {
        TextWriter writer;
        if (!writer.writeValue(value)) {
            return QJsonValue();
        }
        const auto doc = parseWritten(writer);
        if (doc.isObject()) {
            return doc.object();
        }
        if (doc.isArray()) {
            return doc.array();
        }
    }
    return toJsonValueDirect(value);
}

QJsonArray JsonLdDocument::toJson(const QVector<QVariant> &values)
{
    TextWriter writer;
    writer.out.reserve(1024 * values.size());
    writer.out += '[';
    for (const auto &value : values) {
        const auto mo = JsonLd::gadgetMetaObject(value.userType());
        if (!mo) {
            continue;
        }
        const auto start = writer.out.size();
        if (start > 1) {
            writer.out += ',';
        }
        if (!writer.writeGadget(mo, value.userType(), value.constData(), true)) {
            writer.out.resize(start);
        }
    }
    writer.out += ']';
    const auto doc = parseWritten(writer);
    if (doc.isArray()) {
        return doc.array();
    }

    QJsonArray array;
    for (const auto &value : values) {
        const QJsonObject obj = toJson(value);
        if (!obj.isEmpty()) {
            array.push_back(obj);
        }
    }
    return array;
}

QJsonObject JsonLdDocument::toJson(const QVariant &value)
{
    const auto mo = JsonLd::gadgetMetaObject(value.userType());
    if (!mo) {
        return {};
    }
    TextWriter writer;
    if (!writer.writeGadget(mo, value.userType(), value.constData(), true)) {
        return {};
    }
    const auto doc = parseWritten(writer);
    if (doc.isObject()) {
        return doc.object();
    }
    const QJsonValue json = writeGadget(mo, value.userType(), value.constData());
    if (!json.isObject()) {
        return {};
    }
    QJsonObject obj = json.toObject();
    obj.insert(QStringLiteral("@context"), JsonLd::contextIri);
    return obj;
}

QVariant JsonLdDocument::readProperty(const QVariant &object, const char *name)
{
    const auto mo = JsonLd::gadgetMetaObject(object.userType());
    if (!mo || !name) {
        return {};
    }
    const int idx = mo->indexOfProperty(name);
    if (idx < 0) {
        return {};
    }
    return mo->property(idx).readOnGadget(object.constData());
}

void JsonLdDocument::writeProperty(QVariant &object, const char *name, const QVariant &value)
{
    const auto mo = JsonLd::gadgetMetaObject(object.userType());
    if (!mo) {
        return;
    }
    writePropertyImpl(mo, object.data(), name, value);
}

void JsonLdDocument::writePropertyImpl(
    const QMetaObject *metaObject, void *gadget, const char *name, const QVariant &value)
{
    if (!metaObject || !gadget || !name) {
        return;
    }
    const int idx = metaObject->indexOfProperty(name);
    if (idx < 0) {
        return;
    }
    JsonLd::writeConvertedProperty(metaObject->property(idx), gadget, value);
}

void JsonLdDocument::removeProperty(QVariant &object, const char *name)
{
    writeProperty(object, name, QVariant());
}

QVariant JsonLdDocument::apply(const QVariant &lhs, const QVariant &rhs)
{
    if (rhs.isNull()) {
        return lhs;
    }
    if (lhs.isNull()) {
        return rhs;
    }
    if (lhs.userType() != rhs.userType()) {
        qCWarning(Orvane::logCategory) << "type mismatch during merging:" << lhs << rhs;
        return {};
    }

    const auto mo = JsonLd::gadgetMetaObject(lhs.userType());
    if (!mo) {
        // Not a value object: there are no fields to overlay, what is set in rhs wins.
        return rhs;
    }

    QVariant result = lhs;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        if (!prop.isStored()) {
            continue;
        }
        QVariant value = prop.readOnGadget(rhs.constData());
        if (JsonLd::gadgetMetaObject(value.userType())) {
            value = apply(prop.readOnGadget(lhs.constData()), value);
        }
        if (!JsonLd::valueIsNull(value)) {
            JsonLd::writeConvertedProperty(prop, result.data(), value);
        }
    }
    return result;
}

QJsonValue JsonLd::jsonFromScriptVariant(const QVariant &value)
{
    const auto type = value.userType();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList) {
        TextWriter writer;
        if (writer.writeScriptVariant(value)) {
            // Qt's parser also bounds the nesting; a deeper tree is left to the conversion below.
            const auto doc = parseWritten(writer);
            if (doc.isObject()) {
                return doc.object();
            }
            if (doc.isArray()) {
                return doc.array();
            }
        }
    }
    return QJsonValue::fromVariant(value);
}
