// Writing of value objects as JSON-LD, property access by name and apply().

#include "jsonlddocument.h"
#include "jsonld_p.h"
#include "logging.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <cstring>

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

static QString gadgetTypeName(const QMetaObject *mo, const void *gadget)
{
    const int idx = mo->indexOfProperty("className");
    if (idx >= 0) {
        const QString name = mo->property(idx).readOnGadget(gadget).toString();
        if (!name.isEmpty()) {
            return name;
        }
    }
    const char *className = mo->className();
    const char *sep = std::strstr(className, "::");
    return QString::fromUtf8(sep ? sep + 2 : className);
}

static QJsonValue writeGadget(const QMetaObject *mo, const void *gadget)
{
    QJsonObject obj;
    obj.insert(QStringLiteral("@type"), gadgetTypeName(mo, gadget));
    const bool ownClass = std::strncmp(mo->className(), "Orvane::", 8) == 0;

    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        if (!prop.isStored()) {
            continue;
        }
        const QString key = QString::fromUtf8(prop.name());
        const QVariant value = prop.readOnGadget(gadget);
        if (prop.isEnumType()) {
            const QString enumKey = QString::fromUtf8(prop.enumerator().valueToKey(value.toInt()));
            obj.insert(key, ownClass ? JsonLd::vocabularyPrefix + enumKey : enumKey);
            continue;
        }
        if (QMetaType::typeFlags(prop.userType()) & QMetaType::IsEnumeration) {
            obj.insert(key, value.toString());
            continue;
        }
        if (JsonLd::valueIsNull(value)) {
            continue;
        }
        const QJsonValue json = JsonLdDocument::toJsonValue(value);
        if (!json.isNull()) {
            obj.insert(key, json);
        }
    }

    if (obj.size() < 2) {
        return QJsonValue();
    }
    return obj;
}

QJsonValue JsonLdDocument::toJsonValue(const QVariant &value)
{
    if (const auto mo = JsonLd::gadgetMetaObject(value.userType())) {
        return writeGadget(mo, value.constData());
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
            array.push_back(toJsonValue(element));
        }
        return array;
    }

    qCDebug(Orvane::logCategory) << "unhandled value:" << value;
    return QJsonValue();
}

QJsonArray JsonLdDocument::toJson(const QVector<QVariant> &values)
{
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
    const QJsonValue json = toJsonValue(value);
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
