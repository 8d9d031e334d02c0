#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class ZuPacker;
class ZuPackerDirectoryPrivate;
class ZuPackerPrivate;

/// One member of an archive: a file or a directory, named by the last component of its path.
class ORVANE_EXPORT ZuPackerEntry
{
public:
    virtual ~ZuPackerEntry();
    ZuPackerEntry(const ZuPackerEntry &) = delete;
    ZuPackerEntry &operator=(const ZuPackerEntry &) = delete;

    QString name() const;
    /// Unix mode bits, file type included (0100644 for a plain file).
    uint permissions() const;
    /// Modification time; invalid when the archive has none.
    QDateTime date() const;

    virtual bool isFile() const;
    virtual bool isDirectory() const;

protected:
    ZuPackerEntry(ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date);
    ZuPacker *archive() const;

private:
    friend class ZuPacker;
    ZuPacker *m_archive;
    QString m_name;
    uint m_permissions;
    QDateTime m_date;
};

/// A file member. Its bytes are read from the archive when asked for.
class ORVANE_EXPORT ZuPackerFile : public ZuPackerEntry
{
public:
    /// @p position locates the member for the archive format (the entry index for ZIP).
    ZuPackerFile(
        ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date, qint64 position, qint64 size);
    ~ZuPackerFile() override;

    bool isFile() const override;
    qint64 position() const;
    /// Uncompressed size.
    qint64 size() const;
    /// The uncompressed bytes; empty once the archive is closed or when they cannot be read.
    QByteArray data() const;

private:
    qint64 m_position;
    qint64 m_size;
};

/// A directory member: the root of the archive, or one made by an entry path or a directory entry.
class ORVANE_EXPORT ZuPackerDirectory : public ZuPackerEntry
{
public:
    ZuPackerDirectory(ZuPacker *archive, const QString &name, uint permissions, const QDateTime &date);
    ~ZuPackerDirectory() override;

    bool isDirectory() const override;
    /// Names of the direct members, in the order the archive holds them.
    QStringList entries() const;
    /// The member at @p path below this directory ("/" reaches into sub-directories); null when there is none.
    const ZuPackerEntry *entry(QStringView path) const;
    /// Like entry(), but only a file counts.
    const ZuPackerFile *file(QStringView path) const;

    /// Adds a direct member; refused (false, @p entry dropped) when the name is taken.
    bool addEntry(std::unique_ptr<ZuPackerEntry> entry);

private:
    std::unique_ptr<ZuPackerDirectoryPrivate> d;
};

/// An archive on a device or a file, opened either read-only or write-only. Reading lists every member
/// as a directory tree; writing adds members one by one and puts the archive out on close().
/// Member paths must be relative and plain: members with ".", "..", empty components, a leading "/",
/// a backslash or a NUL are skipped on reading and refused on writing.
class ORVANE_EXPORT ZuPacker
{
public:
    /// The largest uncompressed member size read; larger members are skipped.
    static constexpr qint64 MaxEntrySize = 64 * 1024 * 1024;
    /// The most members an archive read may list; one that says it holds more is not opened. The index of a
    /// member costs some 500 bytes before any of it is read, so a million of them would take half a gigabyte.
    static constexpr qint64 MaxEntryCount = 100000;
    /// Unix mode bits of a plain file and of a directory when nothing else is given.
    static constexpr uint DefaultFilePermissions = 0100644;
    static constexpr uint DefaultDirectoryPermissions = 040755;

    virtual ~ZuPacker();
    ZuPacker(const ZuPacker &) = delete;
    ZuPacker &operator=(const ZuPacker &) = delete;

    /// Opens with QIODevice::ReadOnly or QIODevice::WriteOnly; any other mode fails. A device that is
    /// not open yet is opened in that mode and closed again by close().
    bool open(QIODevice::OpenMode mode);
    /// Writes out a write-only archive; false when that failed.
    bool close();
    bool isOpen() const;
    QIODevice::OpenMode mode() const;
    QString fileName() const;
    QIODevice *device() const;
    /// Why the last open(), close() or write failed.
    QString errorString() const;

    /// The root of a read-only archive; empty for a write-only one.
    const ZuPackerDirectory *directory() const;

    /// Adds a file member. ZIP stores no user or group names and only the modification time;
    /// an invalid time leaves the time stamp to the format.
    bool writeFile(const QString &path, const QByteArray &data, uint permissions = DefaultFilePermissions,
        const QString &user = {}, const QString &group = {}, const QDateTime &atime = {}, const QDateTime &mtime = {},
        const QDateTime &ctime = {});
    /// Adds a directory member.
    bool writeDir(const QString &path, uint permissions = DefaultDirectoryPermissions, const QString &user = {},
        const QString &group = {}, const QDateTime &atime = {}, const QDateTime &mtime = {},
        const QDateTime &ctime = {});

    /// Whether @p path is a member path that is safe to extract; one trailing "/" is allowed when
    /// @p directory is true.
    static bool isSafePath(QStringView path, bool directory = false);

protected:
    explicit ZuPacker(const QString &fileName);
    explicit ZuPacker(QIODevice *device);

    /// Reads the archive from @p data (read-only) or prepares an empty one (write-only).
    virtual bool openArchive(QIODevice::OpenMode mode, const QByteArray &data) = 0;
    /// Ends the archive; for a write-only one, @p out receives the bytes to put out.
    virtual bool closeArchive(QByteArray *out) = 0;
    virtual bool doWriteFile(const QString &path, const QByteArray &data, uint permissions, const QDateTime &mtime) = 0;
    virtual bool doWriteDir(const QString &path, uint permissions, const QDateTime &mtime) = 0;
    virtual QByteArray readFileData(const ZuPackerFile &file) const = 0;

    /// Adds a member found while reading, with the directories on its path; unsafe paths, members under
    /// a file and second members of one name are skipped with a warning.
    void addReadEntry(
        const QString &path, bool isDirectory, uint permissions, const QDateTime &date, qint64 position, qint64 size);
    void setErrorString(const QString &error);

private:
    friend class ZuPackerFile;
    std::unique_ptr<ZuPackerPrivate> d;
};
