#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QIODevice;

namespace ZuWallet {
class Pass;
}

namespace Orvane {

class FilePrivate;

/// A bundle of travel data in one ZIP archive: reservations as JSON-LD, wallet passes as received,
/// documents (a description and the bytes) and custom data of the application.
///
/// Entry names are built from the ids given; an id that would leave its folder (".", "..", an empty
/// segment, a backslash, NUL) is refused with a warning. Writing a second entry of one name replaces
/// the first. Without a successful open() every call gives empty results.
class ORVANE_EXPORT File
{
public:
    /// 1 opens for writing only, anything else for reading only.
    enum OpenMode { Read = 0, Write = 1 };

    File();
    explicit File(const QString &fileName);
    /// @p device is not owned and must outlive the use of the file.
    explicit File(QIODevice *device);
    File(File &&other) noexcept;
    /// Releases what this file held, writing out what was added to it.
    File &operator=(File &&other) noexcept;
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    /// Closes, so what was added is written.
    ~File();

    void setFileName(const QString &fileName);
    /// Opens a new archive on the device or the file name; an archive held so far is closed first.
    bool open(OpenMode mode) const;
    /// Ends the archive; a bundle opened for writing is written out here.
    void close();
    /// Why the last open, write or close failed; empty when nothing failed since the last successful open.
    QString errorString() const;

    QStringList reservations() const;
    QVariant reservation(const QString &id) const;
    /// Stores @p reservation under a new random id.
    void addReservation(const QVariant &reservation);
    void addReservation(const QString &id, const QVariant &reservation);

    /// The pass type identifier, "/", and the serial number in URL-safe Base64; empty when either is empty.
    static QString passId(const ZuWallet::Pass *pass);
    static QString passId(const QString &passTypeIdentifier, const QString &serialNumber);
    QStringList passes() const;
    QByteArray passData(const QString &passId) const;
    void addPass(ZuWallet::Pass *pass, const QByteArray &rawData);
    void addPass(const QString &passId, const QByteArray &rawData);

    QStringList documents() const;
    /// The description of a document, a CreativeWork or a subclass; null when there is none.
    QVariant documentInfo(const QString &id) const;
    QByteArray documentData(const QString &id) const;
    /// Stores @p docInfo (a CreativeWork or a subclass) with its name made a plain file name, and the bytes
    /// under that name.
    void addDocument(const QString &id, const QVariant &docInfo, const QByteArray &data);
    /// The last path component with "?", "*", space and backslash replaced by "_"; "file" for a name
    /// that would be empty, "meta.json", "." or "..".
    static QString normalizeDocumentFileName(const QString &name);

    QStringList listCustomData(const QString &scope) const;
    QByteArray customData(const QString &scope, const QString &id) const;
    /// Scope and id may name sub-folders with "/".
    void addCustomData(const QString &scope, const QString &id, const QByteArray &data);

private:
    std::unique_ptr<FilePrivate> d;
};

} // namespace Orvane
