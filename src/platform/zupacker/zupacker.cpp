/*
 * Holds the format-independent part of an archive: the tree of entries, the device handling and
 * the checks on member paths. open() reads the whole archive into memory and passes it to
 * openArchive(), and addReadEntry() sorts members into the directory tree. For writing,
 * writeFile() and writeDir() check the path and forward to doWriteFile() and doWriteDir(); the
 * finished bytes come from closeArchive() and reach the device in close(). Entries point back to
 * their archive, and the tree outlives close() but is replaced by the next open().
 */
#include "zupacker.h"
#include "zupackerlogging_p.h"

#include <QBuffer>
#include <QFile>
#include <QHash>

#include <vector>

Q_LOGGING_CATEGORY(ZuPackerLog, "org.yelk.zupacker", QtInfoMsg)

ZuPackerEntry::ZuPackerEntry(ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date)
    : m_archive(archive)
    , m_name(name)
    , m_permissions(permissions)
    , m_date(date)
{ }

ZuPackerEntry::~ZuPackerEntry() = default;

QString ZuPackerEntry::name() const
{
    return m_name;
}

uint ZuPackerEntry::permissions() const
{
    return m_permissions;
}

QDateTime ZuPackerEntry::date() const
{
    return m_date;
}

bool ZuPackerEntry::isFile() const
{
    return false;
}

bool ZuPackerEntry::isDirectory() const
{
    return false;
}

ZuPacker *ZuPackerEntry::archive() const
{
    return m_archive;
}

ZuPackerFile::ZuPackerFile(
    ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date, qint64 position, qint64 size)
    : ZuPackerEntry(archive, name, permissions, date)
    , m_position(position)
    , m_size(size)
{ }

ZuPackerFile::~ZuPackerFile() = default;

bool ZuPackerFile::isFile() const
{
    return true;
}

qint64 ZuPackerFile::position() const
{
    return m_position;
}

qint64 ZuPackerFile::size() const
{
    return m_size;
}

// File contents are fetched on demand through the archive, so this gives an empty array once the
// archive is closed or when it is open for writing.
QByteArray ZuPackerFile::data() const
{
    const auto a = archive();
    if (!a || !a->isOpen() || a->mode() != QIODevice::ReadOnly) {
        return {};
    }
    return a->readFileData(*this);
}

// The vector owns the entries and keeps the order in which they were added; the hash points into
// it for lookup by name. Both must change together, as addEntry() does.
class ZuPackerDirectoryPrivate
{
public:
    std::vector<std::unique_ptr<ZuPackerEntry>> entries;
    QHash<QString, ZuPackerEntry *> byName;
};

ZuPackerDirectory::ZuPackerDirectory(ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date)
    : ZuPackerEntry(archive, name, permissions, date)
    , d(std::make_unique<ZuPackerDirectoryPrivate>())
{ }

ZuPackerDirectory::~ZuPackerDirectory() = default;

bool ZuPackerDirectory::isDirectory() const
{
    return true;
}

QStringList ZuPackerDirectory::entries() const
{
    QStringList names;
    names.reserve(int(d->entries.size()));
    for (const auto &e : d->entries) {
        names.push_back(e->name());
    }
    return names;
}

// Follows the path one component at a time. For "a/b.txt" it looks up "a" here, then "b.txt" in
// that directory. A trailing slash asks for a directory, so "a/" gives null when "a" is a file.
const ZuPackerEntry *ZuPackerDirectory::entry(QStringView path) const
{
    const ZuPackerDirectory *dir = this;
    while (true) {
        const auto slash = path.indexOf(QLatin1Char('/'));
        const auto name = slash < 0 ? path : path.left(slash);
        const auto e = dir->d->byName.value(name.toString());
        if (!e || slash < 0) {
            return e;
        }
        path = path.mid(slash + 1);
        if (path.isEmpty()) {
            return e->isDirectory() ? e : nullptr;
        }
        if (!e->isDirectory()) {
            return nullptr;
        }
        // The cast relies on isDirectory() being true just for ZuPackerDirectory objects.
        dir = static_cast<const ZuPackerDirectory *>(e);
    }
}

const ZuPackerFile *ZuPackerDirectory::file(QStringView path) const
{
    const auto e = entry(path);
    return e && e->isFile() ? static_cast<const ZuPackerFile *>(e) : nullptr;
}

// The first entry of a name stays; a later one is refused and destroyed with the argument.
bool ZuPackerDirectory::addEntry(std::unique_ptr<ZuPackerEntry> entry)
{
    if (!entry || d->byName.contains(entry->name())) {
        return false;
    }
    // The hash must be filled before the move, which leaves entry null.
    d->byName.insert(entry->name(), entry.get());
    d->entries.push_back(std::move(entry));
    return true;
}

