/*
 * Stores reservations, passes, documents and custom data as entries of one ZIP archive and reads
 * them back by id. Each id maps to an entry path under a fixed top folder, and the listing methods
 * turn such paths back into ids. Reading goes through readDirectory() and adding through
 * writeEntry(); each demands its own open mode, so a bundle being written cannot be read until it
 * is closed and opened again for reading. The archive and the last error live in FilePrivate,
 * shared by all methods. The usual order is open(), adds or reads, close(), and after that
 * errorString() tells whether the writing worked.
 */
#include "file.h"

#include "datamodel/creativework.h"
#include "datamodel/jsonld_p.h"
#include "datamodel/jsonlddocument.h"
#include "datamodel/logging.h"
#include "platform/zupacker/zupackerzip.h"
#include "platform/zuwallet/pass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

using namespace Orvane;

namespace {

// These names are the layout inside the archive, used alike for writing and for reading. Changing
// one leaves the entries of existing bundles unfound.
const QLatin1String reservationsDir("reservations");
const QLatin1String passesDir("passes");
const QLatin1String documentsDir("documents");
const QLatin1String customDir("custom");
const QLatin1String jsonSuffix(".json");
const QLatin1String passSuffix(".pkpass");
const QLatin1String metaFileName("meta.json");

// Names become parts of entry paths: none of their segments may climb out of the folder they go into.
// An id is one segment.
bool isSafeId(const QString &id)
{
    // The path check alone would let "a/b" through, as custom data and pass ids need; the extra
    // test refuses it here, where it would create a sub-folder that the listing methods do not
    // descend into.
    return ZuPacker::isSafePath(id) && !id.contains(QLatin1Char('/'));
}

// Accepts the class itself and its subclasses. A value whose type has no gadget meta object gives
// a null pointer here and counts as no match.
bool isCreativeWork(const QVariant &value)
{
    const auto mo = JsonLd::gadgetMetaObject(value.userType());
    return mo && mo->inherits(&CreativeWork::staticMetaObject);
}

// The engine's input limit. JSON text takes far more memory once parsed than it does in the archive.
constexpr qint64 MaxJsonSize = 10'000'000;

// Gives one value or a null variant. The id and the phrase in what serve only the log message, so
// the caller's kind of entry can be told apart there. A member of exactly MaxJsonSize bytes is
// still read.
QVariant readJsonLd(const ZuPackerFile &file, const QString &path, const QString &id, const char *what)
{
    // the stated size is what the ZIP layer reads at most, so the member is refused before it is inflated
    if (file.size() > MaxJsonSize) {
        qCWarning(logCategory) << "refusing bundle member" << path << "of" << file.size() << "bytes, above the limit of"
                               << MaxJsonSize << "bytes";
        return {};
    }
    // Text that does not parse yields a null document, which is neither array nor object and so
    // ends at the empty return below.
    const auto doc = QJsonDocument::fromJson(file.data());
    if (doc.isArray()) {
        // An array is accepted when it yields exactly one value, which is then returned unwrapped;
        // with none or with two there is no single answer, so the result is null.
        const auto values = JsonLdDocument::fromJson(doc.array());
        if (values.size() != 1) {
            qCWarning(logCategory) << what << id << "contains" << values.size() << "elements!";
            return {};
        }
        return values.at(0);
    }
    if (doc.isObject()) {
        return JsonLdDocument::fromJsonSingular(doc.object());
    }
    return {};
}

QByteArray writeJsonLd(const QVariant &value)
{
    return QJsonDocument(JsonLdDocument::toJson(value)).toJson(QJsonDocument::Indented);
}

} // namespace

namespace Orvane {
// The state behind File. It is held by pointer, so File's const methods, open() included, can
// still change it.
class FilePrivate
{
public:
    // Move assignment of File destroys the previous FilePrivate, and this is what writes out its
    // archive then.
    ~FilePrivate() { closeArchive(); }

    void closeArchive();
    const ZuPackerDirectory *readDirectory(const QString &path) const;
    void writeEntry(const QString &path, const QByteArray &data);

    QString fileName;
    QIODevice *device = nullptr; // the caller's
    // Null before the first open() and after a close. After a failed open() it is still set but
    // not open, so users must test both.
    std::unique_ptr<ZuPackerZip> archive;
    // outlives the archive, so a failure at close stays visible
    QString lastError;
};
} // namespace Orvane

