#include "tovan/pluginwindow.h"

#include <QWidget>

PluginWindow::~PluginWindow() = default;

PluginWindow *PluginWindow::of(QWidget *window)
{
    return dynamic_cast<PluginWindow *>(window);
}
