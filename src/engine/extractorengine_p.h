#pragma once

#include "extractordocumentnode.h"
#include "extractordocumentnodefactory.h"
#include "extractorengine.h"
#include "extractorrepository.h"

#include "processors/barcode/barcodedecoder.h"

#include <QDateTime>
#include <QString>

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
    /// Gives every result object of @p node without "modifiedTime" the node's context date.
    void stampContextDate(ExtractorDocumentNode &node);

    ExtractorEngine *q = nullptr;
    std::vector<const AbstractExtractor *> additionalExtractors;
    ExtractorDocumentNode rootNode;
    ExtractorDocumentNode contextNode;
    ExtractorDocumentNodeFactory nodeFactory;
    ExtractorRepository repository;
    BarcodeDecoder barcodeDecoder;
    std::unique_ptr<ScriptRuntime> scriptRuntime;
    ExtractorEngine::Hints hints;

    // The last context date stamped, as text and as that text reads back: a tree and an engine's runs
    // mostly have one, and its conversions cost as much as extracting a boarding pass.
    struct Stamp
    {
        QDate date;
        QTime time;
        Qt::TimeSpec spec = Qt::LocalTime;
        int offset = 0;
        QString text;
        QDateTime readBack;
    };
    Stamp lastStamp;

    // How deep processNode currently recurses; bounds the stack for nested documents.
    int depth = 0;
    bool depthWarned = false;
    // what the limits left out of the current input
    QStringList limitNotices;
};

} // namespace Orvane
