#pragma once

#include "extractordocumentnode.h"
#include "extractordocumentnodefactory.h"
#include "extractorengine.h"
#include "extractorrepository.h"

#include "processors/barcode/barcodedecoder.h"

#include <memory>
#include <vector>

namespace Orvane {

class ScriptRuntime;

class ExtractorEnginePrivate
{
public:
    ExtractorEnginePrivate();
    ~ExtractorEnginePrivate();
    void processNode(ExtractorDocumentNode &node);
    /// Processes the whole tree below the context node.
    void extract();

    ExtractorEngine *q = nullptr;
    std::vector<const AbstractExtractor *> additionalExtractors;
    ExtractorDocumentNode rootNode;
    ExtractorDocumentNode contextNode;
    ExtractorDocumentNodeFactory nodeFactory;
    ExtractorRepository repository;
    BarcodeDecoder barcodeDecoder;
    std::unique_ptr<ScriptRuntime> scriptRuntime;
    ExtractorEngine::Hints hints;

    // How deep processNode currently recurses; bounds the stack for nested documents.
    int depth = 0;
    bool depthWarned = false;
};

} // namespace Orvane
