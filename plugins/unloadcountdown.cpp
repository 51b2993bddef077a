#include "unloadcountdown.h"

#include <QTimer>

UnloadCountdown::UnloadCountdown(int delayMs, QObject *parent) : QObject(parent), m_delayMs(delayMs)
{
}

void UnloadCountdown::start(int section)
{
    QTimer *&timer = m_timers[section];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, section] { Q_EMIT expired(section); });
    }
    timer->start(m_delayMs);
}

void UnloadCountdown::cancel(int section)
{
    if (QTimer *timer = m_timers.value(section))
        timer->stop();
}

bool UnloadCountdown::isRunning(int section) const
{
    const QTimer *timer = m_timers.value(section);
    return timer && timer->isActive();
}
