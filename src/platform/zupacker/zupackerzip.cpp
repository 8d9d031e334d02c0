#include "zupackerzip.h"
#include "zupackerlogging_p.h"

#include <zip.h>

#include <algorithm>
#include <vector>

// The end-of-central-directory record of an archive without members: libzip writes nothing at all
// for one, which would not read back as an archive.
static const char EmptyArchive[22] = { 'P', 'K', 5, 6 };

class ZuPackerZipPrivate
{
public:
    ~ZuPackerZipPrivate() { reset(); }
    void reset()
    {
        if (zip) {
            zip_discard(zip);
        }
        zip = nullptr;
        if (target) {
            zip_source_free(target);
        }
        target = nullptr;
        data.clear();
        written.clear();
    }
    static QString errorText(zip_error_t *error) { return QString::fromUtf8(zip_error_strerror(error)); }
    QString zipErrorText() const { return QString::fromUtf8(zip_strerror(zip)); }
    QByteArray readTarget();
    // The Unix permissions and the time of the member just added at @p index.
    void finishEntry(zip_int64_t index, uint permissions, const QDateTime &mtime)
    {
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(permissions) << 16);
        if (mtime.isValid()) {
            zip_file_set_mtime(zip, zip_uint64_t(index), time_t(mtime.toSecsSinceEpoch()), 0);
        }
        ++writtenCount;
    }

    zip_t *zip = nullptr;
    // Write-only: the buffer source the archive is written to, kept past zip_close.
    zip_source_t *target = nullptr;
    // Read-only: the archive's bytes, which the buffer source reads without owning them.
    QByteArray data;
    // Write-only: the member bytes, which libzip reads only at zip_close.
    std::vector<QByteArray> written;
    int writtenCount = 0;
};

namespace {
// Whether the @p length bytes at @p offset lie inside @p data. Both come from the archive's tail and may be
// anything, so nothing is added or subtracted that could wrap.
bool fits(const QByteArray &data, quint64 offset, quint64 length)
{
    const auto size = quint64(data.size());
    return offset <= size && length <= size - offset;
}

// The @p length bytes at @p offset as a little-endian number; 0 when they do not all lie inside @p data.
quint64 readLE(const QByteArray &data, quint64 offset, int length)
{
    if (!fits(data, offset, quint64(length))) {
        return 0;
    }
    quint64 value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = (value << 8) | uchar(data.at(int(offset) + i));
    }
    return value;
}

// The largest member count any end-of-central-directory record in the tail of @p data states, looking
// through to the ZIP64 record where there is one. libzip may settle on any of these records, and it indexes
// every member when it opens the archive, so each one counts.
quint64 statedEntryCount(const QByteArray &data)
{
    constexpr qint64 RecordSize = 22;
    constexpr qint64 LocatorSize = 20;
    constexpr quint64 Zip64RecordSize = 56;
    quint64 largest = 0;
    const qint64 size = data.size();
    const qint64 first = std::max<qint64>(0, size - RecordSize - 0xffff);
    static const QByteArray Signature("PK\x05\x06", 4);
    for (qint64 pos = size - RecordSize; pos >= first; --pos) {
        pos = data.lastIndexOf(Signature, int(pos));
        if (pos < first) {
            break;
        }
        quint64 count = std::max(readLE(data, quint64(pos) + 8, 2), readLE(data, quint64(pos) + 10, 2));
        const auto locator = quint64(std::max<qint64>(0, pos - LocatorSize));
        if (pos >= LocatorSize && readLE(data, locator, 4) == 0x07064b50) {
            // The locator's offset is the archive's word: the whole ZIP64 record must lie in the data.
            const quint64 record = readLE(data, locator + 8, 8);
            if (fits(data, record, Zip64RecordSize) && readLE(data, record, 4) == 0x06064b50) {
                count = std::max({ count, readLE(data, record + 24, 8), readLE(data, record + 32, 8) });
            }
        }
        largest = std::max(largest, count);
    }
    return largest;
}
} // namespace

QByteArray ZuPackerZipPrivate::readTarget()
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(target) != 0) {
        return {};
    }
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const auto n = zip_source_read(target, out.data(), st.size);
    zip_source_close(target);
    if (n < 0 || zip_uint64_t(n) != st.size) {
        return {};
    }
    return out;
}

ZuPackerZip::ZuPackerZip(const QString &fileName)
    : ZuPacker(fileName)
    , d(std::make_unique<ZuPackerZipPrivate>())
{ }

ZuPackerZip::ZuPackerZip(QIODevice *device)
    : ZuPacker(device)
    , d(std::make_unique<ZuPackerZipPrivate>())
{ }

ZuPackerZip::~ZuPackerZip()
{
    if (isOpen()) {
        close();
    }
}

