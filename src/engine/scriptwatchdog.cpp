#include "scriptwatchdog_p.h"

#include <QJSEngine>
#include <QTimer>

using namespace Orvane;

ScriptWatchdog::ScriptWatchdog(QJSEngine *engine)
    : m_engine(engine)
{ }

ScriptWatchdog::~ScriptWatchdog() = default;

void ScriptWatchdog::arm(quint64 runId, int msec)
{
    // created on first use so that it lives in the watchdog thread
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this]() { timeout(m_armedRun); });
    }
    m_armedRun = runId;
    m_timer->start(msec);
}

void ScriptWatchdog::disarm()
{
    if (m_timer) {
        m_timer->stop();
    }
    m_armedRun = 0;
}

void ScriptWatchdog::timeout(quint64 runId)
{
    // A timeout of a run that has ended must not interrupt the next one: check before, and
    // undo if the run ended while we were interrupting.
    if (runId == 0 || activeRun.load() != runId) {
        return;
    }
    m_engine->setInterrupted(true);
    if (activeRun.load() != runId) {
        m_engine->setInterrupted(false);
    }
}
