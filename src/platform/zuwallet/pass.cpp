/*
 * Turns the bytes of a pass archive into a Pass object, or into a BoardingPass when the style is a
 * boarding pass. Pass::fromData drives the work: it opens the archive, parses pass.json, picks one
 * localisation, and fills a PassPrivate through PassReader. StringsReader turns the chosen strings
 * file into a hash, which PassReader consults for each text that may be localised, so the strings
 * must be read before the fields. The finished PassPrivate moves into the Pass, whose getters then
 * only read from it.
 */
#include "pass.h"

#include "platform/zupacker/zupackerzip.h"

#include <QBuffer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTextCodec>

#include <cmath>

Q_LOGGING_CATEGORY(ZuWalletLog, "org.yelk.zuwallet", QtInfoMsg)

using namespace ZuWallet;

Barcode::Barcode(Format format, const QString &message, const QString &messageEncoding, const QString &alternativeText)
    : m_format(format)
    , m_message(message)
    , m_messageEncoding(messageEncoding)
    , m_alternativeText(alternativeText)
{ }

Location::Location(double latitude, double longitude, double altitude, const QString &relevantText)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_altitude(altitude)
    , m_relevantText(relevantText)
{ }

Field::Field(const QString &key, const QString &label, const QVariant &value, const QString &valueDisplayString,
    const QString &changeMessage)
    : m_key(key)
    , m_label(label)
    , m_value(value)
    , m_valueDisplayString(valueDisplayString)
    , m_changeMessage(changeMessage)
{ }

namespace ZuWallet {
// Filled by Pass::fromData before the Pass exists and only read afterwards, which is what lets the
// properties be declared CONSTANT.
class PassPrivate
{
public:
    QString passTypeIdentifier;
    QString serialNumber;
    QString description;
    QString organizationName;
    QString logoText;
    QDateTime relevantDate;
    QDateTime expirationDate;
    QVector<Barcode> barcodes;
    QVector<Location> locations;
    // header, primary, secondary, auxiliary, back
    QVector<Field> groups[5];
};
} // namespace ZuWallet

namespace {
// In bytes and inclusive: a pass.json of exactly 10,000,000 bytes is still read.
constexpr qint64 MaxPassJsonSize = 10'000'000;

using Strings = QHash<QString, QString>;

// A .strings file: "key" = "value"; pairs between C and C++ comments. Reading stops at the first
// thing that is not such a pair, keeping what came before.
class StringsReader
{
public:
    // Keeps a reference, so the text must outlive the reader. A temporary will do when read() is
    // called in the same expression, as readStrings does.
    explicit StringsReader(const QString &text)
        : m_text(text)
    { }

    // Each round consumes one whole pair. For the text "a" = "b"; "c" "d"; the result holds only
    // a, because the missing equals sign ends the loop. A key that occurs twice keeps its last
    // value.
    Strings read()
    {
        Strings out;
        while (skipBlanks()) {
            QString key, value;
            if (!readQuoted(key) || !expect(QLatin1Char('=')) || !readQuoted(value) || !expect(QLatin1Char(';'))) {
                qCWarning(ZuWalletLog) << "malformed localised strings at offset" << m_pos;
                break;
            }
            out.insert(key, value);
        }
        return out;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Looking past the end gives a null character, so a slash that is the last character of the
    // text is not mistaken for the start of a comment.
    QChar at(int i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }

    // Skips white space and comments; false at the end of the text.
    bool skipBlanks()
    {
        // Returning true guarantees that m_pos is a valid index, and expect and readQuoted rely on
        // this when they read m_text without a check of their own.
        while (!atEnd()) {
            const auto c = m_text.at(m_pos);
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
                const auto end = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
                // A comment that is never closed swallows the rest of the text, which then counts
                // as a normal end and not as malformed.
                m_pos = end < 0 ? m_text.size() : end + 2;
            } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('/')) {
                const auto end = m_text.indexOf(QLatin1Char('\n'), m_pos + 2);
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else {
                return true;
            }
        }
        return false;
    }

    // Consumes the character only on a match; blanks and comments before it are skipped either
    // way.
    bool expect(QChar c)
    {
        if (!skipBlanks() || m_text.at(m_pos) != c) {
            return false;
        }
        ++m_pos;
        return true;
    }