// libzip writes only when the archive is closed: this is where a missing directory or a full disk shows.
void FilePrivate::closeArchive()
{
    if (!archive) {
        return;
    }
    if (archive->isOpen() && !archive->close()) {
        lastError = archive->errorString();
        qCWarning(logCategory) << "writing the bundle failed:" << lastError << fileName;
    }
    // Dropped even when closing failed, which is why the error text is copied out first.
    archive.reset();
}

const ZuPackerDirectory *FilePrivate::readDirectory(const QString &path) const
{
    // The mode must be exactly ReadOnly. A null result covers a closed bundle, one open for
    // writing and a missing folder, and callers answer all three with an empty result.
    if (!archive || !archive->isOpen() || archive->mode() != QIODevice::ReadOnly) {
        return nullptr;
    }
    const auto entry = archive->directory()->entry(path);
    // The cast is valid only because isDirectory() was asked first; a plain file with the folder's
    // name gives null.
    return entry && entry->isDirectory() ? static_cast<const ZuPackerDirectory *>(entry) : nullptr;
}

void FilePrivate::writeEntry(const QString &path, const QByteArray &data)
{
    if (!archive || !archive->isOpen() || archive->mode() != QIODevice::WriteOnly) {
        lastError = QStringLiteral("Bundle not open for writing");
        qCWarning(logCategory) << "bundle not open for writing, dropping" << path;
        return;
    }
    if (!archive->writeFile(path, data, ZuPacker::DefaultFilePermissions)) {
        // A later successful write does not clear this, so one look at errorString() after a
        // series of adds still shows a failed write.
        lastError = archive->errorString();
        qCWarning(logCategory) << "writing a bundle entry failed:" << path << lastError;
    }
}

File::File()
    : d(std::make_unique<FilePrivate>())
{ }

File::File(const QString &fileName)
    : d(std::make_unique<FilePrivate>())
{
    d->fileName = fileName;
}

File::File(QIODevice *device)
    : d(std::make_unique<FilePrivate>())
{
    d->device = device;
}

// Defaulted here and not in the header because destroying the pointer needs the complete
// FilePrivate. The moved-from object is left with an empty d, which is why the methods test d
// before using it.
File::File(File &&other) noexcept = default;
File &File::operator=(File &&other) noexcept = default;

File::~File()
{
    close();
}

// Takes effect at the next open(); an archive already open keeps its target. With a device set,
// the name is used only in log messages.
void File::setFileName(const QString &fileName)
{
    if (d) {
        d->fileName = fileName;
    }
}

bool File::open(OpenMode mode) const
{
    if (!d) {
        return false;
    }
    // the archive held so far is written before the new one reads what may be the same file
    d->closeArchive();
    d->archive = d->device ? std::make_unique<ZuPackerZip>(d->device) : std::make_unique<ZuPackerZip>(d->fileName);
    // The failed archive is kept, not reset: errorString() asks it for the reason, and the
    // isOpen() tests elsewhere keep it from being used.
    if (!d->archive->open(mode == Write ? QIODevice::WriteOnly : QIODevice::ReadOnly)) {
        d->lastError = d->archive->errorString();
        qCWarning(logCategory) << d->lastError << d->fileName;
        return false;
    }
    // This also drops an error left by closing the previous archive above. To learn how that one
    // ended, call close() and errorString() before opening again.
    d->lastError.clear();
    return true;
}

void File::close()
{
    if (d) {
        d->closeArchive();
    }
}

QString File::errorString() const
{
    if (!d) {
        return {};
    }
    if (d->archive && !d->archive->isOpen()) {
        return d->archive->errorString();
    }
    return d->lastError;
}

QStringList File::reservations() const
{
    QStringList ids;
    if (const auto dir = d ? d->readDirectory(reservationsDir) : nullptr) {
        for (const auto &name : dir->entries()) {
            if (name.endsWith(jsonSuffix)) {
                // Strips the suffix that addReservation() appended: "abc.json" has 8 characters,
                // less 5 gives "abc", which reservation() accepts again.
                ids.push_back(name.left(name.size() - jsonSuffix.size()));
            }
        }
    }
    return ids;
}

