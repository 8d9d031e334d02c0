#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMetaType>
#include <QVariant>

#include <cstdint>

namespace Orvane {

class PListReader;

/// Object kinds of a binary property list, from the marker byte.
enum class PListObjectType : uint8_t {
    Null = 0,
    Bool,
    Url,
    Uuid,
    Fill,
    Int,
    Real,
    Date,
    Data,
    String,
    Uid,
    Array,
    OrderedSet,
    Set,
    Dict,
    Unknown = 15,
};

/// The references of one array object. A view: valid only while its reader lives.
class ORVANE_EXPORT PListArray
{
public:
    PListArray() = default;
    quint64 size() const;
    quint64 objectIndex(quint64 position) const;
    PListObjectType objectType(quint64 position) const;
    QVariant value(quint64 position) const;

private:
    friend class PListReader;
    friend class PListDict;
    PListArray(const char *data, quint64 length, const PListReader *reader);
    const char *m_data = nullptr;
    quint64 m_length = 0;
    const PListReader *m_reader = nullptr;
};

/// The key and value references of one dictionary object. A view: valid only while its reader lives.
class ORVANE_EXPORT PListDict
{
public:
    PListDict() = default;
    quint64 size() const;
    quint64 keyIndex(quint64 position) const;
    quint64 valueIndex(quint64 position) const;
    /// The value of the first entry whose key is exactly @p key; invalid when there is none.
    QVariant value(const QString &key) const;

private:
    friend class PListReader;
    PListDict(const char *data, quint64 length, const PListReader *reader);
    PListArray m_refs;
};

/// An object index as keyed archives use it for references.
class ORVANE_EXPORT PListUid
{
public:
    quint64 value = 0;
};

/// Reader of binary property lists ("bplist"), straight from the bytes.
class ORVANE_EXPORT PListReader
{
public:
    PListReader() = default;
    /// Keeps the data when it looks like a binary property list.
    explicit PListReader(const QByteArray &data);

    bool isValid() const;
    quint64 objectCount() const;
    quint64 rootObjectIndex() const;
    PListObjectType objectType(quint64 index) const;
    /// The object as bool, quint64, QString, QByteArray, PListUid, PListArray or PListDict.
    QVariant object(quint64 index) const;
    /// Rebuilds an NSKeyedArchiver object graph as JSON; null when the data is not one.
    QJsonValue keyedArchiveToJson() const;

private:
    friend class PListArray;
    friend class PListDict;
    bool mayReadAs(quint64 index, const QString &text) const;
    quint64 objectOffset(quint64 index) const;
    quint64 readNumber(quint64 position, int count) const;
    quint64 readLength(quint64 &position, uint8_t marker) const;
    quint64 readReference(const char *ref) const;
    int offsetSize() const;
    int referenceSize() const;
    quint64 trailerNumber(int offset) const;

    QByteArray m_data;
};

/// The cheap structural test: header, trailer sizes, offset table inside the data.
ORVANE_EXPORT bool looksLikeBinaryPList(const QByteArray &data);

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::PListReader)
Q_DECLARE_METATYPE(Orvane::PListArray)
Q_DECLARE_METATYPE(Orvane::PListDict)
Q_DECLARE_METATYPE(Orvane::PListUid)
