#pragma once

#include "extractordocumentnode.h"
#include "extractorresult.h"

#include <memory>

namespace Orvane {

class ExtractorDocumentNodePrivate
{
public:
    std::weak_ptr<ExtractorDocumentNodePrivate> parent;
    std::vector<ExtractorDocumentNode> childNodes;
    QString mimeType;
    QVariant content;
    QDateTime contextDateTime;
    const ExtractorDocumentProcessor *processor = nullptr;
    // Keeps a processor outside the registry (the separate-process one) alive while the node is.
    std::shared_ptr<const ExtractorDocumentProcessor> sharedProcessor;
    ExtractorResult result;
    QVariant location;
    QJSEngine *scriptEngine = nullptr;
    QString usedExtractor;
    // Guards against a second release when a handle is copied and dropped inside releaseContent.
    bool released = false;
};

} // namespace Orvane