QVariant File::reservation(const QString &id) const
{
    const auto dir = d ? d->readDirectory(reservationsDir) : nullptr;
    if (!dir) {
        return {};
    }
    const auto file = dir->file(id + jsonSuffix);
    if (!file) {
        qCDebug(logCategory) << "reservation not found" << id;
        return {};
    }
    return readJsonLd(*file, reservationsDir + QLatin1Char('/') + id + jsonSuffix, id, "reservation file for");
}

void File::addReservation(const QVariant &reservation)
{
    // The textual UUID consists of hex digits and hyphens, so it is a single path segment.
    addReservation(QUuid::createUuid().toString(QUuid::WithoutBraces), reservation);
}

void File::addReservation(const QString &id, const QVariant &reservation)
{
    if (!d) {
        return;
    }
    if (!isSafeId(id)) {
        qCWarning(logCategory) << "Refusing a reservation id that is no plain file name:" << id;
        return;
    }
    d->writeEntry(reservationsDir + QLatin1Char('/') + id + jsonSuffix, writeJsonLd(reservation));
}

QString File::passId(const ZuWallet::Pass *pass)
{
    return pass ? passId(pass->passTypeIdentifier(), pass->serialNumber()) : QString();
}

QString File::passId(const QString &passTypeIdentifier, const QString &serialNumber)
{
    if (passTypeIdentifier.isEmpty() || serialNumber.isEmpty()) {
        return {};
    }
    // the serial number is the pass issuer's and may hold any character, a "/" included
    return passTypeIdentifier + QLatin1Char('/')
        + QString::fromLatin1(serialNumber.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

QStringList File::passes() const
{
    // Walks two levels, type folder and then pass file: "passes/some.type/QS8x.pkpass" is listed
    // as "some.type/QS8x". Files lying directly in the top folder are skipped.
    QStringList ids;
    const auto dir = d ? d->readDirectory(passesDir) : nullptr;
    if (!dir) {
        return ids;
    }
    for (const auto &typeName : dir->entries()) {
        const auto typeEntry = dir->entry(typeName);
        if (!typeEntry || !typeEntry->isDirectory()) {
            continue;
        }
        for (const auto &name : static_cast<const ZuPackerDirectory *>(typeEntry)->entries()) {
            if (name.endsWith(passSuffix)) {
                ids.push_back(typeName + QLatin1Char('/') + name.left(name.size() - passSuffix.size()));
            }
        }
    }
    return ids;
}

QByteArray File::passData(const QString &passId) const
{
    const auto dir = d ? d->readDirectory(passesDir) : nullptr;
    if (!dir) {
        return {};
    }
    const auto file = dir->file(passId + passSuffix);
    if (!file) {
        qCDebug(logCategory) << "pass not found" << passId;
        return {};
    }
    return file->data();
}

void File::addPass(ZuWallet::Pass *pass, const QByteArray &rawData)
{
    // A null pass, or one lacking an identifier or serial number, gives an empty id, which the
    // overload below refuses because it has no "/".
    addPass(passId(pass), rawData);
}

void File::addPass(const QString &passId, const QByteArray &rawData)
{
    if (!d) {
        return;
    }
    // the one "/" of a pass id separates the type identifier, which is a folder, from the serial number
    if (!ZuPacker::isSafePath(passId) || passId.count(QLatin1Char('/')) != 1) {
        qCWarning(logCategory) << "Refusing an invalid pass id:" << passId;
        return;
    }
    d->writeEntry(passesDir + QLatin1Char('/') + passId + passSuffix, rawData);
}

QStringList File::documents() const
{
    QStringList ids;
    if (const auto dir = d ? d->readDirectory(documentsDir) : nullptr) {
        for (const auto &name : dir->entries()) {
            const auto entry = dir->entry(name);
            // A document is a folder named by its id, so loose files here are not listed.
            if (entry && entry->isDirectory()) {
                ids.push_back(name);
            }
        }
    }
    return ids;
}

QVariant File::documentInfo(const QString &id) const
{
    const auto dir = d ? d->readDirectory(documentsDir + QLatin1Char('/') + id) : nullptr;
    if (!dir) {
        return {};
    }
    const auto file = dir->file(QString(metaFileName));
    if (!file) {
        qCDebug(logCategory) << "document meta data not found" << id;
        return {};
    }
    return readJsonLd(
        *file, documentsDir + QLatin1Char('/') + id + QLatin1Char('/') + metaFileName, id, "document meta data for");
}

QByteArray File::documentData(const QString &id) const
{
    const auto info = documentInfo(id);
    // There is no test of d in this method: with an empty d, documentInfo() returns a null
    // variant, and this check has to stop it before d is used below.
    if (!isCreativeWork(info)) {
        return {};
    }
    // The file name comes from the stored description. It matches the entry because addDocument()
    // writes the normalized name into the description before saving it.
    const auto name = JsonLdDocument::readProperty(info, "name").toString();
    const auto dir = d->readDirectory(documentsDir + QLatin1Char('/') + id);
    const auto file = dir ? dir->file(name) : nullptr;
    if (!file) {
        qCWarning(logCategory) << "document data not found" << id << name;
        return {};
    }
    return file->data();
}

void File::addDocument(const QString &id, const QVariant &docInfo, const QByteArray &data)
{
    if (!d) {
        return;
    }
    if (!isCreativeWork(docInfo)) {
        qCWarning(logCategory) << "Invalid document meta data" << docInfo;
        return;
    }
    if (id.isEmpty()) {
        qCWarning(logCategory) << "Trying to add a document with an empty identifier!";
        return;
    }
    if (!isSafeId(id)) {
        qCWarning(logCategory) << "Refusing a document id that is no plain file name:" << id;
        return;
    }
    // Normalizing leaves some characters alone, NUL among them, so the result still has to pass
    // the check that follows.
    const auto fileName = normalizeDocumentFileName(JsonLdDocument::readProperty(docInfo, "name").toString());
    if (!isSafeId(fileName)) {
        qCWarning(logCategory) << "Refusing a document file name:" << fileName;
        return;
    }
    // Works on a copy, so the caller's description keeps its original name.
    auto info = docInfo;
    JsonLdDocument::writeProperty(info, "name", fileName);
    const auto dir = documentsDir + QLatin1Char('/') + id + QLatin1Char('/');
    // Description and bytes share one folder, and an entry of the same name replaces the earlier
    // one; this holds together because normalizing never yields "meta.json".
    d->writeEntry(dir + metaFileName, writeJsonLd(info));
    d->writeEntry(dir + fileName, data);
}

QString File::normalizeDocumentFileName(const QString &name)
{
    // Without a "/" lastIndexOf() gives -1, so the whole name is kept. "trip/my ticket?.pdf"
    // becomes "my_ticket_.pdf", and "trip/" becomes empty and ends up as "file".
    auto fileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    for (auto &c : fileName) {
        if (c == QLatin1Char('?') || c == QLatin1Char('*') || c == QLatin1Char(' ') || c == QLatin1Char('\\')) {
            c = QLatin1Char('_');
        }
    }
    // "." and ".." would name the document's folder or the one above it
    if (fileName.isEmpty() || fileName == metaFileName || fileName == QLatin1String(".")
        || fileName == QLatin1String("..")) {
        return QStringLiteral("file");
    }
    return fileName;
}

QStringList File::listCustomData(const QString &scope) const
{
    const auto dir = d ? d->readDirectory(customDir + QLatin1Char('/') + scope) : nullptr;
    // Lists one level only. Data added to scope "s" as "a/b" shows up here as "a".
    return dir ? dir->entries() : QStringList();
}

QByteArray File::customData(const QString &scope, const QString &id) const
{
    const auto dir = d ? d->readDirectory(customDir + QLatin1Char('/') + scope) : nullptr;
    if (!dir) {
        return {};
    }
    const auto file = dir->file(id);
    if (!file) {
        qCDebug(logCategory) << "custom data not found" << scope << id;
        return {};
    }
    return file->data();
}

void File::addCustomData(const QString &scope, const QString &id, const QByteArray &data)
{
    if (!d) {
        return;
    }
    if (!ZuPacker::isSafePath(scope) || !ZuPacker::isSafePath(id)) {
        qCWarning(logCategory) << "Refusing a custom data name that leaves its folder:" << scope << id;
        return;
    }
    // Scope and id are simply joined, so scope "s" with id "a/b" and scope "s/a" with id "b" name
    // the same entry, and the later write replaces the earlier.
    d->writeEntry(customDir + QLatin1Char('/') + scope + QLatin1Char('/') + id, data);
}
