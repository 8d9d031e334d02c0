/*
 * Rewrites JSON-LD objects in place from three lookup tables. For one object the type rename comes
 * first, then the nested objects and arrays, then the property renames, and last the callback;
 * renames and callback are looked up under the new type name. Lookups are binary searches, so a
 * table out of byte order misses rows without an error. The engine holds just pointers and counts,
 * and rewriting does not change it, so one configured engine can serve many objects.
 */
#include "jsonldfilterengine.h"
#include "jsonld_p.h"

#include <algorithm>
#include <string_view>

using namespace Orvane;

QString Orvane::jsonLdTypeName(const QJsonObject &object)
{
    const QString type = object.value(QLatin1String("@type")).toString();
    if (type.startsWith(JsonLd::vocabularyPrefix)) {
        return type.mid(JsonLd::vocabularyPrefix.size());
    }
    return type;
}

void Orvane::renameJsonProperty(QJsonObject &object, const char *from, const char *to)
{
    const QString fromKey = QString::fromUtf8(from);
    const QString toKey = QString::fromUtf8(to);
    const auto it = object.constFind(fromKey);
    if (it == object.constEnd() || object.contains(toKey)) {
        return;
    }
    // The value is copied before the removal, which invalidates the iterator it is read through.
    const QJsonValue value = it.value();
    object.remove(fromKey);
    object.insert(toKey, value);
}

JsonLdFilterEngine::JsonLdFilterEngine() = default;
JsonLdFilterEngine::~JsonLdFilterEngine() = default;

void JsonLdFilterEngine::setTypeMappings(const TypeMapping *mappings, std::size_t count)
{
    m_typeMappings = mappings;
    m_typeMappingsCount = mappings ? count : 0;
}

void JsonLdFilterEngine::setTypeFilters(const TypeFilter *filters, std::size_t count)
{
    m_typeFilters = filters;
    m_typeFiltersCount = filters ? count : 0;
}

void JsonLdFilterEngine::setPropertyMappings(const PropertyMapping *mappings, std::size_t count)
{
    m_propertyMappings = mappings;
    m_propertyMappingsCount = mappings ? count : 0;
}

// string_view orders like strcmp (bytes as unsigned char) and keeps NULs inside a key significant.
template <typename Row, typename Field>
static const Row *findRow(const Row *begin, std::size_t count, Field field, std::string_view key)
{
    const Row *end = begin + count;
    const Row *it = std::lower_bound(
        begin, end, key, [field](const Row &row, std::string_view k) { return std::string_view(row.*field) < k; });
    // For an unlisted key lower_bound() gives the next larger row or the end, hence both checks.
    return (it != end && std::string_view(it->*field) == key) ? it : nullptr;
}

namespace {
// equal_range() compares row with key and key with row, so both overloads are needed. Only the
// type counts, which is why rows of one type need no order by member name.
struct TypeLess
{
    bool operator()(const JsonLdFilterEngine::PropertyMapping &row, std::string_view key) const
    {
        return std::string_view(row.type) < key;
    }
    bool operator()(std::string_view key, const JsonLdFilterEngine::PropertyMapping &row) const
    {
        return key < std::string_view(row.type);
    }
};
} // namespace

void JsonLdFilterEngine::filterRecursive(QJsonObject &object) const
{
    QByteArray type = jsonLdTypeName(object).toUtf8();

    if (const auto mapping = findRow(m_typeMappings, m_typeMappingsCount, &TypeMapping::fromType,
            std::string_view(type.constData(), std::size_t(type.size())))) {
        object.insert(QStringLiteral("@type"), QString::fromUtf8(mapping->toType));
        type = mapping->toType;
    }
    // A view into the buffer of type, which must not change from here on.
    const std::string_view typeKey(type.constData(), std::size_t(type.size()));

    // keys() returns a copy of the names, so inserting into the object inside the loop does not
    // disturb the iteration.
    const QStringList keys = object.keys();
    for (const auto &key : keys) {
        const QJsonValue value = object.value(key);
        if (value.isObject()) {
            QJsonObject sub = value.toObject();
            filterRecursive(sub);
            object.insert(key, sub);
        } else if (value.isArray()) {
            QJsonArray sub = value.toArray();
            filterRecursive(sub);
            object.insert(key, sub);
        }
    }

    if (m_propertyMappings) {
        const auto end = m_propertyMappings + m_propertyMappingsCount;
        const auto range = std::equal_range(m_propertyMappings, end, typeKey, TypeLess());
        for (auto it = range.first; it != range.second; ++it) {
            renameJsonProperty(object, it->fromName, it->toName);
        }
    }

    // Runs after the renames, so a callback finds the members under their new names.
    if (const auto filter = findRow(m_typeFilters, m_typeFiltersCount, &TypeFilter::type, typeKey)) {
        if (filter->filter) {
            filter->filter(object);
        }
    }
}

void JsonLdFilterEngine::filterRecursive(QJsonArray &array) const
{
    for (int i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        if (value.isObject()) {
            QJsonObject sub = value.toObject();
            filterRecursive(sub);
            // toObject() gave a copy, so the rewritten element has to be stored back.
            array.replace(i, sub);
        } else if (value.isArray()) {
            QJsonArray sub = value.toArray();
            filterRecursive(sub);
            array.replace(i, sub);
        }
    }
}
