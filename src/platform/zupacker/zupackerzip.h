#pragma once

#include "zupacker.h"

class ZuPackerZipPrivate;

/// A ZIP archive. Encrypted members and members larger than MaxEntrySize are skipped when reading;
/// members are written deflated, with Unix permissions and the modification time.
class ORVANE_EXPORT ZuPackerZip : public ZuPacker
{
public:
    explicit ZuPackerZip(const QString &fileName);
    /// @p device is not owned and must outlive the archive's use of it.
    explicit ZuPackerZip(QIODevice *device);
    ~ZuPackerZip() override;

protected:
    bool openArchive(QIODevice::OpenMode mode, const QByteArray &data) override;
    bool closeArchive(QByteArray *out) override;
    bool doWriteFile(const QString &path, const QByteArray &data, uint permissions, const QDateTime &mtime) override;
    bool doWriteDir(const QString &path, uint permissions, const QDateTime &mtime) override;
    QByteArray readFileData(const ZuPackerFile &file) const override;

private:
    std::unique_ptr<ZuPackerZipPrivate> d;
};
