// The console's built-in images on dense screens: each comes drawn at twice
// its size as well ("name@2x.png"). QIcon picks that drawing by itself;
// images shown as plain pixmaps (splash, logo, warning sign, progress
// animation, tree and menu icons) are loaded through here.
#pragma once

#include <QPixmap>
#include <QString>

namespace Pixmaps {

// The image at path, from its "@2x" drawing (device pixel ratio 2, same size
// in layout) when the application's screens are dense and the drawing exists;
// else the plain one.
QPixmap load(const QString &path);

} // namespace Pixmaps
