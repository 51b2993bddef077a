// The console's built-in images on dense screens: each comes drawn at twice
// its size as well ("name@2x.png"). QIcon picks that drawing by itself;
// images shown as plain pixmaps (splash, logo, warning sign, progress
// animation, tree and menu icons) are loaded through here.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Pixmaps {

// The image at path, from its "@2x" drawing (device pixel ratio 2, same size
// in layout) when the application's screens are dense and the drawing exists;
// else the plain one.
QPixmap load(const QString &path);

// The icon, or a blank one of that size when it is null, so that names in a
// list line up whether their plug-in has an icon or not.
QPixmap iconOrBlank(const QImage &icon, const QSize &size = QSize(16, 16));

} // namespace Pixmaps
