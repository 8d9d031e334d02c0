#pragma once

#include "orvane_export.h"

#include <QStringView>

#include <initializer_list>
#include <memory>

class QByteArray;
class QVariant;

namespace Orvane {

class ExtractorDocumentNode;
class ExtractorDocumentNodeFactoryPrivate;
class ExtractorDocumentProcessor;

/// Turns raw bytes or decoded content into document nodes, through the process-wide
/// registry of document processors.
class ORVANE_EXPORT ExtractorDocumentNodeFactory
{
public:
    ExtractorDocumentNodeFactory();
    ~ExtractorDocumentNodeFactory();
    ExtractorDocumentNodeFactory(const ExtractorDocumentNodeFactory &) = delete;
    ExtractorDocumentNodeFactory &operator=(const ExtractorDocumentNodeFactory &) = delete;

    /// The sizes of raw data that nodes are made from, in bytes; anything outside gives a null node.
    static constexpr int MinimumDataSize = 5;
    static constexpr int MaximumDataSize = 10'000'000;

    /// A node for @p data, recognised by @p mimeType if given, else by probing the processors.
    /// Data shorter than MinimumDataSize or longer than MaximumDataSize gives a null node.
    ExtractorDocumentNode createNode(
        const QByteArray &data, QStringView fileName = {}, QStringView mimeType = {}) const;
    /// A node for already decoded @p content of type @p mimeType.
    ExtractorDocumentNode createNode(const QVariant &content, QStringView mimeType) const;

    /// Adds @p processor to the process-wide registry; the registry takes ownership.
    /// Call before engines are used on other threads.
    static void registerProcessor(std::unique_ptr<ExtractorDocumentProcessor> &&processor,
        QStringView canonicalMimeType, std::initializer_list<QStringView> aliasMimeTypes = {});

    /// Hands PDF analysis to a separate process.
    void setUseSeparateProcess(bool separateProcess);

private:
    std::unique_ptr<ExtractorDocumentNodeFactoryPrivate> d;
};

} // namespace Orvane
