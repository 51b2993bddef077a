// The console's built-in images on dense screens: each comes drawn at twice
// its size as well ("name@2x.png"). QIcon picks that drawing by itself;
// images shown as plain pixmaps (splash, logo, warning sign, progress
// animation, tree and menu icons) are loaded through here.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class KontContainer;

namespace Pixmaps {

// The image at path, from its "@2x" drawing (device pixel ratio 2, same size
// in layout) when the application's screens are dense and the drawing exists;
// else the plain one.
QPixmap load(const QString &path);

// A registered plug-in's icon ("icon_16x16", PNG data in its section); null
// when it has none or the data is no PNG.
QPixmap pluginIcon(const KontContainer &container, int section);

// The plug-in's icon, or a blank one of that size, so that names in a list
// line up whether their plug-in has an icon or not.
QPixmap pluginIconOrBlank(const KontContainer &container, int section, const QSize &size = QSize(16, 16));

} // namespace Pixmaps
