#include "extractorengine.h"
#include "scriptextractor.h"
#include "scriptruntime_p.h"
#include "scriptwatchdog_p.h"

#include "datamodel/jsonld_p.h"
#include "datamodel/logging.h"
#include "engine/scriptapi/barcode.h"
#include "engine/scriptapi/bitarray.h"
#include "engine/scriptapi/bytearray.h"
#include "engine/scriptapi/extractorengine.h"
#include "engine/scriptapi/jsonld.h"
#include "tickets/rsp6/protobufstreamreader.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonValue>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <algorithm>

using namespace Orvane;

enum : int { ScriptTimeLimitMs = 1000 };

static std::atomic<quint64> s_runCounter { 0 };

ScriptRuntime::ScriptRuntime() = default;

ScriptRuntime::~ScriptRuntime()
{
    if (m_watchdogThread) {
        // deleted in its own thread, together with its timer and any arming still queued to it
        QMetaObject::invokeMethod(
            m_watchdog, [this]() { delete m_watchdog; }, Qt::BlockingQueuedConnection);
        m_watchdogThread->quit();
        m_watchdogThread->wait();
        m_watchdogThread.reset();
    }
    // values of the engine must not outlive it
    m_scripts.clear();
    // the API objects that are children of the engine go with it
    m_engine.reset();
    m_byteArray.reset();
    m_barcode.reset();
}

void ScriptRuntime::setup()
{
    if (m_engine) {
        return;
    }
    qRegisterMetaType<ExtractorDocumentNode>();
    qRegisterMetaType<JsApi::BitArray>();
    qRegisterMetaType<ProtobufStreamReader>();

    m_engine = std::make_unique<QJSEngine>();
    m_engine->installExtensions(QJSEngine::ConsoleExtension);

    // Everything handed to scripts is owned here: a script reassigning a global must not
    // let the garbage collector free what the runtime still points to.
    auto expose = [this](const char *name, QObject *obj) {
        QQmlEngine::setObjectOwnership(obj, QQmlEngine::CppOwnership);
        m_engine->globalObject().setProperty(QLatin1String(name), m_engine->newQObject(obj));
    };
    m_jsonLd = new JsApi::JsonLd(m_engine.get());
    expose("JsonLd", m_jsonLd);
    m_byteArray = std::make_unique<JsApi::ByteArray>(m_engine.get());
    expose("ByteArray", m_byteArray.get());
    m_barcode = std::make_unique<JsApi::Barcode>(m_engine.get());
    expose("Barcode", m_barcode.get());
    m_extractorEngine = new JsApi::ExtractorEngine(m_engine.get());
    expose("ExtractorEngine", m_extractorEngine);

    m_watchdogThread = std::make_unique<QThread>();
    m_watchdogThread->setObjectName(QStringLiteral("orvane script watchdog"));
    m_watchdog = new ScriptWatchdog(m_engine.get());
    m_watchdog->moveToThread(m_watchdogThread.get());
    m_watchdogThread->start(QThread::InheritPriority);
}

void ScriptRuntime::attach(const ExtractorEngine *engine)
{
    setup();
    // nested extraction changes the engine's hints, which scripts are allowed to do
    m_extractorEngine->setEngine(const_cast<ExtractorEngine *>(engine));
    m_barcode->setDecoder(engine ? engine->barcodeDecoder() : nullptr);
}

QJSEngine *ScriptRuntime::jsEngine() const
{
    return m_engine.get();
}

quint64 ScriptRuntime::lastRunId() const
{
    return m_lastRunId;
}

void ScriptRuntime::fireWatchdogForTesting(quint64 runId)
{
    QMetaObject::invokeMethod(
        m_watchdog, [this, runId]() { m_watchdog->timeout(runId); }, Qt::BlockingQueuedConnection);
}

void ScriptRuntime::pushRun(const ExtractorDocumentNode &node)
{
    if (!m_runs.empty()) {
        auto &outer = m_runs.back();
        outer.remainingMs -= outer.timer.elapsed();
    }
    RunState state { ++s_runCounter, ScriptTimeLimitMs, {}, node, m_jsonLd->contextDate() };
    state.timer.start();
    m_lastRunId = state.id;
    m_watchdog->activeRun = state.id;
    QMetaObject::invokeMethod(
        m_watchdog, [w = m_watchdog, id = state.id]() { w->arm(id, ScriptTimeLimitMs); }, Qt::QueuedConnection);
    m_runs.push_back(std::move(state));
    m_engine->setInterrupted(false);
}

void ScriptRuntime::popRun()
{
    m_runs.pop_back();
    if (m_runs.empty()) {
        m_watchdog->activeRun = 0;
        QMetaObject::invokeMethod(m_watchdog, &ScriptWatchdog::disarm, Qt::QueuedConnection);
        return;
    }
    // back in the outer run: its own time limit and state again
    auto &outer = m_runs.back();
    outer.timer.start();
    m_watchdog->activeRun = outer.id;
    // an interruption of the nested run is not one of the outer run, which has time left
    m_engine->setInterrupted(false);
    const auto remaining = int(std::max<qint64>(outer.remainingMs, 0));
    QMetaObject::invokeMethod(
        m_watchdog, [w = m_watchdog, id = outer.id, remaining]() { w->arm(id, remaining); }, Qt::QueuedConnection);
    outer.node.setScriptEngine(m_engine.get());
    m_jsonLd->setContextDate(outer.contextDate);
}