    // Appends the unescaped text to out, which must start empty. On false, out may hold a partial
    // text, so the caller has to discard it.
    bool readQuoted(QString &out)
    {
        if (!skipBlanks() || m_text.at(m_pos) != QLatin1Char('"')) {
            return false;
        }
        ++m_pos;
        while (!atEnd()) {
            // plain runs in one piece
            int end = m_pos;
            while (end < m_text.size() && m_text.at(end) != QLatin1Char('"') && m_text.at(end) != QLatin1Char('\\')) {
                ++end;
            }
            out.append(m_text.midRef(m_pos, end - m_pos));
            m_pos = end;
            if (atEnd()) {
                return false;
            }
            // The character here is either a quote or a backslash, since the run above stops at
            // nothing else.
            const auto c = m_text.at(m_pos++);
            if (c == QLatin1Char('"')) {
                return true;
            }
            // A backslash as the very last character has nothing to escape, so the string counts
            // as unterminated.
            if (atEnd()) {
                return false;
            }
            const auto e = m_text.at(m_pos++);
            if (e == QLatin1Char('n')) {
                out.push_back(QLatin1Char('\n'));
            } else if (e == QLatin1Char('t')) {
                out.push_back(QLatin1Char('\t'));
            } else if (e == QLatin1Char('r')) {
                out.push_back(QLatin1Char('\r'));
            } else if (e == QLatin1Char('U') || e == QLatin1Char('u')) {
                bool ok = false;
                // Up to four hexadecimal digits give one UTF-16 unit: \U00e9 becomes U+00E9. A
                // character outside the basic plane needs two such escapes, one for each
                // surrogate. Near the end of the text fewer than four characters may remain, and
                // m_pos then lands beyond the end, which atEnd covers by testing with >=.
                const auto code = m_text.midRef(m_pos, 4).toUShort(&ok, 16);
                if (!ok) {
                    return false;
                }
                out.push_back(QChar(code));
                m_pos += 4;
            } else {
                out.push_back(e);
            }
        }
        return false;
    }

    const QString &m_text;
    int m_pos = 0;
};

// The byte order mark selects the encoding, and UTF-8 is assumed without one. The mark itself is
// cut off, because a leading U+FEFF is neither white space nor a quote and would make the first
// pair look malformed.
QString decodeStrings(const QByteArray &data)
{
    if (data.startsWith("\xFF\xFE")) {
        return QTextCodec::codecForName("UTF-16LE")->toUnicode(data.constData() + 2, data.size() - 2);
    }
    if (data.startsWith("\xFE\xFF")) {
        return QTextCodec::codecForName("UTF-16BE")->toUnicode(data.constData() + 2, data.size() - 2);
    }
    if (data.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(data.constData() + 3, data.size() - 3);
    }
    return QString::fromUtf8(data);
}

// One localisation, chosen without looking at the environment: English when the pass has it,
// else the first in name order.
Strings readStrings(const ZuPackerDirectory *root)
{
    QString chosen;
    for (const auto &name : root->entries()) {
        if (!name.endsWith(QLatin1String(".lproj")) || !root->entry(name)->isDirectory()) {
            continue;
        }
        if (name == QLatin1String("en.lproj")) {
            chosen = name;
            break;
        }
        // Taking the smallest name makes the result independent of the order of the entries: with
        // fr.lproj and de.lproj it is de.lproj either way.
        if (chosen.isEmpty() || name < chosen) {
            chosen = name;
        }
    }
    if (chosen.isEmpty()) {
        return {};
    }
    const auto file = root->file(QString(chosen + QLatin1String("/pass.strings")));
    // Without a strings file the hash stays empty, and PassReader::text then returns each text
    // unchanged.
    return file ? StringsReader(decodeStrings(file->data())).read() : Strings();
}

// Published sample passes carry "//" comment lines, which JSON does not allow.
QByteArray stripCommentLines(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size());
    for (const auto &line : data.split('\n')) {
        // Only lines that begin with the slashes, after optional blanks, are dropped. Slashes
        // further along a line, as in a web address inside a value, are kept.
        if (!line.trimmed().startsWith("//")) {
            out += line;
            out += '\n';
        }
    }
    return out;
}