class ZuPackerPrivate
{
public:
    QString fileName;
    QIODevice *device = nullptr; // the caller's, not owned
    std::unique_ptr<QFile> file; // made from fileName for one open()
    // Set only when open() opened the device itself. A device the caller had already opened is not
    // closed by us.
    bool openedDevice = false;
    QIODevice::OpenMode mode = QIODevice::NotOpen;
    QString errorString;
    std::unique_ptr<ZuPackerDirectory> root;

    QIODevice *activeDevice() const { return device ? device : file.get(); }
    // Closes before file.reset(), as activeDevice() may be that very file.
    void releaseDevice()
    {
        if (openedDevice && activeDevice()) {
            activeDevice()->close();
        }
        openedDevice = false;
        file.reset();
    }
    // Whether a member may be written at @p path; when not, the error string says why.
    bool canWrite(const QString &path, bool directory)
    {
        if (mode != QIODevice::WriteOnly) {
            errorString = QStringLiteral("Archive not open for writing");
            return false;
        }
        if (!ZuPacker::isSafePath(path, directory)) {
            qCWarning(ZuPackerLog) << (directory ? "refusing to write an unsafe directory path:"
                                                 : "refusing to write an unsafe member path:")
                                   << path;
            errorString = QStringLiteral("Unsafe member path: ") + path;
            return false;
        }
        return true;
    }
};

ZuPacker::ZuPacker(const QString &fileName)
    : d(std::make_unique<ZuPackerPrivate>())
{
    d->fileName = fileName;
}

ZuPacker::ZuPacker(QIODevice *device)
    : d(std::make_unique<ZuPackerPrivate>())
{
    d->device = device;
}

// A subclass closes in its own destructor, while its part of the archive still exists.
ZuPacker::~ZuPacker()
{
    d->releaseDevice();
}

// Starts with an empty tree, which destroys the entries of an earlier open(). The mode is set
// last, so isOpen() stays false while openArchive() runs and after any failure.
bool ZuPacker::open(QIODevice::OpenMode mode)
{
    if (isOpen()) {
        close();
    }
    d->errorString.clear();
    d->root = std::make_unique<ZuPackerDirectory>(this, QString(), DefaultDirectoryPermissions, QDateTime());
    if (mode != QIODevice::ReadOnly && mode != QIODevice::WriteOnly) {
        setErrorString(QStringLiteral("Unsupported open mode"));
        return false;
    }

    if (!d->device) {
        d->file = std::make_unique<QFile>(d->fileName);
    }
    const auto dev = d->activeDevice();
    if (!dev->isOpen()) {
        if (!dev->open(mode)) {
            setErrorString(dev->errorString());
            d->file.reset();
            return false;
        }
        // An already open device needs at least the requested mode: ReadWrite (3) & WriteOnly (2)
        // is 2, so a read-write device passes for either direction.
        d->openedDevice = true;
    } else if ((dev->openMode() & mode) != mode) {
        setErrorString(mode == QIODevice::ReadOnly ? QStringLiteral("Device not open for reading")
                                                   : QStringLiteral("Device not open for writing"));
        return false;
    }

    QByteArray data;
    if (mode == QIODevice::ReadOnly) {
        // a buffer's bytes are shared rather than copied
        const auto buffer = qobject_cast<QBuffer *>(dev);
        if (buffer) {
            // Takes all bytes of the buffer, wherever its read position stands.
            data = buffer->data();
        } else {
            if (!dev->isSequential()) {
                // Rewinds so that the archive is read from its start; a sequential device cannot
                // seek and is read from where it is.
                dev->seek(0);
            }
            data = dev->readAll();
        }
    }
    if (!openArchive(mode, data)) {
        d->releaseDevice();
        return false;
    }
    d->mode = mode;
    return true;
}

// The output is collected in memory and written in one go, and not at all when closeArchive()
// fails. The archive counts as closed afterwards even if this returns false. Calling it on a
// closed archive also returns false.
bool ZuPacker::close()
{
    if (!isOpen()) {
        return false;
    }
    QByteArray out;
    bool ok = closeArchive(&out);
    if (ok && d->mode == QIODevice::WriteOnly) {
        const auto dev = d->activeDevice();
        if (dev->write(out) != out.size()) {
            setErrorString(dev->errorString());
            ok = false;
        }
    }
    d->mode = QIODevice::NotOpen;
    d->releaseDevice();
    return ok;
}

