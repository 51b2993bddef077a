#include "pixmaps.h"

#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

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

QPixmap Pixmaps::pluginIcon(const KontContainer &container, int section)
{
    int size = 0;
    const char *png = container.getData(section, TovanKeys::Icon16, &size);
    QPixmap icon;
    if (png && size > 0)
        icon.loadFromData(reinterpret_cast<const uchar *>(png), uint(size), "PNG");
    return icon;
}

QPixmap Pixmaps::pluginIconOrBlank(const KontContainer &container, int section, const QSize &size)
{
    QPixmap icon = pluginIcon(container, section);
    if (icon.isNull()) {
        icon = QPixmap(size);
        icon.fill(Qt::transparent);
    }
    return icon;
}