QDateTime parseDateTime(const QString &text)
{
    // ISO 8601 as the passes write it: "yyyy-MM-ddThh:mm", optional seconds and a zone. Other texts
    // are not tried: most field values are not dates.
    static constexpr char Shape[] = "dddd-dd-ddTdd:dd";
    // sizeof counts the terminating zero, so the shape is 17 - 1 = 16 characters long. A bare date
    // such as "2024-05-01" has 10 and is rejected here, which also keeps text.at(i) below within
    // range.
    if (text.size() < int(sizeof(Shape)) - 1) {
        return {};
    }
    for (int i = 0; i < int(sizeof(Shape)) - 1; ++i) {
        const auto c = text.at(i);
        // A 'd' in the shape accepts one ASCII digit; every other character must match exactly.
        // Whatever follows the first 16 characters is left to Qt.
        if (Shape[i] == 'd' ? (c < QLatin1Char('0') || c > QLatin1Char('9')) : c != QLatin1Char(Shape[i])) {
            return {};
        }
    }
    // The shape alone admits impossible dates: "2024-13-01T10:00" gets this far and comes back
    // invalid, so callers have to test isValid().
    return QDateTime::fromString(text, Qt::ISODate);
}

// Converts the JSON pieces of a pass into value objects. It keeps only a reference to the strings,
// which must outlive it.
class PassReader
{
public:
    explicit PassReader(const Strings &strings)
        : m_strings(strings)
    { }

    // The raw text is itself the lookup key, and it is also the fallback when the localisation
    // lacks it. A missing or non-string value gives an empty raw text.
    QString text(const QJsonValue &v) const
    {
        const auto s = v.toString();
        return m_strings.value(s, s);
    }

    Field field(const QJsonObject &obj) const
    {
        const auto v = obj.value(QLatin1String("value"));
        QVariant value;
        QString display;
        // Numbers bypass the strings lookup and stay doubles, with a text form made only for
        // display.
        if (v.isDouble()) {
            value = v.toDouble();
            display = QString::number(v.toDouble());
        } else {
            display = text(v);
            // The date test runs on the localised text, so value and display text come from the
            // same string. "2024-05-01T10:30" becomes a QDateTime while its display text stays as
            // written.
            const auto dt = parseDateTime(display);
            value = dt.isValid() ? QVariant(dt) : QVariant(display);
        }
        return Field(obj.value(QLatin1String("key")).toString(), text(obj.value(QLatin1String("label"))), value,
            display, text(obj.value(QLatin1String("changeMessage"))));
    }

    QVector<Field> fields(const QJsonValue &v) const
    {
        QVector<Field> out;
        for (const auto &f : v.toArray()) {
            // Entries that are not objects are skipped, so the result can be shorter than the
            // array.
            if (f.isObject()) {
                out.push_back(field(f.toObject()));
            }
        }
        return out;
    }

    // Static because nothing in a barcode is localised: the message has to reach the scanner as
    // the pass states it. An unknown format name gives Invalid, but the barcode is still returned
    // with its message.
    static Barcode barcode(const QJsonObject &obj)
    {
        const auto f = obj.value(QLatin1String("format")).toString();
        auto format = Barcode::Invalid;
        if (f == QLatin1String("PKBarcodeFormatQR")) {
            format = Barcode::QR;
        } else if (f == QLatin1String("PKBarcodeFormatPDF417")) {
            format = Barcode::PDF417;
        } else if (f == QLatin1String("PKBarcodeFormatAztec")) {
            format = Barcode::Aztec;
        } else if (f == QLatin1String("PKBarcodeFormatCode128")) {
            format = Barcode::Code128;
        }
        return Barcode(format, obj.value(QLatin1String("message")).toString(),
            obj.value(QLatin1String("messageEncoding")).toString(QStringLiteral("iso-8859-1")),
            obj.value(QLatin1String("altText")).toString());
    }

    Location location(const QJsonObject &obj) const
    {
        // NaN marks a missing or non-numeric coordinate, since 0 is a real latitude, longitude or
        // altitude.
        const auto number = [&obj](const char *key) {
            const auto v = obj.value(QLatin1String(key));
            return v.isDouble() ? v.toDouble() : std::nan("");
        };
        return Location(number("latitude"), number("longitude"), number("altitude"),
            text(obj.value(QLatin1String("relevantText"))));
    }

private:
    const Strings &m_strings;
};

// The order must match Pass::Type, because fromData casts the index to it: "eventTicket" is at
// index 2, which is EventTicket. A new style also needs the loop bound in fromData raised.
const char *const StyleKeys[] = { "boardingPass", "coupon", "eventTicket", "generic", "storeCard" };
// The order must match PassPrivate::groups, whose indices the group getters use directly.
const char *const GroupKeys[] = { "headerFields", "primaryFields", "secondaryFields", "auxiliaryFields", "backFields" };
} // namespace