bool ZuPacker::isOpen() const
{
    return d->mode != QIODevice::NotOpen;
}

QIODevice::OpenMode ZuPacker::mode() const
{
    return d->mode;
}

QString ZuPacker::fileName() const
{
    return d->fileName;
}

QIODevice *ZuPacker::device() const
{
    return d->device;
}

QString ZuPacker::errorString() const
{
    return d->errorString;
}

// Creates an empty root when open() has not run yet, so the result is never null.
const ZuPackerDirectory *ZuPacker::directory() const
{
    if (!d->root) {
        d->root = std::make_unique<ZuPackerDirectory>(
            const_cast<ZuPacker *>(this), QString(), DefaultDirectoryPermissions, QDateTime());
    }
    return d->root.get();
}

bool ZuPacker::writeFile(const QString &path, const QByteArray &data, uint permissions, const QString &user,
    const QString &group, const QDateTime &atime, const QDateTime &mtime, const QDateTime &ctime)
{
    Q_UNUSED(user)
    Q_UNUSED(group)
    Q_UNUSED(atime)
    Q_UNUSED(ctime)
    return d->canWrite(path, false) && doWriteFile(path, data, permissions, mtime);
}

bool ZuPacker::writeDir(const QString &path, uint permissions, const QString &user, const QString &group,
    const QDateTime &atime, const QDateTime &mtime, const QDateTime &ctime)
{
    Q_UNUSED(user)
    Q_UNUSED(group)
    Q_UNUSED(atime)
    Q_UNUSED(ctime)
    return d->canWrite(path, true)
        && doWriteDir(path.endsWith(QLatin1Char('/')) ? path.left(path.size() - 1) : path, permissions, mtime);
}

// Accepts relative paths with "/" between non-empty components. A directory may end in one slash:
// "a/b/" passes, but "a//" is cut to "a/" and fails on its empty last component. "../x" and
// "a/./b" fail as well.
bool ZuPacker::isSafePath(QStringView path, bool directory)
{
    if (directory && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || path.contains(QChar(0))) {
        return false;
    }
    // Splitting also catches a leading "/" and "//": both give an empty component.
    for (const auto &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            return false;
        }
    }
    return true;
}

// Adds one member found while reading, creating missing parent directories. "a/b/c.txt" walks or
// makes "a" and "b" and puts the leaf "c.txt" into "b". Members that do not fit are logged and
// skipped, so the rest of the archive stays readable.
void ZuPacker::addReadEntry(
    const QString &path, bool isDirectory, uint permissions, const QDateTime &date, qint64 position, qint64 size)
{
    if (!isSafePath(path, isDirectory)) {
        qCWarning(ZuPackerLog) << "skipping member with an unsafe path:" << path;
        return;
    }
    auto parts = QStringView(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // isSafePath() has ruled out an empty path, so there is at least one part to take.
    const auto leaf = parts.takeLast().toString();
    auto dir = const_cast<ZuPackerDirectory *>(directory());
    for (const auto &part : parts) {
        auto e = dir->entry(part);
        if (!e) {
            auto sub
                = std::make_unique<ZuPackerDirectory>(this, part.toString(), DefaultDirectoryPermissions, QDateTime());
            // The pointer is taken before the move; the directory owns the object from then on.
            e = sub.get();
            dir->addEntry(std::move(sub));
        }
        if (!e->isDirectory()) {
            qCWarning(ZuPackerLog) << "skipping member below a file:" << path;
            return;
        }
        dir = const_cast<ZuPackerDirectory *>(static_cast<const ZuPackerDirectory *>(e));
    }

    if (isDirectory) {
        // A directory made earlier from a member path takes the directory entry's own attributes.
        if (auto e = const_cast<ZuPackerEntry *>(dir->entry(leaf))) {
            if (e->isDirectory()) {
                // Changed in place, because replacing the directory would lose the members already
                // below it.
                e->m_permissions = permissions;
                e->m_date = date;
            } else {
                qCWarning(ZuPackerLog) << "skipping directory that is also a file:" << path;
            }
            return;
        }
        dir->addEntry(std::make_unique<ZuPackerDirectory>(this, leaf, permissions, date));
        return;
    }
    // Also refuses a file whose name a directory already has.
    if (!dir->addEntry(std::make_unique<ZuPackerFile>(this, leaf, permissions, date, position, size))) {
        qCWarning(ZuPackerLog) << "skipping second member of one name:" << path;
    }
}

void ZuPacker::setErrorString(const QString &error)
{
    d->errorString = error;
}
