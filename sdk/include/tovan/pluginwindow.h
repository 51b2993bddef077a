// What a plug-in's top-level workspace window tells the console about itself.
#pragma once

#include "tovansdk_export.h"

class QWidget;

// Plug-in windows derive from QWidget (or a subclass) and from PluginWindow.
class TOVANSDK_EXPORT PluginWindow
{
public:
    virtual ~PluginWindow();

    // The plug-in section of the plug-in the window belongs to; the console
    // uses it for the Help menu.
    virtual int pluginSection() const = 0;

    // Asked when the console closes: true keeps the window open and lets the
    // console go on with the next one without asking this one to close.
    virtual bool leaveOpen() const { return false; }

    // The interface of a workspace window, or null when it has none.
    static PluginWindow *of(QWidget *window);
};
