// The hand-over of a help file to the desktop's default viewer, the
// console's own viewer where the desktop has none, and seams for tests.
#pragma once

#include <QString>

#include <functional>

class QTextBrowser;
class QUrl;

// Opens a help file with the desktop's default viewer, or, where no desktop
// handler takes it (no xdg-open, say), in the console's own help window.
// Tests install an opener that records the URL instead; an empty opener
// restores the viewer.
using HelpOpener = std::function<void(const QUrl &url)>;
void openHelpFile(const QString &path);
void setHelpOpener(HelpOpener opener);

// Hands a URL to the desktop; false when nothing took it. Tests stand in for
// the desktop; an empty function restores it.
using DesktopOpener = std::function<bool(const QUrl &url)>;
void setDesktopOpener(DesktopOpener opener);

// The console's own help window while it is open, or null.
QTextBrowser *ownHelpViewer();
