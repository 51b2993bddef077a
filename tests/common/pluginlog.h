// Collects what the console says under "tovan.plugins" while it lives, every
// level shown: "W text" for a warning, "I text" for an info line.
#pragma once

#include <QLoggingCategory>
#include <QStringList>

class PluginLog
{
public:
    PluginLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tovan.plugins.info=true"));
        s_lines.clear();
        m_previous = qInstallMessageHandler(&PluginLog::handle);
    }
    ~PluginLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    PluginLog(const PluginLog &) = delete;
    PluginLog &operator=(const PluginLog &) = delete;

    QStringList lines() const { return s_lines; }
    // The lines that contain the text.
    QStringList lines(const QString &containing) const { return s_lines.filter(containing); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (qstrcmp(context.category, "tovan.plugins") == 0)
            s_lines << (type == QtWarningMsg ? QStringLiteral("W ") : type == QtInfoMsg ? QStringLiteral("I ")
                                                                                       : QStringLiteral("? "))
                           + text;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};
