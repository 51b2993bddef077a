#include "loginthrottle.h"

#include <algorithm>

namespace {
// Beyond this many addresses the old ones are dropped first, so a client
// with many addresses cannot make the table grow without end.
constexpr int MaxEntries = 4096;
} // namespace

qint64 LoginThrottle::delayAfter(int failures)
{
    if (failures < FreeFailures)
        return 0;
    const int doublings = std::min(failures - FreeFailures, 16);
    return std::min(FirstDelayMs << doublings, MaxDelayMs);
}

LoginThrottle::Entry *LoginThrottle::entry(const QString &address, qint64 nowMs)
{
    auto it = m_entries.find(address);
    if (it == m_entries.end())
        return nullptr;
    if (nowMs - it->lastFailureMs > ForgetAfterMs && it->nextTurnMs <= nowMs) {
        m_entries.erase(it);
        return nullptr;
    }
    return &*it;
}

qint64 LoginThrottle::reserve(const QString &address, qint64 nowMs)
{
    Entry *e = entry(address, nowMs);
    if (!e || e->failures < FreeFailures)
        return 0;
    const qint64 turn = std::max(nowMs, e->nextTurnMs);
    e->nextTurnMs = turn + delayAfter(e->failures);
    return turn - nowMs;
}

void LoginThrottle::failed(const QString &address, qint64 nowMs)
{
    Entry *e = entry(address, nowMs);
    if (!e) {
        if (m_entries.size() >= MaxEntries)
            forgetOld(nowMs);
        e = &m_entries[address];
    }
    ++e->failures;
    e->lastFailureMs = nowMs;
    e->nextTurnMs = std::max(e->nextTurnMs, nowMs + delayAfter(e->failures));
}

void LoginThrottle::succeeded(const QString &address)
{
    m_entries.remove(address);
}

void LoginThrottle::forgetOld(qint64 nowMs)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (nowMs - it->lastFailureMs > ForgetAfterMs && it->nextTurnMs <= nowMs)
            it = m_entries.erase(it);
        else
            ++it;
    }
    // Still full: the address that failed longest ago goes.
    while (m_entries.size() >= MaxEntries) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            return a.lastFailureMs < b.lastFailureMs;
        });
        m_entries.erase(oldest);
    }
}
