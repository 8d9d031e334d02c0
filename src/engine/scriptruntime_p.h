#pragma once

#include "extractordocumentnode.h"
#include "extractorresult.h"

#include "orvane_export.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJSValue>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class QJSEngine;
class QThread;

namespace Orvane {

class ExtractorEngine;
class ScriptExtractor;
class ScriptWatchdog;

namespace JsApi {
class Barcode;
class ByteArray;
class ExtractorEngine;
class JsonLd;
} // namespace JsApi

/// The per-engine JavaScript runtime of script extractors: one QJSEngine with the script API
/// as globals, and a watchdog thread that interrupts a script running longer than 1000 ms.
class ORVANE_EXPORT ScriptRuntime
{
public:
    ScriptRuntime();
    ~ScriptRuntime();
    ScriptRuntime(const ScriptRuntime &) = delete;
    ScriptRuntime &operator=(const ScriptRuntime &) = delete;

    /// Creates the script engine, the API objects and the watchdog, once.
    void setup();
    /// Sets up and hands the API objects @p engine.
    void attach(const ExtractorEngine *engine);
    /// Runs @p extractor's entry function on @p node, triggered by @p trigger.
    ExtractorResult run(
        const ScriptExtractor *extractor, const ExtractorDocumentNode &node, const ExtractorDocumentNode &trigger);
    /// The entry function @p function of the script file @p fileName; the file is read and evaluated, in a
    /// scope of its own, the first time one of its functions is asked for. Undefined when there is none.
    QJSValue entryPoint(const QString &fileName, const QString &function);
    /// Reads and evaluates a script file in a scope of its own; its functions named in @p functions are
    /// kept as the file's entry points.
    bool loadScript(const QString &fileName, const QStringList &functions);
    /// Logs a script error with its location.
    void reportError(const QJSValue &error, const QString &fileName) const;

    QJSEngine *jsEngine() const;

    /// Testing: the id of the most recently started run.
    quint64 lastRunId() const;
    /// Testing: runs the watchdog's timeout handling for @p runId now, as a timer firing late would.
    void fireWatchdogForTesting(quint64 runId);

private:
    void pushRun(const ExtractorDocumentNode &node);
    void popRun();

    // Nested runs pause the runs they are called from; each run's limit counts its own time only.
    struct RunState
    {
        quint64 id;
        qint64 remainingMs;
        QElapsedTimer timer;
        ExtractorDocumentNode node;
        QDateTime contextDate;
    };
    std::vector<RunState> m_runs;
    quint64 m_lastRunId = 0;

    // Each script file's entry points, by file name. Values of the engine: cleared before it goes.
    struct Script
    {
        QJSValue entryPoints;
        QStringList functions;
    };
    QHash<QString, Script> m_scripts;

    // Declaration order is teardown order in reverse; the destructor spells it out.
    JsApi::JsonLd *m_jsonLd = nullptr;
    JsApi::ExtractorEngine *m_extractorEngine = nullptr;
    std::unique_ptr<JsApi::ByteArray> m_byteArray;
    std::unique_ptr<JsApi::Barcode> m_barcode;
    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<QThread> m_watchdogThread;
    ScriptWatchdog *m_watchdog = nullptr;
};

} // namespace Orvane
