// A plug-in window for tests: carries a plug-in section, can refuse to close
// or ask to be left open, and counts the close requests it saw.
#pragma once

#include <QCloseEvent>
#include <QWidget>

#include "tovan/pluginwindow.h"

class StandInWindow : public QWidget, public PluginWindow
{
public:
    explicit StandInWindow(const QString &title, int section = 10000)
        : m_section(section)
    {
        setWindowTitle(title);
    }

    int pluginSection() const override { return m_section; }
    bool leaveOpen() const override { return m_leaveOpen; }

    bool refuse = false;
    bool m_leaveOpen = false;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }

private:
    int m_section;
};