bool ZuPackerZip::openArchive(QIODevice::OpenMode mode, const QByteArray &data)
{
    d->reset();
    zip_error_t error;
    zip_error_init(&error);
    // Whether zip_open_from_source gave an archive; when not, its error becomes the error string.
    const auto opened = [this, &error] {
        if (!d->zip) {
            setErrorString(ZuPackerZipPrivate::errorText(&error));
            zip_error_fini(&error);
            d->reset();
            return false;
        }
        zip_error_fini(&error);
        return true;
    };

    if (mode == QIODevice::ReadOnly) {
        if (const auto count = statedEntryCount(data); count > quint64(MaxEntryCount)) {
            qCWarning(ZuPackerLog) << "refusing an archive of" << count << "members";
            setErrorString(QStringLiteral("Too many members in the archive"));
            zip_error_fini(&error);
            return false;
        }
        d->data = data;
        auto source = zip_source_buffer_create(d->data.constData(), zip_uint64_t(d->data.size()), 0, &error);
        if (source) {
            d->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!d->zip) {
                zip_source_free(source);
            }
        }
        if (!opened()) {
            return false;
        }

        const auto count = zip_get_num_entries(d->zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(d->zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
                continue;
            }
            const auto name = QString::fromUtf8(st.name);
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
                qCWarning(ZuPackerLog) << "skipping encrypted member:" << name;
                continue;
            }
            const bool isDir = name.endsWith(QLatin1Char('/'));
            const qint64 size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
            if (!isDir && (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(MaxEntrySize))) {
                qCWarning(ZuPackerLog) << "skipping member above the size limit:" << name << size;
                continue;
            }
            uint permissions = isDir ? DefaultDirectoryPermissions : DefaultFilePermissions;
            zip_uint8_t opsys = 0;
            zip_uint32_t attributes = 0;
            if (zip_file_get_external_attributes(d->zip, zip_uint64_t(i), 0, &opsys, &attributes) == 0
                && opsys == ZIP_OPSYS_UNIX && (attributes >> 16) != 0) {
                permissions = attributes >> 16;
            }
            const auto date
                = (st.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(st.mtime, Qt::UTC) : QDateTime();
            addReadEntry(name, isDir, permissions, date, i, size);
        }
        return true;
    }

    d->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (d->target) {
        d->zip = zip_open_from_source(d->target, ZIP_TRUNCATE, &error);
    }
    if (!opened()) {
        return false;
    }
    // The archive frees its source on zip_close; the bytes written are read from it after that.
    zip_source_keep(d->target);
    d->writtenCount = 0;
    return true;
}

bool ZuPackerZip::closeArchive(QByteArray *out)
{
    if (!d->target) {
        d->reset();
        return true;
    }
    if (zip_close(d->zip) != 0) {
        setErrorString(d->zipErrorText());
        qCWarning(ZuPackerLog) << "writing the archive failed:" << errorString();
        d->reset();
        return false;
    }
    d->zip = nullptr;
    *out = d->writtenCount ? d->readTarget() : QByteArray(EmptyArchive, sizeof(EmptyArchive));
    d->reset();
    if (out->isEmpty()) {
        setErrorString(QStringLiteral("Could not read the written archive"));
        return false;
    }
    return true;
}

bool ZuPackerZip::doWriteFile(const QString &path, const QByteArray &data, uint permissions, const QDateTime &mtime)
{
    d->written.push_back(data);
    const auto &kept = d->written.back();
    auto source = zip_source_buffer(d->zip, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source) {
        setErrorString(d->zipErrorText());
        return false;
    }
    const auto index = zip_file_add(d->zip, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        setErrorString(d->zipErrorText());
        zip_source_free(source);
        return false;
    }
    d->finishEntry(index, permissions, mtime);
    return true;
}

bool ZuPackerZip::doWriteDir(const QString &path, uint permissions, const QDateTime &mtime)
{
    const auto index = zip_dir_add(d->zip, path.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        setErrorString(d->zipErrorText());
        return false;
    }
    d->finishEntry(index, permissions, mtime);
    return true;
}

QByteArray ZuPackerZip::readFileData(const ZuPackerFile &file) const
{
    if (!d->zip || d->target) {
        return {};
    }
    auto f = zip_fopen_index(d->zip, zip_uint64_t(file.position()), 0);
    if (!f) {
        qCWarning(ZuPackerLog) << "cannot open member:" << file.name() << d->zipErrorText();
        return {};
    }
    QByteArray out(qsizetype(file.size()), Qt::Uninitialized);
    qint64 done = 0;
    while (done < out.size()) {
        const auto n = zip_fread(f, out.data() + done, zip_uint64_t(out.size() - done));
        if (n <= 0) {
            break;
        }
        done += n;
    }
    // A member that inflates to fewer bytes than its header says, or fails its checksum, is broken.
    char extra;
    const bool atEnd = done == out.size() && zip_fread(f, &extra, 1) == 0;
    zip_fclose(f);
    if (!atEnd) {
        qCWarning(ZuPackerLog) << "cannot read member:" << file.name();
        return {};
    }
    return out;
}
