#pragma once

#include "orvane_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstddef>

namespace Orvane {

/// Table-driven rewriting of JSON-LD objects: type renames, property renames
/// per type and per-type callbacks, applied to an object and all it contains.
///
/// The tables are static arrays of the caller, sorted by their first field in
/// byte order; the engine neither copies nor owns them, so they must outlive it.
class ORVANE_EXPORT JsonLdFilterEngine
{
public:
    /// Objects of type @c fromType get the type @c toType.
    struct TypeMapping
    {
        const char *fromType;
        const char *toType;
    };
    /// @c filter edits every object of type @c type in place.
    struct TypeFilter
    {
        const char *type;
        void (*filter)(QJsonObject &object);
    };
    /// In objects of type @c type, member @c fromName moves to @c toName unless that exists.
    /// Rows of one type apply in table order.
    struct PropertyMapping
    {
        const char *type;
        const char *fromName;
        const char *toName;
    };

    JsonLdFilterEngine();
    ~JsonLdFilterEngine();

    void setTypeMappings(const TypeMapping *mappings, std::size_t count);
    void setTypeFilters(const TypeFilter *filters, std::size_t count);
    void setPropertyMappings(const PropertyMapping *mappings, std::size_t count);

    /// Rewrites @p object and everything nested in it; nested objects are done before their parent.
    void filterRecursive(QJsonObject &object) const;
    /// Rewrites every object and array in @p array.
    void filterRecursive(QJsonArray &array) const;

private:
    const TypeMapping *m_typeMappings = nullptr;
    std::size_t m_typeMappingsCount = 0;
    const TypeFilter *m_typeFilters = nullptr;
    std::size_t m_typeFiltersCount = 0;
    const PropertyMapping *m_propertyMappings = nullptr;
    std::size_t m_propertyMappingsCount = 0;
};

/// The "@type" of a JSON-LD object without the schema.org vocabulary prefix; empty when not a string.
ORVANE_EXPORT QString jsonLdTypeName(const QJsonObject &object);
/// Moves member @p from to @p to, unless @p from is missing or @p to already exists.
ORVANE_EXPORT void renameJsonProperty(QJsonObject &object, const char *from, const char *to);

} // namespace Orvane
