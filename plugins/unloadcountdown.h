// One countdown per plug-in module from its last instance's end to its
// unload. Each module keeps its own: a module whose code may still run (a
// timer of a window that just closed) is never unloaded on the countdown of
// another one.
#pragma once

#include <QHash>
#include <QObject>

class QTimer;

class UnloadCountdown : public QObject
{
    Q_OBJECT

public:
    // How long a module stays loaded after its last instance has ended.
    static constexpr int DefaultDelayMs = 8000;

    explicit UnloadCountdown(int delayMs = DefaultDelayMs, QObject *parent = nullptr);

    // Starts the section's countdown, or starts it afresh when it runs.
    void start(int section);
    // Stops it; nothing happens when none runs.
    void cancel(int section);
    bool isRunning(int section) const;
    int delay() const { return m_delayMs; }

Q_SIGNALS:
    // The section's countdown has run out.
    void expired(int section);

private:
    int m_delayMs;
    QHash<int, QTimer *> m_timers; // children of this object
};
