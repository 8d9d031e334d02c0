#pragma once

#include "orvane_export.h"

#include <QJSValue>
#include <QMetaType>
#include <QObject>
#include <QStringView>

#include <type_traits>

class QByteArray;
class QJSEngine;
class QVariant;
struct QMetaObject;

namespace Orvane {

class ExtractorDocumentNode;
class ExtractorEngine;
class ExtractorFilter;

/// Base of all document processors: recognises one kind of document, decodes it into node
/// content, adds child nodes and extracts what it can by itself. One instance serves every
/// engine, so processors hold no per-document state.
class ORVANE_EXPORT ExtractorDocumentProcessor
{
public:
    virtual ~ExtractorDocumentProcessor();

    /// Cheap test whether @p encodedData looks like this processor's format.
    virtual bool acceptsData(const QByteArray &encodedData, QStringView fileName) const;
    /// Decodes raw bytes; a null node when they are not of this format.
    virtual ExtractorDocumentNode nodeFromData(const QByteArray &encodedData) const;
    /// Wraps already decoded content.
    virtual ExtractorDocumentNode nodeFromContent(const QVariant &decodedData) const;
    /// Adds the nodes found inside @p node.
    virtual void addChildNodes(ExtractorDocumentNode &node, const ExtractorEngine *engine) const;
    /// Appends the children's results and carries up the last used extractor name.
    virtual void mergeChildResults(ExtractorDocumentNode &node) const;
    /// The processor's own extraction, before the extractors run.
    virtual void beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const;
    /// Whether the content of @p node satisfies the field and pattern of @p filter.
    virtual bool matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const;
    /// A last look at the node after the extractors ran.
    virtual void afterExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const;
    /// The node's content as scripts see it.
    virtual QJSValue contentToJs(const ExtractorDocumentNode &node, QJSEngine *engine) const;
    /// Frees content this processor allocated; called once, when the node's last handle goes.
    virtual void releaseContent(ExtractorDocumentNode &node) const;
};

/// Matches @p filter's dotted field name as a property path on the gadget @p gadget of type @p mo.
ORVANE_EXPORT bool filterMatchesGadget(const ExtractorFilter &filter, const QMetaObject *mo, const void *gadget);

namespace Internal {
/// Marks node content that the node's processor allocated and frees in releaseContent.
/// Content handed in by the caller is a plain pointer instead and is never freed.
template <typename T> class OwnedPtr
{
public:
    OwnedPtr() = default;
    explicit OwnedPtr(T *ptr)
        : m_ptr(ptr)
    { }
    T *get() const { return m_ptr; }
    T *operator->() const { return m_ptr; }
    operator T *() const { return m_ptr; }

private:
    T *m_ptr = nullptr;
};

/// Registers OwnedPtr<T> so that such content converts to T* (and to QObject* for QObjects),
/// which filters and scripts rely on.
template <typename T> void registerOwnedPtrType()
{
    if (QMetaType::hasRegisteredConverterFunction<OwnedPtr<T>, T *>()) {
        return;
    }
    QMetaType::registerConverter<OwnedPtr<T>, T *>([](const OwnedPtr<T> &p) { return p.get(); });
    if constexpr (std::is_base_of_v<QObject, T>) {
        QMetaType::registerConverter<OwnedPtr<T>, QObject *>([](const OwnedPtr<T> &p) -> QObject * { return p.get(); });
    }
}
} // namespace Internal

} // namespace Orvane
