// The hand-over of a help file to the desktop's default viewer, with a seam
// for tests.
#pragma once

#include <QString>

#include <functional>

class QUrl;

// Opens a help file with the desktop's default viewer. Tests install an
// opener that records the URL instead; an empty opener restores the viewer.
using HelpOpener = std::function<void(const QUrl &url)>;
void openHelpFile(const QString &path);
void setHelpOpener(HelpOpener opener);
