// Answers the modal dialogs that come up during a test, one step per dialog,
// in order. A dialog nobody expected is rejected, so a test can fail but
// never hang.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class ModalScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start();
    }
    bool finished() const { return m_steps.isEmpty() && m_unexpected == 0; }
    int unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        if (m_steps.isEmpty()) {
            ++m_unexpected;
            dialog->reject();
            return;
        }
        m_steps.takeFirst()(dialog);
    }

    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QDialog> m_last;
    int m_unexpected = 0;
};
