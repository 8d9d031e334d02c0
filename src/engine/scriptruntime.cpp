#include "extractorengine.h"
#include "scriptextractor.h"
#include "scriptruntime_p.h"
#include "scriptwatchdog_p.h"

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
#include <QThread>
#include <QUrl>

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
        if (!loadScript(extractor->scriptFileName())) {
            return;
        }
        auto mainFunc = m_engine->globalObject().property(extractor->scriptFunction());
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
                    result.push_back(QJsonValue::fromVariant(elem.toVariant()));
                }
            }
        } else if (ret.isObject()) {
            result.push_back(QJsonValue::fromVariant(ret.toVariant()));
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

bool ScriptRuntime::loadScript(const QString &fileName)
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
    const auto ret = m_engine->evaluate(QString::fromUtf8(data), fileName, 1);
    if (ret.isError()) {
        reportError(ret, fileName);
        return false;
    }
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
