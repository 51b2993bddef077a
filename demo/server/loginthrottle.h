// Slows down password guessing: after a few failed logins from one address,
// every further attempt from there waits its turn, and the turns grow apart
// with each failure, however many connections the guesses come through.
#pragma once

#include <QHash>
#include <QString>

class LoginThrottle
{
public:
    // Failures from one address that cost no waiting.
    static constexpr int FreeFailures = 3;
    static constexpr qint64 FirstDelayMs = 1000;
    static constexpr qint64 MaxDelayMs = 30000;
    // An address that has not failed for this long starts afresh.
    static constexpr qint64 ForgetAfterMs = 15 * 60 * 1000;

    // How long a login attempt from address that arrives at nowMs must wait
    // before it is checked. The attempt takes its turn: the next one from
    // the same address waits for a later one.
    qint64 reserve(const QString &address, qint64 nowMs);
    void failed(const QString &address, qint64 nowMs);
    void succeeded(const QString &address);

    // The waiting time after failures failed logins in a row.
    static qint64 delayAfter(int failures);

private:
    struct Entry
    {
        int failures = 0;
        qint64 lastFailureMs = 0;
        qint64 nextTurnMs = 0;
    };

    Entry *entry(const QString &address, qint64 nowMs);
    void forgetOld(qint64 nowMs);

    QHash<QString, Entry> m_entries;
};