ExtractorResult ScriptRuntime::run(
    const ScriptExtractor *extractor, const ExtractorDocumentNode &node, const ExtractorDocumentNode &trigger)
{
    setup();
    pushRun(node);

    QJsonArray result;
    [&]() {
        auto mainFunc = entryPoint(extractor->scriptFileName(), extractor->scriptFunction());
        if (mainFunc.isNull()) {
            return;
        }
        if (!mainFunc.isCallable()) {
            qCWarning(logCategory) << "Script entry point not found!" << extractor->scriptFunction();
            return;
        }

        qCDebug(logCategory) << "Running script extractor" << extractor->scriptFileName()
                             << extractor->scriptFunction();
        node.setScriptEngine(m_engine.get());
        trigger.setScriptEngine(m_engine.get());
        m_jsonLd->setContextDate(node.contextDateTime());
        m_runs.back().contextDate = node.contextDateTime();
        m_extractorEngine->setCurrentNode(node);

        const auto nodeArg = m_engine->toScriptValue(node);
        const auto triggerArg = m_engine->toScriptValue(trigger);
        const auto contentArg = nodeArg.property(QStringLiteral("content"));
        const auto ret = mainFunc.call({ contentArg, nodeArg, triggerArg });

        if (ret.isError()) {
            reportError(ret, extractor->scriptFileName());
        } else if (ret.isArray()) {
            const auto length = ret.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < length; ++i) {
                const auto elem = ret.property(quint32(i));
                if (elem.isObject()) {
                    result.push_back(JsonLd::jsonFromScriptVariant(elem.toVariant()));
                }
            }
        } else if (ret.isObject()) {
            result.push_back(JsonLd::jsonFromScriptVariant(ret.toVariant()));
        } else {
            qCWarning(logCategory) << "Invalid result type from script";
        }

        m_extractorEngine->clear();
        node.setScriptEngine(nullptr);
        trigger.setScriptEngine(nullptr);
    }();

    popRun();
    return ExtractorResult(result);
}

// A name that stands for itself in script code: an identifier that is no reserved word. Only such names are
// written into the code that hands a script's functions out; any other name cannot be a function of it.
static bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    static const char *const reserved[] = { "await", "break", "case", "catch", "class", "const", "continue", "debugger",
        "default", "delete", "do", "else", "enum", "export", "extends", "false", "finally", "for", "function", "if",
        "implements", "import", "in", "instanceof", "interface", "let", "new", "null", "package", "private",
        "protected", "public", "return", "static", "super", "switch", "this", "throw", "true", "try", "typeof", "var",
        "void", "while", "with", "yield" };
    if (!identifier.match(name).hasMatch()) {
        return false;
    }
    return std::none_of(
        std::begin(reserved), std::end(reserved), [&name](const char *word) { return name == QLatin1String(word); });
}

QJSValue ScriptRuntime::entryPoint(const QString &fileName, const QString &function)
{
    if (fileName.isEmpty()) {
        return QJSValue(QJSValue::NullValue);
    }
    // any other name is none of the file's functions, but the file is still read and evaluated once
    const bool plain = isPlainIdentifier(function);
    auto it = m_scripts.constFind(fileName);
    if (it == m_scripts.constEnd() || (plain && !it->functions.contains(function))) {
        // A function not asked for before: the file is evaluated again, handing out all its functions asked
        // for so far, so that every entry of the file keeps seeing one and the same top-level state.
        auto functions = it == m_scripts.constEnd() ? QStringList() : it->functions;
        if (plain) {
            functions.push_back(function);
        }
        if (!loadScript(fileName, functions)) {
            return QJSValue(QJSValue::NullValue);
        }
        it = m_scripts.constFind(fileName);
    }
    // nothing else of the object handed out (its prototype's members) is an entry point
    return plain ? it->entryPoints.property(function) : QJSValue();
}

bool ScriptRuntime::loadScript(const QString &fileName, const QStringList &functions)
{
    if (fileName.isEmpty()) {
        return false;
    }
    QFile f(fileName);
    if (!f.open(QFile::ReadOnly)) {
        qCWarning(logCategory) << "Failed to open extractor script" << fileName << f.errorString();
        return false;
    }
    auto data = f.readAll();
    const auto nulIdx = data.indexOf('\0');
    if (nulIdx >= 0) {
        data.truncate(nulIdx);
    }

    // Files share function and table names, so each one runs as the body of a function of its own, which
    // returns the functions asked for. The body starts on the first line: line numbers of errors stay those
    // of the file, and a leading "use strict" still applies to the whole file.
    QString code = QLatin1String("(function() {") + QString::fromUtf8(data) + QLatin1String("\n;return {");
    for (const auto &function : functions) {
        code += function + QLatin1String(": typeof ") + function + QLatin1String(" === 'function' ? ") + function
            + QLatin1String(" : undefined, ");
    }
    code += QLatin1String("}; })");

    auto body = m_engine->evaluate(code, fileName, 1);
    if (body.isError()) {
        reportError(body, fileName);
        return false;
    }
    // top-level code sees the global object as "this", as it would at the top level
    const auto entryPoints = body.callWithInstance(m_engine->globalObject());
    if (entryPoints.isError()) {
        reportError(entryPoints, fileName);
        return false;
    }
    m_scripts.insert(fileName, { entryPoints, functions });
    return true;
}

void ScriptRuntime::reportError(const QJSValue &error, const QString &fileName) const
{
    QString location;
    const auto errorFile = error.property(QStringLiteral("fileName"));
    if (errorFile.isString()) {
        location = errorFile.toString();
    } else if (fileName.startsWith(QLatin1Char(':'))) {
        location = QLatin1String("qrc:/") + fileName.mid(1);
    } else {
        location = QUrl::fromLocalFile(fileName).toString();
    }
    qCWarning(logCategory).noquote().nospace()
        << "JS ERROR: [" << location << "]:" << error.property(QStringLiteral("lineNumber")).toInt() << ": "
        << error.toString();
}