Pass::Pass(Type type, std::unique_ptr<PassPrivate> &&dd, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , d(std::move(dd))
{ }

// Defined here and not in the header, because unique_ptr needs the complete PassPrivate to delete
// it.
Pass::~Pass() = default;

// The new object belongs to parent, or to the caller when parent is null. Every failure logs a
// warning and returns null before anything is allocated for the pass.
Pass *Pass::fromData(const QByteArray &data, QObject *parent)
{
    // Declared before the archive that reads from it, so that it is destroyed after it.
    QBuffer buffer;
    buffer.setData(data);
    ZuPackerZip zip(&buffer);
    if (!zip.open(QIODevice::ReadOnly)) {
        qCWarning(ZuWalletLog) << "cannot read the pass archive:" << zip.errorString();
        return nullptr;
    }
    const auto passJson = zip.directory()->file(u"pass.json");
    if (!passJson) {
        qCWarning(ZuWalletLog) << "pass archive without pass.json";
        return nullptr;
    }
    // Above the engine's input limit, JSON text takes far more memory once parsed than it did in the archive:
    // its stated size refuses it before anything is inflated (the ZIP layer holds a member to that size).
    if (passJson->size() > MaxPassJsonSize) {
        qCWarning(ZuWalletLog) << "refusing pass.json of" << passJson->size() << "bytes, above the limit of"
                               << MaxPassJsonSize << "bytes";
        return nullptr;
    }
    const auto json = passJson->data();
    QJsonParseError error;
    auto doc = QJsonDocument::fromJson(json, &error);
    // Comment lines are stripped only once strict parsing has failed, so valid JSON is parsed
    // untouched. The second attempt overwrites error, and the warning below reports that one.
    if (error.error != QJsonParseError::NoError) {
        doc = QJsonDocument::fromJson(stripCommentLines(json), &error);
    }
    if (!doc.isObject()) {
        qCWarning(ZuWalletLog) << "pass.json is not a JSON object:" << error.errorString();
        return nullptr;
    }
    const auto obj = doc.object();

    // If several style objects are present, the first in the order of StyleKeys wins, not the
    // first in the JSON text.
    int style = -1;
    for (int i = 0; i < 5; ++i) {
        if (obj.value(QLatin1String(StyleKeys[i])).isObject()) {
            style = i;
            break;
        }
    }
    if (style < 0) {
        qCWarning(ZuWalletLog) << "pass.json names no pass style";
        return nullptr;
    }
    const auto styleObj = obj.value(QLatin1String(StyleKeys[style])).toObject();

    // A named variable and not a temporary, because reader refers to it until the last field is
    // read.
    const auto strings = readStrings(zip.directory());
    const PassReader reader(strings);
    auto dd = std::make_unique<PassPrivate>();
    // The identifier and the serial number are taken verbatim; the three texts after them go
    // through the localised strings.
    dd->passTypeIdentifier = obj.value(QLatin1String("passTypeIdentifier")).toString();
    dd->serialNumber = obj.value(QLatin1String("serialNumber")).toString();
    dd->description = reader.text(obj.value(QLatin1String("description")));
    dd->organizationName = reader.text(obj.value(QLatin1String("organizationName")));
    dd->logoText = reader.text(obj.value(QLatin1String("logoText")));
    // An absent or differently shaped date leaves an invalid QDateTime, which does not make the
    // pass fail.
    dd->relevantDate = parseDateTime(obj.value(QLatin1String("relevantDate")).toString());
    dd->expirationDate = parseDateTime(obj.value(QLatin1String("expirationDate")).toString());
    for (const auto &b : obj.value(QLatin1String("barcodes")).toArray()) {
        dd->barcodes.push_back(PassReader::barcode(b.toObject()));
    }
    // Passes written before the list existed carry one barcode of their own.
    if (dd->barcodes.isEmpty() && obj.value(QLatin1String("barcode")).isObject()) {
        dd->barcodes.push_back(PassReader::barcode(obj.value(QLatin1String("barcode")).toObject()));
    }
    for (const auto &l : obj.value(QLatin1String("locations")).toArray()) {
        dd->locations.push_back(reader.location(l.toObject()));
    }
    // The groups come from the chosen style object, not from the top level of pass.json. A missing
    // group becomes an empty vector.
    for (int i = 0; i < 5; ++i) {
        dd->groups[i] = reader.fields(styleObj.value(QLatin1String(GroupKeys[i])));
    }

    if (style == 0) {
        const auto t = styleObj.value(QLatin1String("transitType")).toString();
        // The qualification is needed: inside Pass, plain BoardingPass names the enumerator of
        // Type. An unknown or missing transit type stays GenericTransit.
        auto transit = ZuWallet::BoardingPass::GenericTransit;
        if (t == QLatin1String("PKTransitTypeAir")) {
            transit = ZuWallet::BoardingPass::Air;
        } else if (t == QLatin1String("PKTransitTypeBoat")) {
            transit = ZuWallet::BoardingPass::Boat;
        } else if (t == QLatin1String("PKTransitTypeBus")) {
            transit = ZuWallet::BoardingPass::Bus;
        } else if (t == QLatin1String("PKTransitTypeTrain")) {
            transit = ZuWallet::BoardingPass::Train;
        }
        return new ZuWallet::BoardingPass(transit, std::move(dd), parent);
    }
    return new Pass(Type(style), std::move(dd), parent);
}

Pass::Type Pass::type() const
{
    return m_type;
}

QString Pass::passTypeIdentifier() const
{
    return d->passTypeIdentifier;
}

QString Pass::serialNumber() const
{
    return d->serialNumber;
}

QString Pass::description() const
{
    return d->description;
}

QString Pass::organizationName() const
{
    return d->organizationName;
}

QString Pass::logoText() const
{
    return d->logoText;
}

QDateTime Pass::relevantDate() const
{
    return d->relevantDate;
}

QDateTime Pass::expirationDate() const
{
    return d->expirationDate;
}

QVector<Barcode> Pass::barcodes() const
{
    return d->barcodes;
}

QVector<Location> Pass::locations() const
{
    return d->locations;
}

QVector<Field> Pass::headerFields() const
{
    return d->groups[0];
}

QVector<Field> Pass::primaryFields() const
{
    return d->groups[1];
}

QVector<Field> Pass::secondaryFields() const
{
    return d->groups[2];
}

QVector<Field> Pass::auxiliaryFields() const
{
    return d->groups[3];
}

QVector<Field> Pass::backFields() const
{
    return d->groups[4];
}

QVector<Field> Pass::fields() const
{
    QVector<Field> out;
    for (const auto &group : d->groups) {
        out += group;
    }
    return out;
}

Field Pass::field(const QString &key) const
{
    for (const auto &group : d->groups) {
        for (const auto &f : group) {
            if (f.key() == key) {
                return f;
            }
        }
    }
    return {};
}

// Wraps each item in a QVariant so that QML and other property users can read it, which relies on
// the Q_DECLARE_METATYPE lines of the item types.
template <typename T> static QVariantList toVariantList(const QVector<T> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const auto &item : items) {
        out.push_back(QVariant::fromValue(item));
    }
    return out;
}

