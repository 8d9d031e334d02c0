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
    ExtractorResult result;
    QVariant location;
    QJSEngine *scriptEngine = nullptr;
    QString usedExtractor;
    // Guards against a second release when a handle is copied and dropped inside releaseContent.
    bool released = false;
};

} // namespace Orvane
