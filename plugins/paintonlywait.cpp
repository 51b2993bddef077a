#include "paintonlywait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds Slice{10};

// Installed on the application for the wait. Events that would run code of
// the console or a plug-in are held by finishing the wait right there, with
// nothing but repaints, before the event goes on to its receiver.
class HoldFilter : public QObject
{
public:
    HoldFilter(Clock::time_point deadline, const std::function<bool()> &done)
        : m_deadline(deadline), m_done(done)
    {
    }

    bool over() const { return Clock::now() >= m_deadline || (m_done && m_done()); }

    // Repaints only, until the wait is over.
    void paintUntilOver()
    {
        while (!over()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            std::this_thread::sleep_for(Slice);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_holding || !isHeld(event) || over())
            return false;
        m_holding = true;
        paintUntilOver();
        m_holding = false;
        return false; // now it may run
    }

private:
    static bool isHeld(const QEvent *event)
    {
        const QEvent::Type type = event->type();
        switch (type) {
        case QEvent::MetaCall:
        case QEvent::Timer:
        case QEvent::SockAct:
        case QEvent::SockClose:
        case QEvent::Quit:
            return true;
        default:
            return type >= QEvent::User || event->isInputEvent();
        }
    }

    Clock::time_point m_deadline;
    const std::function<bool()> &m_done;
    bool m_holding = false;
};

} // namespace

void PaintOnlyWait::run(std::chrono::milliseconds limit, const std::function<bool()> &done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        std::this_thread::sleep_for(limit);
        return;
    }
    HoldFilter filter(Clock::now() + limit, done);
    app->installEventFilter(&filter);
    constexpr QEventLoop::ProcessEventsFlags paintOnly =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    while (!filter.over()) {
        QCoreApplication::processEvents(paintOnly);
        if (!filter.over())
            std::this_thread::sleep_for(Slice);
    }
    app->removeEventFilter(&filter);
}
