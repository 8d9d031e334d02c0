#pragma once

#include <QObject>

#include <atomic>

class QJSEngine;
class QTimer;

namespace Orvane {

/// Lives in the watchdog thread and interrupts the script engine when a run's time is up.
class ScriptWatchdog : public QObject
{
    Q_OBJECT
public:
    explicit ScriptWatchdog(QJSEngine *engine);
    ~ScriptWatchdog() override;

    /// The run that may currently be interrupted; 0 when none. Written by the engine's thread.
    std::atomic<quint64> activeRun { 0 };

public Q_SLOTS:
    void arm(quint64 runId, int msec);
    void disarm();
    void timeout(quint64 runId);

private:
    QJSEngine *m_engine;
    QTimer *m_timer = nullptr;
    quint64 m_armedRun = 0;
};

} // namespace Orvane
