#include "pixmaps.h"

#include <QGuiApplication>

QPixmap Pixmaps::load(const QString &path)
{
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        QString dense = path;
        dense.insert(dense.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QPixmap pixmap(dense);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}

QPixmap Pixmaps::iconOrBlank(const QImage &icon, const QSize &size)
{
    if (!icon.isNull())
        return QPixmap::fromImage(icon);
    QPixmap blank(size);
    blank.fill(Qt::transparent);
    return blank;
}