QVariantList Pass::barcodesVariant() const
{
    return toVariantList(d->barcodes);
}

QVariantList Pass::locationsVariant() const
{
    return toVariantList(d->locations);
}

QVariantMap Pass::fieldsByKey() const
{
    QVariantMap out;
    for (const auto &group : d->groups) {
        for (const auto &f : group) {
            // QVariantMap::insert would replace an earlier entry, so this check is what keeps the
            // first field of a key, in agreement with field().
            if (!out.contains(f.key())) {
                out.insert(f.key(), QVariant::fromValue(f));
            }
        }
    }
    return out;
}

QVariantList Pass::fieldsVariant() const
{
    return toVariantList(fields());
}

QVariantList Pass::headerFieldsVariant() const
{
    return toVariantList(d->groups[0]);
}

QVariantList Pass::primaryFieldsVariant() const
{
    return toVariantList(d->groups[1]);
}

QVariantList Pass::secondaryFieldsVariant() const
{
    return toVariantList(d->groups[2]);
}

QVariantList Pass::auxiliaryFieldsVariant() const
{
    return toVariantList(d->groups[3]);
}

QVariantList Pass::backFieldsVariant() const
{
    return toVariantList(d->groups[4]);
}

BoardingPass::BoardingPass(TransitType transitType, std::unique_ptr<PassPrivate> &&d, QObject *parent)
    : Pass(Pass::BoardingPass, std::move(d), parent)
    , m_transitType(transitType)
{ }

BoardingPass::~BoardingPass() = default;

BoardingPass::TransitType BoardingPass::transitType() const
{
    return m_transitType;
}
